/*
 * Checks the comma-separated commands: input, output, an optional address followed by D, and a
 * letter, with some members wrapping the text in angle brackets. The tests cover each member's
 * letter per switch type, and the DVI001 member that sends a forward and a reversed text. They
 * also cover links, wall selections, numbers without a form, and the CommaNumber, Dvi001Address
 * and CommaLetter helpers directly. Each case resets core::App() first, except in the last test,
 * where the link flag carries across both members.
 */
#include "matrix/protocols/AsciiCommaCommand.h"

#include "TextFieldTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class CommaTextCommands : public MatrixTest {};

// One row of kMembers. KICON VGA 23 maps switch types 0, 1, 2 to Y, V, A, and the DB, CHANGE1 and
// DB002 members map them to B, V, A, while KICON AV 29 and KICON1 write V whatever the type.
// Address 0 drops the address and D fields. KICON1 writes each number minus one with the number's
// own digit count, so input 10 becomes "09" and 100 becomes "099".
struct MemberCase {
    int type, code, switchType, address, input, output;
    const char* text;
};

// Every member, its letter under every switch type, with and without the
// address part.
const MemberCase kMembers[] = {
    {MatrixVGA, 23, 0, 1, 3, 12, "\"3,12,1,D,Y\""},  // KICON
    {MatrixVGA, 23, 1, 1, 3, 12, "\"3,12,1,D,V\""},
    {MatrixVGA, 23, 2, 1, 3, 12, "\"3,12,1,D,A\""},
    {MatrixVGA, 23, 0, 0, 3, 12, "\"3,12,Y\""},
    {MatrixVGA, 23, 1, 0, 3, 12, "\"3,12,V\""},
    {MatrixAV, 29, 0, 1, 3, 12, "\"3,12,1,D,V\""},  // KICON: fixed "V"
    {MatrixAV, 29, 1, 0, 3, 12, "\"3,12,V\""},
    {MatrixAV, 29, 2, 99, 999, 100, "\"999,100,99,D,V\""},
    {MatrixVGA, 91, 1, 2, 10, 12, "\"09,11,2,D,V\""},  // KICON1: counted from 0
    {MatrixVGA, 91, 0, 0, 1, 1, "\"0,0,V\""},
    {MatrixVGA, 91, 2, 0, 100, 9, "\"099,8,V\""},
    {MatrixVGA, 91, 1, 0, 999, 10, "\"998,09,V\""},
    {MatrixVGA, 35, 0, 1, 3, 12, "\"<3,12,1,D,B>\""},  // DB
    {MatrixVGA, 35, 1, 0, 3, 12, "\"<3,12,V>\""},
    {MatrixVGA, 35, 2, 12, 3, 4, "\"<3,4,12,D,A>\""},
    {MatrixVGA, 98, 0, 0, 3, 12, "\"<3,12,B>\""},  // CHANGE1
    {MatrixVGA, 98, 2, 12, 3, 4, "\"<3,4,12,D,A>\""},
    {MatrixAV, 49, 0, 1, 3, 12, "\"<3,12,1,D,B>\""},  // DB
    {MatrixAV, 49, 1, 1, 3, 12, "\"<3,12,1,D,V>\""},
    {MatrixAV, 49, 2, 0, 3, 12, "\"<3,12,A>\""},
    {MatrixAV, 114, 1, 5, 7, 8, "\"<7,8,5,D,V>\""},  // CHANGE1
    {MatrixDVI, 21, 0, 1, 3, 12, "\"<3,12,1,D,B>\""},  // DB
    {MatrixDVI, 21, 2, 0, 3, 12, "\"<3,12,A>\""},
    {MatrixDVI, 25, 1, 1, 3, 12, "\"<3,12,1,D,V>\""},  // Ulmera
    {MatrixDVI, 48, 0, 0, 3, 12, "\"<3,12,B>\""},  // CHANGE1
    {MatrixDVI, 22, 0, 0, 3, 4, "\"3,4,B\""},  // DB002
    {MatrixDVI, 22, 1, 1, 3, 4, "\"3,4,1,D,V\""},
    {MatrixDVI, 22, 2, 1, 3, 4, "\"3,4,1,D,A\""},
};

TEST_F(CommaTextCommands, EveryMember) {
    for (const MemberCase& c : kMembers) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " switch type " << c.switchType);
        core::App() = core::AppState();
        EXPECT_EQ(OneScreenPlan(c.type, c.code, c.address, c.switchType, c.input, c.output),
                  OneText(c.type, c.input, c.text));
    }
}

