/*
 * Checks the twelve-character text command: P, a letter, a two-digit address, S, a letter, a
 * two-digit input and a two-digit output, then NT. So address 1, input 3 and output 12 read
 * PA01SV0312NT. Each test resets the global application state, sets up one member through shared
 * helpers, and compares the planned transcript against the expected map lines, link-tagged
 * commands and waits. The tables pin which letters follow the switch type, which link each flag
 * gives, and how walls with repeated, unwired or out-of-range outputs become commands.
 */
#include "matrix/protocols/AsciiPvCommand.h"

#include "TextFieldTestSupport.h"
#include "matrix/Transcript.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class PvTextCommands : public MatrixTest {};

// type and code pick the member, and switchType is 0, 1 or 2. Across rows of one member only the
// two letters may change, and only for the members whose letters follow the switch type.
struct MemberCase {
    int type, code, switchType, address, input, output;
    const char* text;  // quoted, as the transcript shows it
};

// Every member under every switch type.
const MemberCase kMembers[] = {
    {MatrixAV, 37, 0, 1, 3, 12, "\"PA01SV0312NT\""},  // XU: letters fixed
    {MatrixAV, 37, 1, 1, 3, 12, "\"PA01SV0312NT\""},
    {MatrixAV, 37, 2, 1, 3, 12, "\"PA01SV0312NT\""},
    {MatrixAV, 101, 0, 2, 5, 9, "\"PA02SV0509NT\""},  // XTA001
    {MatrixAV, 101, 1, 2, 5, 9, "\"PA02SV0509NT\""},
    {MatrixAV, 101, 2, 2, 5, 9, "\"PA02SV0509NT\""},
    {MatrixVGA, 28, 0, 1, 3, 12, "\"PV01SW0312NT\""},  // XU
    {MatrixVGA, 28, 1, 1, 3, 12, "\"PV01SV0312NT\""},
    {MatrixVGA, 28, 2, 1, 3, 12, "\"PV01SA0312NT\""},
    {MatrixVGA, 71, 0, 99, 99, 99, "\"PV99SW9999NT\""},  // XTA001
    {MatrixVGA, 71, 1, 99, 99, 99, "\"PV99SV9999NT\""},
    {MatrixVGA, 71, 2, 99, 99, 99, "\"PV99SA9999NT\""},
    {MatrixVGA, 69, 0, 4, 1, 2, "\"PR04SW0102NT\""},  // XU_VR: letters fixed
    {MatrixVGA, 69, 1, 4, 1, 2, "\"PR04SW0102NT\""},
    {MatrixVGA, 69, 2, 4, 1, 2, "\"PR04SW0102NT\""},
    {MatrixDVI, 38, 0, 0, 7, 2, "\"PV00SW0702NT\""},  // XUHDMI
    {MatrixDVI, 38, 1, 0, 7, 2, "\"PV00SV0702NT\""},
    {MatrixDVI, 38, 2, 0, 7, 2, "\"PV00SA0702NT\""},
    {MatrixDVI, 44, 0, 0, 7, 2, "\"PV00SW0702NT\""},  // XTA002: first letter by switch type
    {MatrixDVI, 44, 1, 0, 7, 2, "\"PR00SW0702NT\""},
    {MatrixDVI, 44, 2, 0, 7, 2, "\"PA00SW0702NT\""},
    {MatrixDVI, 23, 0, 0, 7, 2, "\"PD00SW0702NT\""},  // XU: both letters by switch type
    {MatrixDVI, 23, 1, 0, 7, 2, "\"PH00SV0702NT\""},
    {MatrixDVI, 23, 2, 0, 7, 2, "\"PS00SA0702NT\""},
    {MatrixDVI, 34, 0, 10, 7, 2, "\"PD10SW0702NT\""},  // XTA001
    {MatrixDVI, 34, 1, 10, 7, 2, "\"PH10SV0702NT\""},
    {MatrixDVI, 34, 2, 10, 7, 2, "\"PS10SA0702NT\""},
    {MatrixDVI, 57, 0, 0, 7, 2, "\"PV00SW0702NT\""},  // XU_1
    {MatrixDVI, 57, 1, 0, 7, 2, "\"PV00SV0702NT\""},
    {MatrixDVI, 57, 2, 0, 7, 2, "\"PV00SA0702NT\""},
};

