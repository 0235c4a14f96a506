/*
 * Checks the bracket commands, whose quoted text is [SWCH,address,input,0,output], for each member
 * on each matrix type, and the BracketText builder, which returns no text when a field does not
 * fit. Live switches send one command per distinct wired output, in row order. An address or input
 * without a form empties the whole plan, while an output without one only drops its screen.
 */
#include "matrix/protocols/AsciiBracketCommand.h"

#include "TextFieldTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class BracketTextCommands : public MatrixTest {};

// Every member with its link: no flag, MatrixUseComOnly, the type's own flag.
// The switch type does not change the text.
TEST_F(BracketTextCommands, EveryMemberAndItsLink) {
    // For each member no flag gives link 1 and the common flag link 2; the own flag gives 2 for
    // VGA and AV members and 4 for DVI members.
    struct Case {
        int type, code;
        int own;
    } cases[] = {
        {MatrixVGA, 88, 2}, {MatrixVGA, 93, 2}, {MatrixVGA, 100, 2},  // link 2 on either flag
        {MatrixAV, 110, 2}, {MatrixAV, 112, 2}, {MatrixAV, 116, 2},
        {MatrixDVI, 39, 4}, {MatrixDVI, 43, 4}, {MatrixDVI, 50, 4},
    };
    for (const Case& c : cases)
        for (int switchType = 0; switchType < 3; ++switchType)
            for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, 2}, {Flags::Own, c.own}}) {
                SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " switch type " << switchType
                                                << " flags " << int(flags));
                core::App() = core::AppState();
                SetFlags(c.type, flags);
                EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, switchType, 3, 12),
                          OneText(c.type, 3, "\"[SWCH,1,3,0,12]\"", link));
            }
}

// The address must be a single digit from 0 to 9, and input and output at most two digits. 10, 100
// and -1 have no form, so BracketText returns an empty optional.
TEST_F(BracketTextCommands, Fields) {
    struct Case {
        int address, input, output;
        const char* text;  // nullptr: not sent
    } cases[] = {
        {0, 1, 1, "[SWCH,0,1,0,1]"},
        {9, 99, 99, "[SWCH,9,99,0,99]"},
        {7, 5, 10, "[SWCH,7,5,0,10]"},
        {10, 3, 12, nullptr},  // one character for the address
        {1, 100, 12, nullptr}, // two digits for the numbers
        {1, 3, 100, nullptr},
        {-1, 3, 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << " " << c.input << " " << c.output);
        const std::optional<QByteArray> text = matrix::BracketText(c.address, c.input, c.output);
        if (c.text)
            EXPECT_EQ(text, QByteArray(c.text));
        else
            EXPECT_FALSE(text);
    }
}

// In the 5 x 5 case outputs 1 to 7 repeat, so only seven commands go out while screens 0 to 23 are
// all recorded. Screen 24 is wired to 100, which has no two-digit form, so it neither records nor
// sends.
TEST_F(BracketTextCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"three screens on outputs 12, 12 and 5", 1, 3, {12, 12, 5}, Rect(0, 0, 0, 2),
         "map VGA[0..2] = 3\n"
         "L1: \"[SWCH,1,3,0,12]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,5]\"\nsleep 100\n"},
        {"3 x 2, one row selected, one unwired", 3, 2, {1, 2, 0, 4, 5, 6}, Rect(1, 0, 1, 1),
         "map VGA[3] = 3\n"
         "L1: \"[SWCH,1,3,0,4]\"\nsleep 100\n"},
        {"5 x 5 whole wall, outputs repeat every 7 screens", 5, 5,
         {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 100}, Rect(0, 0, 4, 4),
         "map VGA[0..23] = 3\n"
         "L1: \"[SWCH,1,3,0,1]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,2]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,3]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,4]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,5]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,6]\"\nsleep 100\n"
         "L1: \"[SWCH,1,3,0,7]\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixVGA, 88, 1, 1);
        Wire(MatrixVGA, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcVGA, 3, 1, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
    // Only the VGA flag set: link 2.
    core::App() = core::AppState();
    Choose(MatrixVGA, 88, 1, 1);
    // Setting only the VGA flag moves the same commands to link 2, the own-flag link of VGA
    // members.
    core::App().Links.VGAMatrixUseComOnly = 1;
    Wire(MatrixVGA, {12, 12, 5});
    EXPECT_EQ(Plan(WholeWall(core::SrcVGA, 3, 1, 1, 3)),
              "map VGA[0..2] = 3\n"
              "L2: \"[SWCH,1,3,0,12]\"\nsleep 100\n"
              "L2: \"[SWCH,1,3,0,5]\"\nsleep 100\n");
}

// Unlike an output, an address of 10 or an input of 100 leaves the plan empty, mapping lines
// included.
TEST_F(BracketTextCommands, AnAddressOrInputWithoutAFormSendsNothingAtAll) {
    for (auto [address, input] : {std::pair{10, 3}, {1, 100}}) {
        core::App() = core::AppState();
        Choose(MatrixDVI, 50, address, 1);
        Wire(MatrixDVI, {1, 2});
        EXPECT_EQ(Plan(WholeWall(core::SrcDVI, input, address, 1, 2)), "");
    }
}

TEST_F(BracketTextCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    Choose(MatrixAV, 116, 4, 2);
    core::App().Links.AVMatrixUseComOnly = 1;
    // A delay of 0 still writes a sleep line after the command.
    core::App().Matrix[MatrixAV].DelayTime = 0;
    EXPECT_EQ(CommandText(MatrixAV, 4, 8, 16), "L2: \"[SWCH,4,8,0,16]\"\nsleep 0\n");
    // Output 160 has no two-digit form, so nothing is produced.
    EXPECT_EQ(CommandText(MatrixAV, 4, 8, 160), "");
}

}  // namespace
