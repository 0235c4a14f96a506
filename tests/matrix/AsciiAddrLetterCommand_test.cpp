/*
 * Checks the commands whose quoted text is an address letter, the output, a separator set by the
 * member code, the input and a closing '!'. Each case resets the shared core::App() state and
 * configures one matrix type and member. It then compares the support helpers' plan text (mapping
 * lines, link prefix and sleep) with the expected one. Beyond single screens it covers link flags,
 * wall selections, the model 9 entry rule, the letter rule on its own and the one-output command.
 */
#include "matrix/protocols/AsciiAddrLetterCommand.h"

#include "TextFieldTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class AddressLetterCommands : public MatrixTest {};

// One single-screen case, planned with switch type 1; in kMembers SL001 writes both numbers as
// they are, SL002 pads the input to two digits, and the ITRON members pad the output too, so
// output 9 becomes "09". The letter depends only on the rule and the address: under SL, 0 and
// anything above 26 give 'A'; under ITRON, 0 gives '*' and higher addresses run on past 'Z', 27
// giving '['; under ITRON2 nothing above 26 is sent. An ITRON input of 100 and an SL input of 1000
// send nothing.
struct MemberCase {
    int type, code, address, input, output;
    const char* text;  // nullptr: nothing sent at all
};

const MemberCase kMembers[] = {
    // address 1, input 5, output 12
    {MatrixVGA, 12, 1, 5, 12, "\"A12&5!\""},   // SL001
    {MatrixAV, 14, 1, 5, 12, "\"A12+5!\""},    // SL001
    {MatrixVGA, 17, 1, 5, 12, "\"A12(05!\""},  // SL002
    {MatrixAV, 23, 1, 5, 12, "\"A12[05!\""},   // SL002
    {MatrixVGA, 21, 1, 5, 12, "\"A12<05!\""},  // ITRON
    {MatrixDVI, 24, 1, 5, 12, "\"A12<05!\""},
    {MatrixAV, 33, 1, 5, 12, "\"A12<05!\""},
    {MatrixVGA, 25, 1, 5, 12, "\"A12(05!\""},  // ITRON312
    {MatrixVGA, 77, 1, 5, 12, "\"A12<05!\""},  // ITRON2
    {MatrixDVI, 30, 1, 5, 12, "\"A12<05!\""},
    {MatrixAV, 94, 1, 5, 12, "\"A12<05!\""},
    // address 0
    {MatrixVGA, 12, 0, 5, 12, "\"A12&5!\""},
    {MatrixAV, 23, 0, 5, 12, "\"A12[05!\""},
    {MatrixVGA, 21, 0, 5, 12, "\"*12<05!\""},
    {MatrixVGA, 25, 0, 5, 12, "\"*12(05!\""},
    {MatrixDVI, 30, 0, 5, 12, "\"*12<05!\""},
    // letters 1..26 from the number: 10 is "J", 26 is "Z"
    {MatrixAV, 14, 10, 5, 12, "\"J12+5!\""},
    {MatrixVGA, 77, 10, 5, 12, "\"J12<05!\""},
    {MatrixVGA, 17, 26, 5, 12, "\"Z12(05!\""},
    {MatrixAV, 94, 26, 5, 12, "\"Z12<05!\""},
    // above 26
    {MatrixVGA, 12, 30, 5, 12, "\"A12&5!\""},
    {MatrixAV, 23, 27, 5, 12, "\"A12[05!\""},
    {MatrixVGA, 21, 30, 5, 12, "\"^12<05!\""},
    {MatrixVGA, 25, 27, 5, 12, "\"[12(05!\""},
    {MatrixAV, 33, 100, 5, 12, "\"\\xA412<05!\""},
    {MatrixDVI, 24, 192, 5, 12, "\"\\x0012<05!\""},  // (64 + 192) mod 256
    {MatrixDVI, 24, 255, 5, 12, "\"?12<05!\""},
    {MatrixVGA, 77, 27, 5, 12, nullptr},  // ITRON2 has no letter
    {MatrixDVI, 30, 255, 5, 12, nullptr},
    {MatrixAV, 94, 30, 5, 12, nullptr},
    // number fields
    {MatrixVGA, 17, 2, 7, 150, "\"B150(07!\""},
    {MatrixAV, 23, 2, 999, 100, "\"B100[999!\""},
    {MatrixVGA, 12, 3, 999, 100, "\"C100&999!\""},
    {MatrixAV, 14, 3, 1, 1, "\"C1+1!\""},
    {MatrixVGA, 21, 4, 99, 9, "\"D09<99!\""},
    {MatrixVGA, 21, 4, 100, 9, nullptr},  // two digits
    {MatrixVGA, 17, 4, 1000, 9, nullptr},  // three digits
    {MatrixVGA, 12, 4, 1000, 9, nullptr},
};