TEST_F(PvTextCommands, EveryMemberUnderEverySwitchType) {
    for (const MemberCase& c : kMembers) {
        // The trace names member and switch type so a failing row in the table can be found.
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " switch type " << c.switchType);
        // Resetting the global state keeps one row's chosen member and wiring from reaching the
        // next row.
        core::App() = core::AppState();
        // For example, DVI 23 gives D, H or S as the first letter and W, V or A as the second for
        // switch types 0, 1 and 2. DVI 44 changes only the first letter, to V, R or A. AV 37 and
        // VGA 69 keep their letters under every switch type.
        EXPECT_EQ(OneScreenPlan(c.type, c.code, c.address, c.switchType, c.input, c.output),
                  OneText(c.type, c.input, c.text));
    }
}

TEST_F(PvTextCommands, TwelveBytesWithoutTerminator) {
    // The letters V and W with address 1, input 3 and output 12 must yield exactly twelve bytes.
    // Comparing them as hex would expose any byte after the final NT.
    const std::optional<QByteArray> text = matrix::PvText({'V', 'W'}, 1, 3, 12);
    ASSERT_TRUE(text);
    EXPECT_EQ(matrix::HexBytes(*text).toStdString(), "50 56 30 31 53 57 30 33 31 32 4E 54");
}

// Links: no flag, MatrixUseComOnly, the type's own flag (the general rule).
TEST_F(PvTextCommands, LinkOfEveryMember) {
    // With no flag every member uses link 1. common is the link under the shared flag and is 2 for
    // all. own is the link under the type's own flag: 2 for AV, 3 for VGA, 4 for DVI. All rows use
    // switch type 1.
    struct Case {
        int type, code;
        int common, own;
        const char* text;  // address 1, video, input 3, output 12
    } cases[] = {
        {MatrixAV, 37, 2, 2, "\"PA01SV0312NT\""},  {MatrixAV, 101, 2, 2, "\"PA01SV0312NT\""},
        {MatrixVGA, 28, 2, 3, "\"PV01SV0312NT\""}, {MatrixVGA, 69, 2, 3, "\"PR01SW0312NT\""},
        {MatrixVGA, 71, 2, 3, "\"PV01SV0312NT\""}, {MatrixDVI, 23, 2, 4, "\"PH01SV0312NT\""},
        {MatrixDVI, 34, 2, 4, "\"PH01SV0312NT\""}, {MatrixDVI, 38, 2, 4, "\"PV01SV0312NT\""},
        {MatrixDVI, 44, 2, 4, "\"PR01SW0312NT\""}, {MatrixDVI, 57, 2, 4, "\"PV01SV0312NT\""},
    };
    for (const Case& c : cases)
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, c.common}, {Flags::Own, c.own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " flags " << int(flags));
            core::App() = core::AppState();
            // Each flag setting starts from a fresh state, so only that one flag is set when the
            // plan is made.
            SetFlags(c.type, flags);
            EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, 1, 3, 12), OneText(c.type, 3, c.text, link));
        }
}

TEST_F(PvTextCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"1 x 3, outputs 5 5 7", 1, 3, {5, 5, 7}, Rect(0, 0, 0, 2),
         "map VGA[0..2] = 3\n"
         "L1: \"PV01SV0305NT\"\nsleep 100\n"
         "L1: \"PV01SV0307NT\"\nsleep 100\n"},
        {"3 x 3, lower right block, an unwired screen and a repeat", 3, 3, {1, 2, 3, 4, 7, 0, 9, 7, 5},
         Rect(1, 1, 2, 2),
         "map VGA[4] = 3\n"
         "map VGA[7..8] = 3\n"
         "L1: \"PV01SV0307NT\"\nsleep 100\n"
         "L1: \"PV01SV0305NT\"\nsleep 100\n"},
        {"2 x 4, whole wall, first sight order row by row", 2, 4, {8, 0, 6, 8, 2, 6, 0, 1}, Rect(0, 0, 1, 3),
         "map VGA[0] = 3\n"
         "map VGA[2..5] = 3\n"
         "map VGA[7] = 3\n"
         "L1: \"PV01SV0308NT\"\nsleep 100\n"
         "L1: \"PV01SV0306NT\"\nsleep 100\n"
         "L1: \"PV01SV0302NT\"\nsleep 100\n"
         "L1: \"PV01SV0301NT\"\nsleep 100\n"},
        {"no selected screen wired: nothing, no wait", 2, 2, {0, 0, 0, 0}, Rect(0, 0, 1, 1), ""},
        {"output 100 has no two-digit form: not sent, its screen keeps its entry", 1, 3, {100, 4, 100},
         Rect(0, 0, 0, 2),
         "map VGA[1] = 3\n"
         "L1: \"PV01SV0304NT\"\nsleep 100\n"},
    };
    // Screens are numbered row by row from 0, and the map lists the selected wired screens as
    // ranges. Each distinct output is sent once, in the order it is first met, with a 100 wait
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixVGA, 28, 1, 1);
        Wire(MatrixVGA, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcVGA, 3, 1, c.rows, c.cols);
        r.selection = c.selection;
        // In the 3 x 3 case the selection covers screens 4, 5, 7 and 8, wired 7, 0, 7 and 5.
        // Screen 5 is unwired, so the map is VGA[4] and VGA[7..8], and only outputs 7 and 5 go
        // out.
        EXPECT_EQ(Plan(r), c.expected);
    }
}