// DVI001 (code 28) sends input,output,address,D,V and then the reversed output,input,address,D,Z,
// each followed by the delay. Its address part never disappears: 0, 100 and 255 all become 1. The
// switch type changes neither letter.
TEST_F(CommaTextCommands, Dvi001SendsTwoTextsEachFollowedByTheDelay) {
    struct Case {
        int address, switchType;
        std::string expected;
    } cases[] = {
        {0, 0,
         "map DVI[0] = 3\n"
         "L1: \"3,12,1,D,V\"\nsleep 100\n"
         "L1: \"12,3,1,D,Z\"\nsleep 100\n"},
        {15, 2,
         "map DVI[0] = 3\n"
         "L1: \"3,12,15,D,V\"\nsleep 100\n"
         "L1: \"12,3,15,D,Z\"\nsleep 100\n"},
        {99, 1,
         "map DVI[0] = 3\n"
         "L1: \"3,12,99,D,V\"\nsleep 100\n"
         "L1: \"12,3,99,D,Z\"\nsleep 100\n"},
        {100, 1,
         "map DVI[0] = 3\n"
         "L1: \"3,12,1,D,V\"\nsleep 100\n"
         "L1: \"12,3,1,D,Z\"\nsleep 100\n"},
        {255, 1,
         "map DVI[0] = 3\n"
         "L1: \"3,12,1,D,V\"\nsleep 100\n"
         "L1: \"12,3,1,D,Z\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        core::App() = core::AppState();
        EXPECT_EQ(OneScreenPlan(MatrixDVI, 28, c.address, c.switchType, 3, 12), c.expected);
    }
    // Two outputs, one of them twice: two pairs of texts.
    core::App() = core::AppState();
    // Output 4 is wired twice, so only outputs 4 and 6 produce a pair of texts, and the DelayTime
    // of 40 follows each text; input 150 keeps its three digits.
    Choose(MatrixDVI, 28, 2, 1);
    core::App().Matrix[MatrixDVI].DelayTime = 40;
    Wire(MatrixDVI, {4, 6, 4});
    EXPECT_EQ(Plan(WholeWall(core::SrcHDMI, 150, 2, 1, 3)),
              "map DVI[0..2] = 150\n"
              "L1: \"150,4,2,D,V\"\nsleep 40\n"
              "L1: \"4,150,2,D,Z\"\nsleep 40\n"
              "L1: \"150,6,2,D,V\"\nsleep 40\n"
              "L1: \"6,150,2,D,Z\"\nsleep 40\n");
}

// The own flag gives link 3 for VGA, 2 for AV and 4 for DVI. The second loop shows both DVI001
// texts going out on the same link.
TEST_F(CommaTextCommands, LinkOfEveryMember) {
    struct Case {
        int type, code;
        int own;
        const char* text;  // address 1, video, input 3, output 12
    } cases[] = {
        {MatrixVGA, 23, 3, "\"3,12,1,D,V\""},   {MatrixAV, 29, 2, "\"3,12,1,D,V\""},
        {MatrixVGA, 91, 3, "\"2,11,1,D,V\""},   {MatrixVGA, 35, 3, "\"<3,12,1,D,V>\""},
        {MatrixVGA, 98, 3, "\"<3,12,1,D,V>\""}, {MatrixAV, 49, 2, "\"<3,12,1,D,V>\""},
        {MatrixAV, 114, 2, "\"<3,12,1,D,V>\""}, {MatrixDVI, 21, 4, "\"<3,12,1,D,V>\""},
        {MatrixDVI, 25, 4, "\"<3,12,1,D,V>\""}, {MatrixDVI, 48, 4, "\"<3,12,1,D,V>\""},
        {MatrixDVI, 22, 4, "\"3,12,1,D,V\""},
    };
    for (const Case& c : cases)
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, 2}, {Flags::Own, c.own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " flags " << int(flags));
            core::App() = core::AppState();
            SetFlags(c.type, flags);
            EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, 1, 3, 12), OneText(c.type, 3, c.text, link));
        }
    for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, 2}, {Flags::Own, 4}}) {
        core::App() = core::AppState();
        SetFlags(MatrixDVI, flags);
        const std::string l = 'L' + std::to_string(link) + ": ";
        EXPECT_EQ(OneScreenPlan(MatrixDVI, 28, 1, 1, 3, 12),
                  "map DVI[0] = 3\n" + l + "\"3,12,1,D,V\"\nsleep 100\n" + l + "\"12,3,1,D,Z\"\nsleep 100\n");
    }
}

