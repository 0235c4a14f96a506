/*
 * Checks the split-command AV protocols 16, 62 and 64, both as a one-output command and as a live
 * switch on small walls, along with their links. Protocols 16 and 62 send the output text, then
 * the input text. Protocol 62 adds 100 ms after each text plus the type's delay at the end.
 * Protocol 64 sends two binary frames, each followed by 210 ms.
 */
#include "matrix/protocols/SplitSwitchCommand.h"

#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;

class SplitCommands : public MatrixTest {};

struct CommandCase {
    const char* name;
    int code;
    int input, output;
    std::string expected;
};

// Out-of-range numbers give no command. Protocol 64 takes output 768 and input 513 but refuses
// input 769 and output 0, and protocol 16 refuses input -1.
TEST_F(SplitCommands, OneOutputCommandOfEveryMember) {
    const CommandCase cases[] = {
        {"INFINOVA: output text, delay, input text, delay", 16, 5, 12,
         "L1: \"12Ma\"\nsleep 40\nL1: \"5#a\"\nsleep 40\n"},
        {"INFINOVA, three-digit numbers", 16, 256, 100, "L1: \"100Ma\"\nsleep 40\nL1: \"256#a\"\nsleep 40\n"},
        {"SMTH2: 100 ms after each text, then the delay", 62, 5, 12,
         "L1: \"12Ma\"\nsleep 100\nL1: \"5#a\"\nsleep 100\nsleep 40\n"},
        {"SMTH1, output 1, input 300", 64, 300, 1,
         "L1: BB 02 01 00 00 00 00 BE\nsleep 210\nL1: BB 02 02 2B 01 00 00 EB\nsleep 210\nsleep 40\n"},
        {"SMTH1, output 768, input 513", 64, 513, 768,
         "L1: BB 02 01 FF 02 00 00 BF\nsleep 210\nL1: BB 02 02 00 02 00 00 C1\nsleep 210\nsleep 40\n"},
        {"SMTH1 input 769", 64, 769, 1, ""},
        {"SMTH1 output 0", 64, 3, 0, ""},
        {"INFINOVA input -1", 16, -1, 2, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        // Each case starts from a fresh state, and the last value here appears as the 40 ms delay
        // in the expected text.
        core::App().Matrix[MatrixAV] = {c.code, 0, 1, 16, 40};
        EXPECT_EQ(Command(MatrixAV, c.code, c.input, c.output), c.expected);
    }
}

TEST_F(SplitCommands, Links) { ExpectLinks({{MatrixAV, {16, 62, 64}, 2, 2}}); }

struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

TEST_F(SplitCommands, LiveSwitch) {
    const LiveCase cases[] = {
        {"INFINOVA on a 2 x 2 wall with a duplicate and an unwired screen",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {16, 0, 1, 16, 100};
             // Entries 0 and 1 share output 12, so it is sent once while both entries are
             // recorded. Entry 2 holds 0 and is neither recorded nor sent.
             Wire(MatrixAV, {12, 12, 0, 3});
         },
         WholeWall(core::SrcAV, 5, 1, 2, 2),
         "map AV[0..1] = 5\nmap AV[3] = 5\n"
         "L1: \"12Ma\"\nsleep 100\nL1: \"5#a\"\nsleep 100\n"
         "L1: \"3Ma\"\nsleep 100\nL1: \"5#a\"\nsleep 100\n"},
        {"SMTH2 with MatrixUseComOnly, part of a 3 x 3 wall",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {62, 0, 1, 16, 70};
             // MatrixUseComOnly moves every send to link 2. The selection covers column 2 of rows
             // 0 and 1, which are entries 2 and 5.
             s.Links.MatrixUseComOnly = 1;
             Wire(MatrixAV, {1, 2, 3, 4, 5, 6, 7, 8, 9});
         },
         PartOfWall(core::SrcAV, 7, 3, 3, 0, 2, 1, 2),
         "map AV[2] = 7\nmap AV[5] = 7\n"
         "L2: \"3Ma\"\nsleep 100\nL2: \"7#a\"\nsleep 100\nsleep 70\n"
         "L2: \"6Ma\"\nsleep 100\nL2: \"7#a\"\nsleep 100\nsleep 70\n"},
        {"SMTH1: an output above 768 is not sent and its screen keeps its entry",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {64, 0, 1, 16, 100};
             // Output 800 is above protocol 64's limit of 768, so entry 0 is neither sent nor
             // recorded.
             Wire(MatrixAV, {800, 2});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 2),
         "map AV[1] = 3\nL1: BB 02 01 01 00 00 00 BF\nsleep 210\nL1: BB 02 02 02 00 00 00 C1\nsleep 210\nsleep 100\n"},
        {"model 9, SMTH1 takes the source list: AV2 is entry 4s + 1",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {64, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 1;
             // The 4s + 1 rule picks entries 1 and 5, which hold outputs 4 and 5; the other
             // entries stay unrecorded.
             Wire(MatrixAV, {1, 4, 1, 1, 1, 5, 1, 1});
         },
         Model9(WholeWall(core::SrcAV, 1, 1, 2, 1), 2, core::SrcAV4),
         "map AV[1] = 1\nmap AV[5] = 1\n"
         "L1: BB 02 01 03 00 00 00 C1\nsleep 210\nL1: BB 02 02 00 00 00 00 BF\nsleep 210\nsleep 100\n"
         "L1: BB 02 01 04 00 00 00 C2\nsleep 210\nL1: BB 02 02 00 00 00 00 BF\nsleep 210\nsleep 100\n"},
        {"model 9, SMTH2 quad source with sub-signal AV3 is entry 4s + 2",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {62, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 1;
             // For the single screen, 4s + 2 is entry 2, which holds output 9.
             Wire(MatrixAV, {1, 1, 9, 1});
         },
         Model9(WholeWall(core::SrcAV5, 2, 1, 1, 1), 5, core::SrcAV, 3),
         "map AV[2] = 2\nL1: \"9Ma\"\nsleep 100\nL1: \"2#a\"\nsleep 100\nsleep 100\n"},
        {"model 9, INFINOVA keeps one entry per screen",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {16, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // Protocol 16 keeps one entry per screen, so entries 0 and 1 map straight to outputs
             // 4 and 5.
             Wire(MatrixAV, {4, 5});
         },
         Model9(WholeWall(core::SrcAV, 2, 1, 1, 2), 3, core::SrcAV3),
         "map AV[0..1] = 2\nL1: \"4Ma\"\nsleep 100\nL1: \"2#a\"\nsleep 100\nL1: \"5Ma\"\nsleep 100\nL1: \"2#a\"\nsleep 100\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

}  // namespace
