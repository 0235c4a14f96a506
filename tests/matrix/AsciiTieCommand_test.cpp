/*
 * Checks the tie text command: the input, a star, the output and a kind mark, which is ! for
 * switch type 0, % for 1 and $ for 2, so input 7 to output 12 under type 0 reads 7*12!. The VGA
 * members here also have a whole-wall form with N in place of the output. That form is sent once,
 * with no wait, when the whole wall is selected, and it records every screen, wired or not. Each
 * case describes one switch as a Switch value and compares the planned transcript. The transcripts
 * show waits of 10 for AV, 20 for VGA and 30 for DVI.
 */
#include "matrix/protocols/AsciiTieCommand.h"

#include "TextCommandTestSupport.h"

namespace {

using namespace matrixtest;
using namespace texttest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class AsciiTieCommand : public MatrixTest {};

// "map VGA[0..n-1] = v\n"
std::string WholeMap(const char* type, int count, int value) {
    return "map " + std::string(type) + "[0.." + std::to_string(count - 1) + "] = " + std::to_string(value) + "\n";
}

TEST_F(AsciiTieCommand, LiveSwitchOfEveryMember) {
    // Cases without rows and cols have one wiring entry and map only screen 0, so the wall
    // defaults to one screen. Under the whole-wall form VGA 22 maps all six screens though three
    // are unwired. DVI 16, which has no such form, sends output 4 once and leaves its unwired
    // screen out of the map.
    const LiveCase cases[] = {
        {"AV 28 EXTRON: input 7 to output 12, video and audio",
         {.type = MatrixAV, .code = 28, .switchType = 0, .input = 7, .wiring = {12}},
         "map AV[0] = 7\n"
         "L1: \"7*12!\"\n"
         "sleep 10\n"},
        {"AV 58 EXTB: three digits, audio only",
         {.type = MatrixAV, .code = 58, .switchType = 2, .input = 100, .wiring = {5}},
         "map AV[0] = 100\n"
         "L1: \"100*5$\"\n"
         "sleep 10\n"},
        {"VGA 22 EXTRON: 2 x 3 wall wholly selected, one whole-wall tie, no wait, every screen records",
         {.type = MatrixVGA, .code = 22, .switchType = 1, .input = 4, .rows = 2, .cols = 3, .wiring = {3, 0, 3, 5, 0, 0}},
         "map VGA[0..5] = 4\n"
         "L1: \"4*N%\"\n"},
        {"VGA 83 XTA002: a one-screen wall counts as the whole wall, also unwired",
         {.type = MatrixVGA, .code = 83, .switchType = 0, .input = 9, .wiring = {0}},
         "map VGA[0] = 9\n"
         "L1: \"9*N!\"\n"},
        {"VGA 90 LCD001: whole 3 x 2 wall, audio only",
         {.type = MatrixVGA, .code = 90, .switchType = 2, .input = 12, .rows = 3, .cols = 2, .wiring = {1, 2}},
         "map VGA[0..5] = 12\n"
         "L1: \"12*N$\"\n"},
        {"DVI 16 EXTRON: whole 2 x 2 wall, per output, a duplicate and an unwired screen",
         {.type = MatrixDVI, .code = 16, .switchType = 1, .input = 3, .rows = 2, .cols = 2, .wiring = {4, 4, 0, 2}},
         "map DVI[0..1] = 3\n"
         "map DVI[3] = 3\n"
         "L1: \"3*4%\"\n"
         "sleep 30\n"
         "L1: \"3*2%\"\n"
         "sleep 30\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

TEST_F(AsciiTieCommand, WholeWallAndPartsOfTheWall) {
    // On part of a wall even the whole-wall members send per output. In the first case the 2 x 2
    // selection of a 2 x 3 wall covers screens 0, 1, 3 and 4, wired 3, 3, 7 and 0. That gives
    // VGA[0..1] and VGA[3] and ties to outputs 3 and 7.
    const LiveCase cases[] = {
        {"VGA 22, all but one screen selected: one command per distinct wired output",
         {.type = MatrixVGA, .code = 22, .switchType = 1, .input = 4, .rows = 2, .cols = 3,
          .wiring = {3, 3, 5, 7, 0, 9}, .selection = Rect(0, 0, 1, 1)},
         "map VGA[0..1] = 4\n"
         "map VGA[3] = 4\n"
         "L1: \"4*3%\"\n"
         "sleep 20\n"
         "L1: \"4*7%\"\n"
         "sleep 20\n"},
        {"VGA 90, the lower right part of a 3 x 3 wall",
         {.type = MatrixVGA, .code = 90, .switchType = 0, .input = 2, .rows = 3, .cols = 3,
          .wiring = {1, 2, 3, 4, 7, 0, 9, 7, 5}, .selection = Rect(1, 1, 2, 2)},
         "map VGA[4] = 2\n"
         "map VGA[7..8] = 2\n"
         "L1: \"2*7!\"\n"
         "sleep 20\n"
         "L1: \"2*5!\"\n"
         "sleep 20\n"},
        {"VGA 22 on a 30 x 30 wall wholly selected: one command, 900 entries",
         {.type = MatrixVGA, .code = 22, .switchType = 0, .input = 999, .rows = 30, .cols = 30, .wiring = {1}},
         WholeMap("VGA", 900, 999) + "L1: \"999*N!\"\n"},
        {"VGA 22, a 1 x 2 wall of unwired screens wholly selected: the tie still goes out and records",
         {.type = MatrixVGA, .code = 22, .switchType = 1, .input = 6, .rows = 1, .cols = 2, .wiring = {0, 0}},
         "map VGA[0..1] = 6\n"
         "L1: \"6*N%\"\n"},
        {"AV 28 with the whole wall selected: per-output commands only",
         {.type = MatrixAV, .code = 28, .switchType = 1, .input = 2, .rows = 1, .cols = 3, .wiring = {5, 5, 7}},
         "map AV[0..2] = 2\n"
         "L1: \"2*5%\"\n"
         "sleep 10\n"
         "L1: \"2*7%\"\n"
         "sleep 10\n"},
        {"DVI 16, no selected screen wired: nothing sent, nothing waited",
         {.type = MatrixDVI, .code = 16, .input = 2, .rows = 2, .cols = 2, .wiring = {0, 0, 0, 0}}, ""},
        {"VGA 22, input 1000 cannot be carried: no whole-wall command, no map entry",
         {.type = MatrixVGA, .code = 22, .input = 1000, .rows = 1, .cols = 2, .wiring = {1, 2}}, ""},
        {"VGA 22, input 1000 on a part of the wall: nothing",
         {.type = MatrixVGA, .code = 22, .input = 1000, .rows = 1, .cols = 2, .wiring = {1, 2},
          .selection = Rect(0, 0, 0, 0)},
         ""},
        {"AV 58, output 1000 cannot be carried: its screen records nothing, the others switch",
         {.type = MatrixAV, .code = 58, .switchType = 0, .input = 3, .rows = 1, .cols = 3, .wiring = {1000, 8, 1000}},
         "map AV[1] = 3\n"
         "L1: \"3*8!\"\n"
         "sleep 10\n"},
    };
    // Input 999 is the largest number carried. Input 1000 produces nothing even where the
    // whole-wall form would apply, while an output of 1000 drops only its own screen.
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

TEST_F(AsciiTieCommand, Model9KeepsOneEntryPerScreen) {
    for (int type : {int(MatrixAV), int(MatrixDVI)}) {
        SCOPED_TRACE(type);
        // Four wiring entries for two screens: under board 9 these members still read one entry
        // per screen, so screens 0 and 1 send outputs 5 and 6.
        Switch sw{.type = type, .code = type == MatrixAV ? 28 : 16, .switchType = 0, .input = 3, .rows = 1,
                  .cols = 2, .wiring = {5, 6, 7, 8}};
        Configure(sw);
        core::App().BoardSel = 9;
        core::App().Setting.Col = 2;
        matrix::SwitchRequest request = RequestOf(sw);
        // A source-list index of 3 and a source other than the plain one are set so that any
        // per-source entry lookup would shift the outputs. The expected text shows none does.
        request.selectedSource = type == MatrixAV ? core::SrcAV3 : core::SrcHDMI;
        request.sourceListIndex = 3;
        const std::string t = matrix::MatrixTypeName(type).toStdString();
        const std::string delay = std::to_string(kDelay[type]);
        EXPECT_EQ(matrix::PlanMatrixSwitch(core::App(), request).Text().toStdString(),
                  "map " + t + "[0..1] = 3\nL1: \"3*5!\"\nsleep " + delay + "\nL1: \"3*6!\"\nsleep " + delay + "\n");
    }
}

TEST_F(AsciiTieCommand, LinkOfEveryMemberUnderTheFlags) {
    struct Case {
        int type, code;
        int none, common, own;
    } cases[] = {
        {MatrixAV, 28, 1, 2, 2}, {MatrixAV, 58, 1, 2, 2},  {MatrixVGA, 22, 1, 2, 3},
        {MatrixVGA, 83, 1, 2, 3}, {MatrixVGA, 90, 1, 2, 3}, {MatrixDVI, 16, 1, 2, 4},
    };
    for (const Case& c : cases) {
        const std::string t = matrix::MatrixTypeName(c.type).toStdString();
        const std::string delay = std::to_string(kDelay[c.type]);
        // Without a flag the link is 1 and under the common flag it is 2. Under the type's own
        // flag it is 2 for AV, 3 for VGA and 4 for DVI.
        const std::pair<core::LinkFlags, int> combos[] = {
            {NoFlags(), c.none}, {CommonFlag(), c.common}, {OwnFlag(c.type), c.own}};
        for (const auto& [flags, link] : combos) {
            SCOPED_TRACE(t + " " + std::to_string(c.code) + " link " + std::to_string(link));
            // A part of the wall, so the VGA members send per output too.
            Switch sw{.type = c.type, .code = c.code, .switchType = 1, .input = 7, .rows = 1, .cols = 2,
                      .wiring = {12, 3}, .selection = Rect(0, 0, 0, 0), .flags = flags};
            EXPECT_EQ(PlanSwitch(sw), WithLink("map " + t + "[0] = 7\nL?: \"7*12%\"\nsleep " + delay + "\n", link));
            if (c.type == MatrixVGA) {
                // Clearing the selection makes it the whole wall, where the VGA members send the N
                // form with no wait on the same link.
                sw.selection.reset();
                EXPECT_EQ(PlanSwitch(sw), WithLink("map VGA[0..1] = 7\nL?: \"7*N%\"\n", link));
            }
        }
    }
}

TEST_F(AsciiTieCommand, OneOutputCommand) {
    // Never the whole-wall form: one output, one tie, the delay.
    Switch sw{.type = MatrixVGA, .code = 22, .switchType = 2, .input = 7, .flags = {0, 0, 1, 0, 0}};
    EXPECT_EQ(OneOutput(sw, 12), "L3: \"7*12$\"\nsleep 20\n");
    EXPECT_EQ(OneOutput(sw, 1000), "") << "output not carried";
    sw.input = -1;
    EXPECT_EQ(OneOutput(sw, 12), "") << "input not carried";
    Switch av{.type = MatrixAV, .code = 58, .switchType = 0, .input = 10};
    // AV 58 carries input 10 and output 999 in full and waits AV's 10.
    EXPECT_EQ(OneOutput(av, 999), "L1: \"10*999!\"\nsleep 10\n");
}

TEST(AsciiTieBuilders, TextsAndKinds) {
    // The builders alone: input 0 is carried and 1000 is refused on either side. VGA 90 has the
    // whole-wall form and AV 28 does not.
    EXPECT_EQ(matrix::TieKind(0), '!');
    EXPECT_EQ(matrix::TieKind(1), '%');
    EXPECT_EQ(matrix::TieKind(2), '$');
    EXPECT_EQ(*matrix::TieCommand(7, 12, '!'), QByteArray("7*12!"));
    EXPECT_EQ(*matrix::TieCommand(0, 9, '%'), QByteArray("0*9%"));
    EXPECT_EQ(*matrix::TieWholeWallCommand(7, '!'), QByteArray("7*N!"));
    EXPECT_FALSE(matrix::TieCommand(1000, 1, '!'));
    EXPECT_FALSE(matrix::TieCommand(1, 1000, '!'));
    EXPECT_FALSE(matrix::TieWholeWallCommand(1000, '!'));
    EXPECT_TRUE(matrix::TieHasWholeWall(MatrixVGA, 90));
    EXPECT_FALSE(matrix::TieHasWholeWall(MatrixAV, 28));
}

}  // namespace