// Member 35 under switch type 0 writes B. In the 4 x 4 case the middle columns hold outputs 2, 3,
// 6, 6, 0, 11, 2, 15. Unwired screen 9 is left out of the mapping, and the repeated 6 and 2 are
// recorded but not sent again. In the last case output 1000 has no form, so only screen 1 is
// recorded.
TEST_F(CommaTextCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"1 x 1", 1, 1, {12}, Rect(0, 0, 0, 0),
         "map VGA[0] = 3\n"
         "L1: \"<3,12,1,D,B>\"\nsleep 100\n"},
        {"2 x 3, whole wall, repeats and an unwired screen", 2, 3, {12, 12, 0, 5, 12, 7}, Rect(0, 0, 1, 2),
         "map VGA[0..1] = 3\n"
         "map VGA[3..5] = 3\n"
         "L1: \"<3,12,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,5,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,7,1,D,B>\"\nsleep 100\n"},
        {"4 x 4, the middle column pair", 4, 4, {1, 2, 3, 4, 1, 6, 6, 8, 9, 0, 11, 12, 13, 2, 15, 16},
         Rect(0, 1, 3, 2),
         "map VGA[1..2] = 3\n"
         "map VGA[5..6] = 3\n"
         "map VGA[10] = 3\n"
         "map VGA[13..14] = 3\n"
         "L1: \"<3,2,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,3,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,6,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,11,1,D,B>\"\nsleep 100\n"
         "L1: \"<3,15,1,D,B>\"\nsleep 100\n"},
        {"output 1000 has no form: its screen keeps its entry", 1, 2, {1000, 8}, Rect(0, 0, 0, 1),
         "map VGA[1] = 3\n"
         "L1: \"<3,8,1,D,B>\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixVGA, 35, 1, 0);
        Wire(MatrixVGA, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcRGB, 3, 1, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
}

// Each of these empties the whole plan, mapping lines included: addresses 100 and 255, input 1000,
// KICON1 input 0, and a negative DVI001 address.
TEST_F(CommaTextCommands, NumbersWithoutAFormSendNothingAtAll) {
    struct Case {
        int type, code, address, input;
    } cases[] = {
        {MatrixVGA, 23, 100, 3},   // address part holds 1..99
        {MatrixAV, 49, 255, 3},
        {MatrixDVI, 22, 1, 1000},  // three digits at most
        {MatrixVGA, 91, 0, 1000},
        {MatrixVGA, 91, 0, 0},     // KICON1 has no form for 0
        {MatrixDVI, 28, 1, 1000},
        {MatrixDVI, 28, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " " << c.address << " " << c.input);
        core::App() = core::AppState();
        Choose(c.type, c.code, c.address, 1);
        Wire(c.type, {1, 2});
        EXPECT_EQ(Plan(WholeWall(SourceOf(c.type), c.input, c.address, 1, 2)), "");
    }
}

// The second argument of CommaNumber selects the minus-one form that keeps the digit count (999
// gives "998", 10 gives "09"); 1000 and -1 give none. Dvi001Address turns 0 and 100 into 1 and
// keeps 42, and CommaLetter returns 0 for VGA code 1.
TEST_F(CommaTextCommands, NumberForms) {
    EXPECT_EQ(matrix::CommaNumber(7, false), QByteArray("7"));
    EXPECT_EQ(matrix::CommaNumber(0, false), QByteArray("0"));
    EXPECT_EQ(matrix::CommaNumber(1, true), QByteArray("0"));
    EXPECT_EQ(matrix::CommaNumber(10, true), QByteArray("09"));
    EXPECT_EQ(matrix::CommaNumber(100, true), QByteArray("099"));
    EXPECT_EQ(matrix::CommaNumber(999, true), QByteArray("998"));
    EXPECT_FALSE(matrix::CommaNumber(1000, false));
    EXPECT_FALSE(matrix::CommaNumber(-1, false));
    EXPECT_EQ(matrix::Dvi001Address(0), 1);
    EXPECT_EQ(matrix::Dvi001Address(100), 1);
    EXPECT_EQ(matrix::Dvi001Address(42), 42);
    EXPECT_EQ(matrix::CommaLetter(MatrixVGA, 23, 0), 'Y');
    EXPECT_EQ(matrix::CommaLetter(MatrixDVI, 22, 0), 'B');
    EXPECT_EQ(matrix::CommaLetter(MatrixVGA, 1, 0), 0);
}

// core::App() is not reset here, so MatrixUseComOnly, set once, sends both the DVI001 texts and
// the KICON AV 29 text on link 2. The AV command keeps a sleep of 100 because only the DVI
// DelayTime changed. Output 1000 and address 100 give no text.
TEST_F(CommaTextCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    Choose(MatrixDVI, 28, 0, 1);
    core::App().Matrix[MatrixDVI].DelayTime = 30;
    core::App().Links.MatrixUseComOnly = 1;
    EXPECT_EQ(CommandText(MatrixDVI, 0, 3, 12),
              "L2: \"3,12,1,D,V\"\nsleep 30\n"
              "L2: \"12,3,1,D,Z\"\nsleep 30\n");
    EXPECT_EQ(CommandText(MatrixDVI, 0, 3, 1000), "");
    Choose(MatrixAV, 29, 4, 0);
    EXPECT_EQ(CommandText(MatrixAV, 4, 3, 12), "L2: \"3,12,4,D,V\"\nsleep 100\n");
    EXPECT_EQ(CommandText(MatrixAV, 100, 3, 12), "");
}

}  // namespace
