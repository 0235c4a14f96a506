/*
 * Checks the fixed-letter commands of the Erton, SMTH4, SWITCHER and CREATEK9 members, built from
 * padded number fields and a letter chosen by the switch type. Cases describe a whole switch with
 * designated initializers: PlanSwitch plans it and OneOutput gives the text for one output. The
 * builders are also called directly. SWITCHER sends each single-output text one byte per package
 * with the DVI wait after each byte, and turns a whole-wall selection into one ALL text with no
 * wait.
 */
#include "matrix/protocols/AsciiFixedLetterCommand.h"

#include "TextCommandTestSupport.h"

namespace {

using namespace matrixtest;
using namespace texttest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class AsciiFixedLetterCommand : public MatrixTest {};

// One text sent one byte per package on link "L?", each byte followed by a wait.
std::string EachByte(const std::string& text, int delay) {
    // The link stays as "L?", so callers pass the result through WithLink with the link they
    // expect. "@01,03A12!" with delay 30 gives ten package-and-sleep pairs.
    std::string out;
    for (char c : text) out += std::string("L?: \"") + c + "\"\nsleep " + std::to_string(delay) + "\n";
    return out;
}

TEST_F(AsciiFixedLetterCommand, LiveSwitchOfEveryMember) {
    // Erton writes V, B or A for switch types 1, 0 and 2, and SMTH4 puts M, V or A before the
    // output after a fixed V. Delays differ by type: 20 for VGA, 10 for AV, 30 for DVI. CREATEK9
    // widens a number to three digits from 100 and pads smaller ones to two.
    const LiveCase cases[] = {
        {"VGA 63 Erton: output before input, video only",
         {.type = MatrixVGA, .code = 63, .switchType = 1, .input = 3, .wiring = {12}},
         "map VGA[0] = 3\n"
         "L1: \"V1203\"\n"
         "sleep 20\n"},
        {"VGA 54 SMTH4: with MatrixUseComOnly alone on link 3",
         {.type = MatrixVGA, .code = 54, .switchType = 0, .input = 3, .address = 1, .wiring = {12},
          .flags = {1, 0, 0, 0, 0}},
         "map VGA[0] = 3\n"
         "L3: \"01V03M12\"\n"
         "sleep 20\n"},
        {"AV 71 SMTH4: audio only",
         {.type = MatrixAV, .code = 71, .switchType = 2, .input = 10, .address = 0, .rows = 1, .cols = 2,
          .wiring = {7, 99}},
         "map AV[0..1] = 10\n"
         "L1: \"00V10A07\"\n"
         "sleep 10\n"
         "L1: \"00V10A99\"\n"
         "sleep 10\n"},
        {"DVI 31 SWITCHER: ten single bytes, a DVI wait after each",
         {.type = MatrixDVI, .code = 31, .switchType = 2, .input = 3, .address = 1, .rows = 1, .cols = 2,
          .wiring = {12, 0}, .selection = Rect(0, 0, 0, 0)},
         "map DVI[0] = 3\n" + WithLink(EachByte("@01,03A12!", 30), 1)},
        {"DVI 56 CREATEK9: three digits from 100",
         {.type = MatrixDVI, .code = 56, .switchType = 1, .input = 7, .address = 2, .wiring = {120}},
         "map DVI[0] = 7\n"
         "L1: \"@02,07V120!\"\n"
         "sleep 30\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

TEST_F(AsciiFixedLetterCommand, WallsWholeWallAndFields) {
    // A SWITCHER selection covering the whole wall sends one ALL text, even when that wall is one
    // unwired screen, while a partial selection reads each selected screen's own wiring entry. An
    // address of 100, or an input of 100 (1000 for CREATEK9), empties the plan, but an output that
    // does not fit only drops its screen. In the Erton 3 x 3 case screens 4, 5, 7, 8 hold 7, 0, 7,
    // 5, so only outputs 7 and 5 are sent.
    const LiveCase cases[] = {
        {"SWITCHER, whole 2 x 2 wall: one piece, no wait; wired screens record",
         {.type = MatrixDVI, .code = 31, .switchType = 0, .input = 3, .address = 1, .rows = 2, .cols = 2,
          .wiring = {4, 0, 4, 5}},
         "map DVI[0] = 3\n"
         "map DVI[2..3] = 3\n"
         "L1: \"@01,03ALL!\"\n"},
        {"SWITCHER, a one-screen wall, link 2 on the DVI flag",
         {.type = MatrixDVI, .code = 31, .switchType = 1, .input = 12, .address = 7, .wiring = {0},
          .flags = {0, 0, 0, 1, 0}},
         "L2: \"@07,12ALL!\"\n"},
        {"SWITCHER, a selection that starts in the second row reads those screens' own entries",
         {.type = MatrixDVI, .code = 31, .switchType = 0, .input = 3, .address = 1, .rows = 3, .cols = 2,
          .wiring = {1, 2, 8, 8, 0, 9}, .selection = Rect(1, 0, 2, 1)},
         "map DVI[2..3] = 3\n"
         "map DVI[5] = 3\n" +
             WithLink(EachByte("@01,03B08!", 30) + EachByte("@01,03B09!", 30), 1)},
        {"Erton, lower right 2 x 2 of a 3 x 3 wall with a duplicate and an unwired screen",
         {.type = MatrixVGA, .code = 63, .switchType = 0, .input = 9, .rows = 3, .cols = 3,
          .wiring = {1, 2, 3, 4, 7, 0, 9, 7, 5}, .selection = Rect(1, 1, 2, 2)},
         "map VGA[4] = 9\n"
         "map VGA[7..8] = 9\n"
         "L1: \"B0709\"\n"
         "sleep 20\n"
         "L1: \"B0509\"\n"
         "sleep 20\n"},
        {"CREATEK9: input 100 and output 999 in three digits, output 0 padded",
         {.type = MatrixDVI, .code = 56, .switchType = 0, .input = 100, .address = 99, .rows = 1, .cols = 2,
          .wiring = {999, 5}},
         "map DVI[0..1] = 100\n"
         "L1: \"@99,100B999!\"\n"
         "sleep 30\n"
         "L1: \"@99,100B05!\"\n"
         "sleep 30\n"},
        {"nothing wired: nothing sent, nothing waited",
         {.type = MatrixAV, .code = 71, .input = 3, .rows = 1, .cols = 2, .wiring = {0, 0}}, ""},
        {"Erton, output 100 does not fit two digits: its screen records nothing",
         {.type = MatrixVGA, .code = 63, .switchType = 2, .input = 3, .rows = 1, .cols = 2, .wiring = {100, 99}},
         "map VGA[1] = 3\n"
         "L1: \"A9903\"\n"
         "sleep 20\n"},
        {"SMTH4, address 100: nothing at all",
         {.type = MatrixVGA, .code = 54, .input = 3, .address = 100, .wiring = {12}}, ""},
        {"SMTH4, input 100: nothing at all",
         {.type = MatrixAV, .code = 71, .input = 100, .address = 1, .wiring = {12}}, ""},
        {"SWITCHER whole wall, address 100: nothing at all",
         {.type = MatrixDVI, .code = 31, .input = 3, .address = 100, .wiring = {12}}, ""},
        {"SWITCHER whole wall, input 100: nothing at all",
         {.type = MatrixDVI, .code = 31, .input = 100, .address = 1, .wiring = {12}}, ""},
        {"CREATEK9, input 1000: nothing at all",
         {.type = MatrixDVI, .code = 56, .input = 1000, .address = 1, .wiring = {12}}, ""},
        {"CREATEK9, address 100: nothing at all",
         {.type = MatrixDVI, .code = 56, .input = 1, .address = 100, .wiring = {12}}, ""},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

// SMTH4 on VGA answers the common flag with link 3, like its own flag, and CREATEK9 takes link 4
// on the DVI flag where SWITCHER takes 2. Only screen 0 of the 1 x 2 wall is selected, so SWITCHER
// takes the per-byte path rather than ALL. OneOutput must give the same command without the
// mapping line, and output 1000 gives nothing for any member.
TEST_F(AsciiFixedLetterCommand, LinkOfEveryMemberAndItsOneOutputCommand) {
    // Address 1, input 3 to output 12, video only, on a part of a 1 x 2 wall.
    struct Case {
        int type, code;
        const char* text;
        bool eachByte;
        int none, common, own;
    } cases[] = {
        {MatrixVGA, 63, "V1203", false, 1, 2, 3},        {MatrixVGA, 54, "01V03V12", false, 1, 3, 3},
        {MatrixAV, 71, "01V03V12", false, 1, 2, 2},      {MatrixDVI, 31, "@01,03V12!", true, 1, 2, 2},
        {MatrixDVI, 56, "@01,03V12!", false, 1, 2, 4},
    };
    for (const Case& c : cases) {
        const std::string t = matrix::MatrixTypeName(c.type).toStdString();
        const int delay = kDelay[c.type];
        const std::string command = c.eachByte ? EachByte(c.text, delay)
                                               : "L?: \"" + std::string(c.text) + "\"\nsleep " +
                                                     std::to_string(delay) + "\n";
        const std::pair<core::LinkFlags, int> combos[] = {
            {NoFlags(), c.none}, {CommonFlag(), c.common}, {OwnFlag(c.type), c.own}};
        for (const auto& [flags, link] : combos) {
            SCOPED_TRACE(t + " " + std::to_string(c.code) + " link " + std::to_string(link));
            Switch sw{.type = c.type, .code = c.code, .switchType = 1, .input = 3, .address = 1, .rows = 1,
                      .cols = 2, .wiring = {12, 4}, .selection = Rect(0, 0, 0, 0), .flags = flags};
            EXPECT_EQ(PlanSwitch(sw), WithLink("map " + t + "[0] = 3\n" + command, link));
            EXPECT_EQ(OneOutput(sw, 12), WithLink(command, link));
            EXPECT_EQ(OneOutput(sw, 1000), "");
        }
    }
}

// Argument order differs between builders. Erton takes letter, input, output and writes the output
// first; SMTH4, SWITCHER and CREATEK9 take address, input, letter, output. Each returns an empty
// optional when a field does not fit.
TEST(AsciiFixedLetterBuilders, Texts) {
    EXPECT_EQ(*matrix::ErtonCommand('V', 3, 12), QByteArray("V1203"));
    EXPECT_EQ(*matrix::Smth4Command(1, 3, 'M', 12), QByteArray("01V03M12"));
    EXPECT_EQ(*matrix::SwitcherCommand(1, 3, 'A', 12), QByteArray("@01,03A12!"));
    EXPECT_EQ(*matrix::SwitcherWholeWallCommand(1, 3), QByteArray("@01,03ALL!"));
    EXPECT_EQ(*matrix::Createk9Command(2, 7, 'V', 120), QByteArray("@02,07V120!"));
    EXPECT_EQ(*matrix::Createk9Command(2, 99, 'V', 9), QByteArray("@02,99V09!"));
    EXPECT_FALSE(matrix::ErtonCommand('V', 100, 1));
    EXPECT_FALSE(matrix::ErtonCommand('V', 1, -1));
    EXPECT_FALSE(matrix::Smth4Command(100, 1, 'M', 1));
    EXPECT_FALSE(matrix::SwitcherCommand(1, 1, 'B', 100));
    EXPECT_FALSE(matrix::SwitcherWholeWallCommand(1, 100));
    EXPECT_FALSE(matrix::Createk9Command(1, 1000, 'B', 1));
    EXPECT_FALSE(matrix::Createk9Command(100, 1, 'B', 1));
}

}  // namespace