// Address 100 or 255, input 100 and address -1 all fall outside 0 to 99. Each such plan is empty:
// no map line, no command and no wait.
TEST_F(PvTextCommands, NumbersAboveNinetyNineSendNothingAtAll) {
    struct Case {
        int address, input;
    } cases[] = {{100, 3}, {255, 3}, {1, 100}, {-1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << " " << c.input);
        core::App() = core::AppState();
        Choose(MatrixDVI, 23, c.address, 0);
        Wire(MatrixDVI, {1, 2});
        EXPECT_EQ(Plan(WholeWall(core::SrcDVI, c.input, c.address, 1, 2)), "");
    }
}

TEST_F(PvTextCommands, Model9TakesTheSourceListEntryForTheAvMembers) {
    for (int code : {37, 101}) {
        core::App() = core::AppState();
        // Board 9 with Setting.Col 2 makes the AV members read four wiring entries per screen,
        // picked by the source list entry.
        core::App().BoardSel = 9;
        core::App().Setting.Col = 2;
        Choose(MatrixAV, code, 1, 1);
        // Two screens, four entries each.
        Wire(MatrixAV, {1, 2, 3, 4, 5, 6, 7, 8});
        matrix::SwitchRequest r = WholeWall(core::SrcAV3, 9, 1, 1, 2);
        // Index 3 takes entry 4s + 2, so screen 0 reads wiring[2], which is output 3, and screen 1
        // reads wiring[6], which is output 7.
        r.sourceListIndex = 3;  // AV3: entry 4s + 2
        EXPECT_EQ(Plan(r),
                  "map AV[2] = 9\n"
                  "map AV[6] = 9\n"
                  "L1: \"PA01SV0903NT\"\nsleep 100\n"
                  "L1: \"PA01SV0907NT\"\nsleep 100\n");
        // Index 5 defers to subSignalIndex. Sub-signal 2 picks entry 4s + 1, which is wiring[1]
        // and wiring[5], outputs 2 and 6.
        r.sourceListIndex = 5;  // the quad source
        r.subSignalIndex = 2;   // "AV2": entry 4s + 1
        EXPECT_EQ(Plan(r),
                  "map AV[1] = 9\n"
                  "map AV[5] = 9\n"
                  "L1: \"PA01SV0902NT\"\nsleep 100\n"
                  "L1: \"PA01SV0906NT\"\nsleep 100\n");
        // Sub-signal 0 selects no entry, so nothing is mapped or sent.
        r.subSignalIndex = 0;  // "NULL"
        EXPECT_EQ(Plan(r), "");
    }
    // The VGA and DVI members keep one entry per screen.
    core::App() = core::AppState();
    core::App().BoardSel = 9;
    // On the same board the VGA member reads wiring[s], so its two screens send outputs 4 and 5.
    Choose(MatrixVGA, 28, 1, 1);
    Wire(MatrixVGA, {4, 5});
    EXPECT_EQ(Plan(WholeWall(core::SrcVGA, 9, 1, 1, 2)),
              "map VGA[0..1] = 9\n"
              "L1: \"PV01SV0904NT\"\nsleep 100\n"
              "L1: \"PV01SV0905NT\"\nsleep 100\n");
}

TEST_F(PvTextCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    Choose(MatrixDVI, 44, 3, 2);
    // The type's DelayTime becomes the sleep after the command.
    core::App().Matrix[MatrixDVI].DelayTime = 250;
    // Setting this flag puts the command on link 4, the same link the own flag gives DVI members
    // in LinkOfEveryMember.
    core::App().Links.DVIMatrixUseComOnly = 1;
    // DVI 44 under switch type 2 takes A as its first letter and keeps W, so address 3, input 7
    // and output 2 give PA03SW0702NT.
    EXPECT_EQ(CommandText(MatrixDVI, 3, 7, 2), "L4: \"PA03SW0702NT\"\nsleep 250\n");
    // An output, input or address of 100 each yields no text at all.
    EXPECT_EQ(CommandText(MatrixDVI, 3, 7, 100), "");
    EXPECT_EQ(CommandText(MatrixDVI, 3, 100, 2), "");
    EXPECT_EQ(CommandText(MatrixDVI, 100, 7, 2), "");
}

}  // namespace