TEST_F(AddressLetterCommands, EveryMemberAndTheAddressLetter) {
    for (const MemberCase& c : kMembers) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " address " << c.address);
        // Without this reset, flags, wiring and delays from one row would carry into the next.
        core::App() = core::AppState();
        // A nullptr text means the whole plan must be empty, mapping line included.
        EXPECT_EQ(OneScreenPlan(c.type, c.code, c.address, 1, c.input, c.output),
                  c.text ? OneText(c.type, c.input, c.text) : "");
    }
}

// For member 17, switch types 0, 1 and 2 all give the same text.
TEST_F(AddressLetterCommands, SwitchTypePlaysNoPart) {
    for (int switchType = 0; switchType < 3; ++switchType) {
        core::App() = core::AppState();
        EXPECT_EQ(OneScreenPlan(MatrixVGA, 17, 2, switchType, 7, 150), OneText(MatrixVGA, 7, "\"B150(07!\""));
    }
}

// Links: DVI members go to link 3 on the DVI flag.
TEST_F(AddressLetterCommands, LinkOfEveryMember) {
    // No flag gives link 1 and the common flag link 2; the type's own flag gives the link in own,
    // 3 for VGA and DVI and 2 for AV.
    struct Case {
        int type, code;
        int own;
        const char* text;  // address 1, input 5, output 12
    } cases[] = {
        {MatrixVGA, 12, 3, "\"A12&5!\""},  {MatrixAV, 14, 2, "\"A12+5!\""},   {MatrixVGA, 17, 3, "\"A12(05!\""},
        {MatrixAV, 23, 2, "\"A12[05!\""},  {MatrixVGA, 21, 3, "\"A12<05!\""}, {MatrixDVI, 24, 3, "\"A12<05!\""},
        {MatrixAV, 33, 2, "\"A12<05!\""},  {MatrixVGA, 25, 3, "\"A12(05!\""}, {MatrixVGA, 77, 3, "\"A12<05!\""},
        {MatrixDVI, 30, 3, "\"A12<05!\""}, {MatrixAV, 94, 2, "\"A12<05!\""},
    };
    for (const Case& c : cases)
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, 2}, {Flags::Own, c.own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " flags " << int(flags));
            core::App() = core::AppState();
            SetFlags(c.type, flags);
            EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, 1, 5, 12), OneText(c.type, 5, c.text, link));
        }
}

// A repeated output is sent once but every screen on it is recorded, and unwired screens (output
// 0) are neither recorded nor sent. In the 3 x 4 case the block covers screens 5 to 7 and 9 to 11,
// wired 150, 7, 8, 10, 7, 2. Screen 5 drops out because ITRON has no two-digit form of 150, and
// the second 7 only records, leaving four commands in row order.
TEST_F(AddressLetterCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int code;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"two screens on one output: one command, both record", 21, 1, 2, {12, 12}, Rect(0, 0, 0, 1),
         "map VGA[0..1] = 5\n"
         "L1: \"A12<05!\"\nsleep 100\n"},
        {"2 x 2, an unwired screen", 12, 2, 2, {3, 0, 150, 3}, Rect(0, 0, 1, 1),
         "map VGA[0] = 5\n"
         "map VGA[2..3] = 5\n"
         "L1: \"A3&5!\"\nsleep 100\n"
         "L1: \"A150&5!\"\nsleep 100\n"},
        {"3 x 4, a corner block; output 150 has no two-digit form", 21, 3, 4, {1, 2, 3, 4, 5, 150, 7, 8, 9, 10, 7, 2},
         Rect(1, 1, 2, 3),
         "map VGA[6..7] = 5\n"
         "map VGA[9..11] = 5\n"
         "L1: \"A07<05!\"\nsleep 100\n"
         "L1: \"A08<05!\"\nsleep 100\n"
         "L1: \"A10<05!\"\nsleep 100\n"
         "L1: \"A02<05!\"\nsleep 100\n"},
        {"no selected screen wired: nothing, no wait", 21, 2, 2, {0, 0, 0, 1}, Rect(0, 0, 0, 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixVGA, c.code, 1, 1);
        Wire(MatrixVGA, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcVGA, 5, 1, c.rows, c.cols);
        // The request's selection replaces the whole-wall one built by WholeWall.
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
}

