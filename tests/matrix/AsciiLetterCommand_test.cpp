/*
 * Checks the ASCII letter-command members. A command text is the input number, one letter chosen
 * from the switch type (or fixed), the outputs, and an optional end mark. Members differ in shape:
 * some send one list of all outputs, some send one text per output, some send the text one byte at
 * a time, and some send a whole-wall "All" form. Most cases go through PlanSwitch on a LiveCase
 * wall and compare the transcript. The transcript holds map lines for wired screens, "L<link>:"
 * sends and "sleep" waits at the type's delay (20 for VGA, 10 for AV, 30 for DVI in these cases).
 * The builder functions are also tested directly.
 */
#include "matrix/protocols/AsciiLetterCommand.h"

#include "TextCommandTestSupport.h"

namespace {

using namespace matrixtest;
using namespace texttest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class AsciiLetterCommand : public MatrixTest {};

// The steps of one text sent one byte per package on link "L?", each byte
// followed by a wait of `delay`.
std::string EachByte(const std::string& text, int delay) {
    std::string out;
    for (char c : text) {
        out += "L?: \"";
        // A carriage return is written as the two characters "\r", matching how the transcript
        // quotes sent bytes.
        if (c == '\r')
            out += "\\r";
        else
            out += c;
        out += "\"\nsleep " + std::to_string(delay) + "\n";
    }
    return out;
}

TEST_F(AsciiLetterCommand, LiveSwitchOfEveryMember) {
    // Under the BVA choice, switch type 0, 1 and 2 pick 'B', 'V' and 'A'. MVA uses 'M' for type 0,
    // and the fixed members ignore the switch type. In the first case, outputs 1, 2, 1, 10 are
    // listed once each in first-seen order, giving "3B1,2,10.". CREATEK3 sends each of the nine
    // bytes with a wait, then one more wait. A selection smaller than the wall maps and sends only
    // the selected screens.
    const LiveCase cases[] = {
        {"VGA 4 CREATEK: outputs 1, 2, 1, 10 in one list, one wait",
         {.type = MatrixVGA, .code = 4, .switchType = 0, .input = 3, .rows = 1, .cols = 4, .wiring = {1, 2, 1, 10}},
         "map VGA[0..3] = 3\n"
         "L1: \"3B1,2,10.\"\n"
         "sleep 20\n"},
        {"VGA 87 LCD",
         {.type = MatrixVGA, .code = 87, .switchType = 1, .input = 2, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map VGA[0..1] = 2\nL1: \"2V5,6.\"\nsleep 20\n"},
        {"VGA 99 CHANGE2",
         {.type = MatrixVGA, .code = 99, .switchType = 2, .input = 2, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map VGA[0..1] = 2\nL1: \"2A5,6.\"\nsleep 20\n"},
        {"VGA 101 RZET",
         {.type = MatrixVGA, .code = 101, .switchType = 0, .input = 2, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map VGA[0..1] = 2\nL1: \"2B5,6.\"\nsleep 20\n"},
        {"AV 9 CREATEK",
         {.type = MatrixAV, .code = 9, .switchType = 0, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map AV[0..1] = 3\nL1: \"3B1,2.\"\nsleep 10\n"},
        {"AV 115 CHANGE2",
         {.type = MatrixAV, .code = 115, .switchType = 1, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map AV[0..1] = 3\nL1: \"3V1,2.\"\nsleep 10\n"},
        {"AV 117 RZET",
         {.type = MatrixAV, .code = 117, .switchType = 2, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map AV[0..1] = 3\nL1: \"3A1,2.\"\nsleep 10\n"},
        {"DVI 17 CREATEK",
         {.type = MatrixDVI, .code = 17, .switchType = 0, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map DVI[0..1] = 3\nL1: \"3B1,2.\"\nsleep 30\n"},
        {"DVI 46 P-DVI",
         {.type = MatrixDVI, .code = 46, .switchType = 1, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map DVI[0..1] = 3\nL1: \"3V1,2.\"\nsleep 30\n"},
        {"DVI 47 P-HDMI",
         {.type = MatrixDVI, .code = 47, .switchType = 2, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map DVI[0..1] = 3\nL1: \"3A1,2.\"\nsleep 30\n"},
        {"DVI 49 CHANGE2",
         {.type = MatrixDVI, .code = 49, .switchType = 0, .input = 12, .rows = 1, .cols = 2, .wiring = {100, 2}},
         "map DVI[0..1] = 12\nL1: \"12B100,2.\"\nsleep 30\n"},
        {"DVI 51 RZET",
         {.type = MatrixDVI, .code = 51, .switchType = 1, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map DVI[0..1] = 3\nL1: \"3V1,2.\"\nsleep 30\n"},
        {"AV 100 CREATEK5: M/V/A, end mark",
         {.type = MatrixAV, .code = 100, .switchType = 0, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map AV[0..1] = 3\nL1: \"3M1,2.\"\nsleep 10\n"},
        {"AV 118 CREATEK6: no end mark",
         {.type = MatrixAV, .code = 118, .switchType = 0, .input = 3, .rows = 1, .cols = 2, .wiring = {1, 2}},
         "map AV[0..1] = 3\nL1: \"3M1,2\"\nsleep 10\n"},
        {"DVI 19 CREATEK2: & between outputs, end . CR LF, audio only",
         {.type = MatrixDVI, .code = 19, .switchType = 2, .input = 4, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map DVI[0..1] = 4\nL1: \"4A5&6.\\r\\n\"\nsleep 30\n"},
        {"DVI 15 HDMx: fixed X with video and audio",
         {.type = MatrixDVI, .code = 15, .switchType = 0, .input = 4, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map DVI[0..1] = 4\nL1: \"4X5&6.\"\nsleep 30\n"},
        {"DVI 15 HDMx: fixed X with audio only",
         {.type = MatrixDVI, .code = 15, .switchType = 2, .input = 4, .rows = 1, .cols = 2, .wiring = {5, 6}},
         "map DVI[0..1] = 4\nL1: \"4X5&6.\"\nsleep 30\n"},
        {"VGA 67 JKLi: one output, two waits",
         {.type = MatrixVGA, .code = 67, .switchType = 1, .input = 2, .wiring = {9}},
         "map VGA[0] = 2\nL1: \"2X9.\"\nsleep 20\nsleep 20\n"},
        {"AV 85 JKLi: AV maps and delay",
         {.type = MatrixAV, .code = 85, .switchType = 2, .input = 2, .rows = 1, .cols = 2, .wiring = {9, 10}},
         "map AV[0..1] = 2\nL1: \"2X9&10.\"\nsleep 10\nsleep 10\n"},
        {"VGA 10 CREATEK3: nine bytes one at a time with a wait after each, then one more wait",
         {.type = MatrixVGA, .code = 10, .switchType = 0, .input = 3, .rows = 1, .cols = 4, .wiring = {1, 2, 1, 10}},
         "map VGA[0..3] = 3\n" + WithLink(EachByte("3B1,2,10.", 20), 1) + "sleep 20\n"},
        {"AV 31 CREATEK3: fixed B also for video only",
         {.type = MatrixAV, .code = 31, .switchType = 1, .input = 2, .wiring = {7}},
         "map AV[0] = 2\n" + WithLink(EachByte("2B7.", 10), 1) + "sleep 10\n"},
        {"VGA 52 CREATEK5: per output, . CR, link 3 with MatrixUseComOnly alone",
         {.type = MatrixVGA, .code = 52, .switchType = 1, .input = 2, .rows = 1, .cols = 2, .wiring = {11, 4},
          .flags = {1, 0, 0, 0, 0}},
         "map VGA[0..1] = 2\nL3: \"2V11.\\r\"\nsleep 20\nL3: \"2V4.\\r\"\nsleep 20\n"},
        {"VGA 82 CREATEK6: per output on a part of the wall, no end mark",
         {.type = MatrixVGA, .code = 82, .switchType = 0, .input = 5, .rows = 1, .cols = 2, .wiring = {3, 4},
          .selection = Rect(0, 0, 0, 0)},
         "map VGA[0] = 5\nL1: \"5B3\"\nsleep 20\n"},
        {"DVI 29 CREATEK6: per output, no end mark",
         {.type = MatrixDVI, .code = 29, .switchType = 2, .input = 5, .rows = 1, .cols = 2, .wiring = {3, 4}},
         "map DVI[0..1] = 5\nL1: \"5A3\"\nsleep 30\nL1: \"5A4\"\nsleep 30\n"},
        {"DVI 32 CREATEK7 with only the DVI flag: per output on link 3",
         {.type = MatrixDVI, .code = 32, .switchType = 1, .input = 5, .rows = 1, .cols = 2, .wiring = {3, 4},
          .selection = Rect(0, 1, 0, 1), .flags = {0, 0, 0, 1, 0}},
         "map DVI[1] = 5\nL3: \"5V4\"\nsleep 30\n"},
        {"DVI 41 CREATEK8: four bytes, a wait after each",
         {.type = MatrixDVI, .code = 41, .switchType = 0, .input = 2, .wiring = {3}},
         "map DVI[0] = 2\n" + WithLink(EachByte("2B3.", 30), 1)},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

TEST_F(AsciiLetterCommand, ListsWholeWallAndNothingWired) {
    // In the first case, the selected screens hold outputs 7, 0, 7 and 5. The list is "7,5" and
    // only the three wired screens are mapped. When nothing is wired, list members still wait
    // once, while per-output and per-byte members send and wait for nothing. The whole-wall "All"
    // form goes out without a wait, even when nothing is wired. Output 1000 and input 1000 have no
    // text form: the output is dropped from the list and leaves its screen unmapped, while the
    // input cancels the whole switch.
    const LiveCase cases[] = {
        {"VGA 4, lower right 2 x 2 of a 3 x 3 wall: a duplicate and an unwired screen",
         {.type = MatrixVGA, .code = 4, .switchType = 1, .input = 6, .rows = 3, .cols = 3,
          .wiring = {1, 2, 3, 4, 7, 0, 9, 7, 5}, .selection = Rect(1, 1, 2, 2)},
         "map VGA[4] = 6\n"
         "map VGA[7..8] = 6\n"
         "L1: \"6V7,5.\"\n"
         "sleep 20\n"},
        {"the last collected output is not the bottom-right screen's: still the end mark",
         {.type = MatrixDVI, .code = 19, .switchType = 0, .input = 1, .rows = 2, .cols = 2, .wiring = {3, 4, 4, 0}},
         "map DVI[0..2] = 1\n"
         "L1: \"1B3&4.\\r\\n\"\n"
         "sleep 30\n"},
        {"VGA 4, nothing wired: nothing sent, one wait",
         {.type = MatrixVGA, .code = 4, .input = 3, .rows = 2, .cols = 2, .wiring = {0, 0, 0, 0}}, "sleep 20\n"},
        {"VGA 67 JKLi, nothing wired: one wait",
         {.type = MatrixVGA, .code = 67, .input = 2, .rows = 1, .cols = 2, .wiring = {0, 8},
          .selection = Rect(0, 0, 0, 0)},
         "sleep 20\n"},
        {"AV 31 CREATEK3, nothing wired: one wait",
         {.type = MatrixAV, .code = 31, .input = 2, .wiring = {0}}, "sleep 10\n"},
        {"VGA 52, nothing wired: nothing sent, no wait",
         {.type = MatrixVGA, .code = 52, .input = 2, .rows = 1, .cols = 2, .wiring = {0, 0}}, ""},
        {"DVI 41, nothing wired: nothing",
         {.type = MatrixDVI, .code = 41, .input = 2, .wiring = {0}}, ""},
        {"VGA 82 whole 2 x 3 wall: input All, no wait; wired screens record",
         {.type = MatrixVGA, .code = 82, .switchType = 0, .input = 5, .rows = 2, .cols = 3,
          .wiring = {1, 1, 0, 2, 0, 3}},
         "map VGA[0..1] = 5\n"
         "map VGA[3] = 5\n"
         "map VGA[5] = 5\n"
         "L1: \"5All\"\n"},
        {"VGA 82 one-screen wall, link 3 on the VGA flag",
         {.type = MatrixVGA, .code = 82, .switchType = 2, .input = 12, .wiring = {4}, .flags = {0, 0, 1, 0, 0}},
         "map VGA[0] = 12\n"
         "L3: \"12All\"\n"},
        {"DVI 32 whole wall with only the DVI flag: link 3",
         {.type = MatrixDVI, .code = 32, .switchType = 1, .input = 7, .rows = 2, .cols = 1, .wiring = {0, 6},
          .flags = {0, 0, 0, 1, 0}},
         "map DVI[1] = 7\n"
         "L3: \"7All\"\n"},
        {"DVI 32 whole wall with nothing wired: the text still goes out",
         {.type = MatrixDVI, .code = 32, .input = 7, .rows = 1, .cols = 2, .wiring = {0, 0}}, "L1: \"7All\"\n"},
        {"DVI 29 has no whole-wall form",
         {.type = MatrixDVI, .code = 29, .switchType = 0, .input = 5, .wiring = {3}},
         "map DVI[0] = 5\nL1: \"5B3\"\nsleep 30\n"},
        {"output 1000 is left out of the list and its screen records nothing",
         {.type = MatrixAV, .code = 9, .switchType = 0, .input = 3, .rows = 1, .cols = 3, .wiring = {1000, 4, 1000}},
         "map AV[1] = 3\nL1: \"3B4.\"\nsleep 10\n"},
        {"only outputs that cannot be carried: as nothing wired, one wait",
         {.type = MatrixAV, .code = 85, .input = 3, .wiring = {1000}}, "sleep 10\n"},
        {"input 1000: nothing at all",
         {.type = MatrixVGA, .code = 10, .input = 1000, .wiring = {1}}, ""},
        {"VGA 82 whole wall, input 1000: nothing at all",
         {.type = MatrixVGA, .code = 82, .input = 1000, .wiring = {1}}, ""},
        {"DVI 41, output 1000: nothing for that output",
         {.type = MatrixDVI, .code = 41, .input = 2, .rows = 1, .cols = 2, .wiring = {1000, 0}}, ""},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

// Each of these outputs has three digits. 249 outputs give 2 + 249·3 + 248 separators + 1 end mark
// = 998 bytes, while 250 would give 1002.
TEST_F(AsciiLetterCommand, ListLongerThanTheCommandBufferIsSentAsSeveralLists) {
    // 900 screens wired to outputs 100 .. 999: "5B100,101,...". A list holds
    // at most 1000 bytes with its end mark: 249 outputs here.
    Switch sw{.type = MatrixVGA, .code = 67, .switchType = 0, .input = 5, .rows = 30, .cols = 30};
    for (int k = 0; k < 900; ++k) sw.wiring.push_back(100 + k);
    std::string expected = "map VGA[0..899] = 5\n";
    // The 900 outputs split into lists starting at 0, 249, 498 and 747, the last holding 153. JKLi
    // follows each list with two waits.
    for (int first = 0; first < 900; first += 249) {
        std::string list = "5X";
        for (int k = first; k < std::min(first + 249, 900); ++k) {
            if (k != first) list += '&';
            list += std::to_string(100 + k);
        }
        list += ".";
        ASSERT_LE(list.size(), 1000u);
        expected += "L1: \"" + list + "\"\nsleep 20\nsleep 20\n";
    }
    EXPECT_EQ(PlanSwitch(sw), expected);

    // The boundary checked directly: 249 outputs of "100" fit in one 998-byte list, and a 250th
    // forces a second list.
    const std::vector<QByteArray> lists =
        matrix::LetterListCommands(5, 'B', std::vector<int>(249, 100), ',', QByteArray("."));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 998);
    EXPECT_EQ(matrix::LetterListCommands(5, 'B', std::vector<int>(250, 100), ',', QByteArray(".")).size(), 2u);
}

TEST_F(AsciiLetterCommand, LinkOfEveryMemberAndItsOneOutputCommand) {
    // Input 3 to output 12, video only, on a part of a 1 x 2 wall.
    struct Case {
        int type, code;
        const char* text;
        // Counts the waits after the whole command, not those between bytes.
        int waits;      // after a one-piece send
        bool eachByte;  // per byte, a wait after each; lists add one more wait
        int none, common, own;
    } cases[] = {
        {MatrixVGA, 4, "3V12.", 1, false, 1, 2, 3},        {MatrixVGA, 87, "3V12.", 1, false, 1, 2, 3},
        {MatrixVGA, 99, "3V12.", 1, false, 1, 2, 3},       {MatrixVGA, 101, "3V12.", 1, false, 1, 2, 3},
        {MatrixAV, 9, "3V12.", 1, false, 1, 2, 2},         {MatrixAV, 115, "3V12.", 1, false, 1, 2, 2},
        {MatrixAV, 117, "3V12.", 1, false, 1, 2, 2},       {MatrixDVI, 17, "3V12.", 1, false, 1, 2, 4},
        {MatrixDVI, 46, "3V12.", 1, false, 1, 2, 4},       {MatrixDVI, 47, "3V12.", 1, false, 1, 2, 4},
        {MatrixDVI, 49, "3V12.", 1, false, 1, 2, 4},       {MatrixDVI, 51, "3V12.", 1, false, 1, 2, 4},
        {MatrixAV, 100, "3V12.", 1, false, 1, 2, 2},       {MatrixAV, 118, "3V12", 1, false, 1, 2, 2},
        {MatrixDVI, 19, "3V12.\\r\\n", 1, false, 1, 2, 4}, {MatrixDVI, 15, "3X12.", 1, false, 1, 2, 4},
        {MatrixVGA, 67, "3X12.", 2, false, 1, 2, 3},       {MatrixAV, 85, "3X12.", 2, false, 1, 2, 2},
        {MatrixVGA, 10, "3B12.", 1, true, 1, 2, 3},        {MatrixAV, 31, "3B12.", 1, true, 1, 2, 2},
        {MatrixVGA, 52, "3V12.\\r", 1, false, 1, 3, 3},    {MatrixVGA, 82, "3V12", 1, false, 1, 3, 3},
        {MatrixDVI, 29, "3V12", 1, false, 1, 2, 4},        {MatrixDVI, 32, "3V12", 1, false, 1, 3, 3},
        {MatrixDVI, 41, "3V12.", 0, true, 1, 3, 3},
    };
    // Builds the expected single-output command once per member. It is either the byte-by-byte
    // form or one quoted send on the placeholder link "L?", followed by the member's waits.
    // WithLink later puts the expected link number in place of "?".
    for (const Case& c : cases) {
        const std::string t = matrix::MatrixTypeName(c.type).toStdString();
        const int delay = kDelay[c.type];
        std::string command;
        if (c.eachByte)
            command = EachByte(c.text, delay);
        else
            command = "L?: \"" + std::string(c.text) + "\"\n";
        for (int i = 0; i < c.waits; ++i) command += "sleep " + std::to_string(delay) + "\n";
        // VGA 52, VGA 82 and the DVI members 32 and 41 take link 3 on the common flag. Otherwise
        // the common flag gives link 2, and the own flag gives 3 for VGA, 2 for AV and 4 for DVI,
        // except DVI 32 and 41, which use 3.
        const std::pair<core::LinkFlags, int> combos[] = {
            {NoFlags(), c.none}, {CommonFlag(), c.common}, {OwnFlag(c.type), c.own}};
        for (const auto& [flags, link] : combos) {
            SCOPED_TRACE(t + " " + std::to_string(c.code) + " link " + std::to_string(link));
            Switch sw{.type = c.type, .code = c.code, .switchType = 1, .input = 3, .rows = 1, .cols = 2,
                      .wiring = {12, 4}, .selection = Rect(0, 0, 0, 0), .flags = flags};
            EXPECT_EQ(PlanSwitch(sw), WithLink("map " + t + "[0] = 3\n" + command, link));
            // OneOutput must give the same send and waits as the live switch on a one-screen
            // selection, just without the map line.
            EXPECT_EQ(OneOutput(sw, 12), WithLink(command, link));
        }
    }
}

// An output or input of 1000, or a negative input on a per-output member, yields an empty string
// rather than a partial command.
TEST_F(AsciiLetterCommand, OneOutputCommandCannotBeCarried) {
    Switch sw{.type = MatrixVGA, .code = 10, .input = 3};
    EXPECT_EQ(OneOutput(sw, 1000), "");
    sw.input = 1000;
    EXPECT_EQ(OneOutput(sw, 1), "");
    Switch perOutput{.type = MatrixDVI, .code = 41, .input = -2};
    EXPECT_EQ(OneOutput(perOutput, 1), "");
}

// LetterListCommands drops outputs with no text form (1000 in {1, 1000, 2} gives "3M1,2"). It
// returns no lists for an empty output set or an input of 1000. FindLetterMember returns nullptr
// for a code that is not a letter member.
TEST(AsciiLetterBuilders, Texts) {
    EXPECT_EQ(matrix::LetterFor(matrix::LetterChoice::BVA, 0), 'B');
    EXPECT_EQ(matrix::LetterFor(matrix::LetterChoice::MVA, 0), 'M');
    EXPECT_EQ(matrix::LetterFor(matrix::LetterChoice::MVA, 2), 'A');
    EXPECT_EQ(matrix::LetterFor(matrix::LetterChoice::FixedX, 1), 'X');
    EXPECT_EQ(matrix::LetterFor(matrix::LetterChoice::FixedB, 2), 'B');
    EXPECT_EQ(*matrix::LetterCommand(2, 'V', 11, ".\r"), QByteArray("2V11.\r"));
    EXPECT_EQ(*matrix::LetterWholeWallCommand(5), QByteArray("5All"));
    EXPECT_EQ(matrix::LetterListCommands(3, 'B', {1, 2, 10}, ',', "."), std::vector<QByteArray>{"3B1,2,10."});
    EXPECT_EQ(matrix::LetterListCommands(3, 'M', {1, 1000, 2}, ',', ""), std::vector<QByteArray>{"3M1,2"});
    EXPECT_TRUE(matrix::LetterListCommands(3, 'B', {}, ',', ".").empty());
    EXPECT_TRUE(matrix::LetterListCommands(1000, 'B', {1}, ',', ".").empty());
    EXPECT_FALSE(matrix::LetterCommand(1, 'B', 1000, "."));
    EXPECT_FALSE(matrix::LetterWholeWallCommand(1000));
    ASSERT_NE(matrix::FindLetterMember(MatrixVGA, 82), nullptr);
    EXPECT_TRUE(matrix::FindLetterMember(MatrixVGA, 82)->wholeWall);
    EXPECT_EQ(matrix::FindLetterMember(MatrixVGA, 83), nullptr);
}

}  // namespace