// With BoardSel 9 the AV ITRON members 33 and 94 read entry 4s + 3 for screen s, so screens 0 and
// 1 take entries 3 and 7, wired to outputs 4 and 8. The SL member 14 still reads entries 0 and 1.
TEST_F(AddressLetterCommands, Model9TakesTheSourceListEntryForAvItronMembers) {
    for (int code : {33, 94}) {
        SCOPED_TRACE(code);
        core::App() = core::AppState();
        core::App().BoardSel = 9;
        core::App().Setting.Col = 1;
        Choose(MatrixAV, code, 2, 1);
        Wire(MatrixAV, {1, 2, 3, 4, 5, 6, 7, 8});
        matrix::SwitchRequest r = WholeWall(core::SrcAV4, 5, 2, 2, 1);
        r.sourceListIndex = 4;  // AV4: entry 4s + 3
        EXPECT_EQ(Plan(r),
                  "map AV[3] = 5\n"
                  "map AV[7] = 5\n"
                  "L1: \"B04<05!\"\nsleep 100\n"
                  "L1: \"B08<05!\"\nsleep 100\n");
    }
    // The SL members keep one entry per screen.
    core::App() = core::AppState();
    core::App().BoardSel = 9;
    Choose(MatrixAV, 14, 2, 1);
    Wire(MatrixAV, {1, 2, 3, 4});
    matrix::SwitchRequest r = WholeWall(core::SrcAV4, 5, 2, 2, 1);
    r.sourceListIndex = 4;
    EXPECT_EQ(Plan(r),
              "map AV[0..1] = 5\n"
              "L1: \"B1+5!\"\nsleep 100\n"
              "L1: \"B2+5!\"\nsleep 100\n");
}

// AddressLetter on its own: SL falls back to 'A' for 0 and 255, ITRON gives '*' for 0 and
// continues past 'Z' for 30. ITRON2 stops after 'Z'; 256 under SL and -1 under ITRON give no
// letter.
TEST_F(AddressLetterCommands, Letters) {
    using matrix::AddressLetterRule;
    EXPECT_EQ(matrix::AddressLetter(AddressLetterRule::Sl, 0), 'A');
    EXPECT_EQ(matrix::AddressLetter(AddressLetterRule::Sl, 255), 'A');
    EXPECT_EQ(matrix::AddressLetter(AddressLetterRule::Itron, 0), '*');
    EXPECT_EQ(matrix::AddressLetter(AddressLetterRule::Itron, 30), '^');
    EXPECT_EQ(matrix::AddressLetter(AddressLetterRule::Itron2, 26), 'Z');
    EXPECT_FALSE(matrix::AddressLetter(AddressLetterRule::Itron2, 27));
    EXPECT_FALSE(matrix::AddressLetter(AddressLetterRule::Sl, 256));
    EXPECT_FALSE(matrix::AddressLetter(AddressLetterRule::Itron, -1));
}

// The second argument of CommandText is the address written into the text. The DVI flag sends on
// link 3 with the DVI delay of 20, and member 30 follows ITRON2, so 30 gives nothing while 21
// gives 'U'.
TEST_F(AddressLetterCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    Choose(MatrixDVI, 24, 30, 1);
    core::App().Links.DVIMatrixUseComOnly = 1;
    core::App().Matrix[MatrixDVI].DelayTime = 20;
    EXPECT_EQ(CommandText(MatrixDVI, 30, 5, 12), "L3: \"^12<05!\"\nsleep 20\n");
    Choose(MatrixDVI, 30, 30, 1);
    EXPECT_EQ(CommandText(MatrixDVI, 30, 5, 12), "");
    EXPECT_EQ(CommandText(MatrixDVI, 21, 5, 12), "L3: \"U12<05!\"\nsleep 20\n");
}

}  // namespace
