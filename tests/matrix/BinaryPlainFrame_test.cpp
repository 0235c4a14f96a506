/*
 * Checks the plain-frame matrix protocols one company code at a time, in three ways: the
 * transcript of one switch command, the links each code is routed to, and the full plan for
 * switching a video wall. Each table-driven case first resets core::App(), writes the settings it
 * needs, and then compares one string. In that string a frame reads "L<link>: <hex bytes>" and a
 * delay reads "sleep <ms>". An empty expected string means the command was refused: a number that
 * is too large or too small for the frame yields no frame and no delay. PanasonicBytes checks raw
 * bytes for the one protocol whose transcript prints quoted text instead of hex.
 */
#include "matrix/protocols/BinaryPlainFrame.h"

#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class PlainFrames : public MatrixTest {};

// One row of the command table. switchType follows the row names: 0 is video and audio, 1 is video
// only, 2 is audio only. input, output and address are the numbers given to Command.
struct CommandCase {
    const char* name;
    int type, code;
    int switchType;
    int input, output, address;
    std::string expected;
};

// Expected transcript for one frame on link 1 followed by one 100 ms delay; for example, Once("BB
// 00 02 01") gives "L1: BB 00 02 01\nsleep 100\n".
std::string Once(const std::string& hex) { return "L1: " + hex + "\nsleep 100\n"; }

// Covers each company code once, then tries numbers just past each frame's range, where the
// expected result is an empty transcript.
TEST_F(PlainFrames, OneOutputCommandOfEveryMember) {
    // Worked numbers from the rows. FE adds 0x70 to the input, so 3 gives 73 and 143 gives FF,
    // while 144 would need 0x100 and is refused. CUSTOM output 15 gives FE 7E, and output 16 moves
    // to lead byte FD with 70. TC8800 sends input 300 as 01 2C. YD4x4 packs input-1 and output-1
    // into one byte: input 2 and output 3 give 12, and 16/16 gives FF, so 17 cannot fit. AB8TO4
    // writes one decimal digit per byte and sends input+1, so input 9 becomes 01 00. Panasonic
    // uses two output digits (H03) and three input digits (CS007).
    const CommandCase cases[] = {
        {"LIGUO16X16", MatrixAV, 26, 1, 3, 2, 1, Once("EB 32 12 02 01 02")},
        {"LIGUO", MatrixVGA, 19, 1, 3, 2, 1, Once("EB 1B 02 02 01 02")},
        {"TC8800: input high byte first", MatrixAV, 27, 1, 300, 2, 1, Once("FA FA 0C 81 C0 00 02 01 2C 01 FD FD")},
        {"PGVAS2406, audio: address + 1", MatrixAV, 46, 2, 3, 2, 4, Once("BB 05 02 01")},
        {"PGVAS2406, video and audio: 00", MatrixAV, 46, 0, 3, 2, 4, Once("BB 00 02 01")},
        {"PGVAS2406, video: the address", MatrixAV, 46, 1, 3, 2, 4, Once("BB 04 02 01")},
        {"PGVAS2406, video, address 255", MatrixAV, 46, 1, 3, 2, 255, Once("BB FF 02 01")},
        {"SMTH5", MatrixAV, 87, 1, 3, 2, 1, Once("BB 00 02 01")},
        {"HDMI0808", MatrixDVI, 5, 1, 3, 2, 1, Once("BB 00 02 01")},
        {"FE: input + 70", MatrixAV, 105, 1, 3, 2, 1, Once("FE 73 02 80")},
        {"FE, input 143", MatrixAV, 105, 1, 143, 2, 1, Once("FE FF 02 80")},
        {"CUSTOM, output 1", MatrixAV, 111, 1, 3, 1, 1, Once("FE 70 03 81")},
        {"CUSTOM, output 15", MatrixAV, 111, 1, 3, 15, 1, Once("FE 7E 03 81")},
        {"CUSTOM, output 16", MatrixAV, 111, 1, 3, 16, 1, Once("FD 70 03 81")},
        {"VGA SMTH6", MatrixVGA, 70, 1, 3, 2, 1, Once("7E 01 03 02 00 0D")},
        {"YUJIN, video", MatrixVGA, 92, 1, 3, 2, 1, Once("FD 05 02 03 55")},
        {"YUJIN, video and audio", MatrixVGA, 92, 0, 3, 2, 1, Once("FD 01 02 03 55")},
        {"YUJIN, audio", MatrixVGA, 92, 2, 3, 2, 1, Once("FD 06 02 03 55")},
        {"VGA JKJS", MatrixVGA, 97, 1, 3, 2, 1, Once("23 41 00 03 04 01 02 56 FF")},
        {"DVI JKJS", MatrixDVI, 14, 1, 3, 2, 1, Once("23 41 00 03 04 01 02 56 FF")},
        {"ATYC", MatrixDVI, 8, 1, 3, 2, 1, Once("FF AA 05 02 01 3C")},
        {"YD4x4, input 2 output 3", MatrixDVI, 18, 1, 2, 3, 1, Once("7E 06 3F 01 FF 30 12 7F")},
        {"YD4x4, input 16 output 16", MatrixDVI, 18, 1, 16, 16, 1, Once("7E 06 3F 01 FF 30 FF 7F")},
        {"A8EXTRON, video and audio", MatrixDVI, 40, 0, 3, 2, 1, Once("C8 A5 00 02 03 02 55 AA")},
        {"A8EXTRON, video", MatrixDVI, 40, 1, 3, 2, 1, Once("C8 A5 00 01 03 02 55 AA")},
        {"A8EXTRON, audio", MatrixDVI, 40, 2, 3, 2, 1, Once("C8 A5 00 02 03 02 55 AA")},
        {"AV CREATEK4, video, output 10", MatrixAV, 50, 1, 5, 10, 1,
         Once("FE EF 00 00 00 01 03 81 00 05 00 00 00 00 00 00 AB")},
        {"AV CREATEK4, video, output 17", MatrixAV, 50, 1, 5, 17, 1,
         Once("FE EF 00 00 00 01 03 82 05 00 00 00 00 00 00 00 AB")},
        {"AV CREATEK4, audio", MatrixAV, 50, 2, 5, 8, 1, Once("FE EF 00 00 00 01 02 80 00 00 00 00 00 00 00 05 AB")},
        {"AV CREATEK4, video and audio", MatrixAV, 50, 0, 5, 1, 1,
         Once("FE EF 00 00 00 01 03 80 05 00 00 00 00 00 00 00 AB")},
        {"VGA CREATEK4, video", MatrixVGA, 36, 1, 5, 10, 1, Once("FE EF 00 00 00 01 04 81 00 05 00 00 00 00 00 00 AB")},
        {"VGA CREATEK4, video and audio", MatrixVGA, 36, 0, 5, 10, 2,
         Once("FE EF 00 00 00 02 04 81 00 05 00 00 00 00 00 00 AB")},
        {"VGA CREATEK4, audio", MatrixVGA, 36, 2, 5, 10, 1, Once("FE EF 00 00 00 01 02 81 00 05 00 00 00 00 00 00 AB")},
        {"SMTH9, output 9", MatrixDVI, 54, 1, 5, 9, 1, Once("F0 0F 03 09 00 81 05 00 00 00 00 00 00 00")},
        {"SMTH9, output 1024", MatrixDVI, 54, 1, 5, 1024, 1, Once("F0 0F 03 09 00 FF 00 00 00 00 00 00 00 05")},
        {"AB8TO4, input 8 output 12: output frame, input frame of 9, one delay", MatrixAV, 3, 1, 8, 12, 1,
         "L1: FE 01 02 13 FF\nL1: FE 09 11 FF\nsleep 100\n"},
        {"AB8TO4, input 9: the input frame of 10", MatrixAV, 3, 1, 9, 12, 1,
         "L1: FE 01 02 13 FF\nL1: FE 01 00 11 FF\nsleep 100\n"},
        {"AB8TO4, input 99 and output 5", MatrixAV, 3, 1, 99, 5, 1, "L1: FE 05 13 FF\nL1: FE 01 00 00 11 FF\nsleep 100\n"},
        {"AB8TO4, input 998 and output 99", MatrixAV, 3, 1, 998, 99, 1,
         "L1: FE 09 09 13 FF\nL1: FE 09 09 09 11 FF\nsleep 100\n"},
        {"Panasonic, input 7 output 3", MatrixAV, 88, 1, 7, 3, 1,
         "L1: \"\\x02CMD:H03MS\\x03\"\nsleep 100\nL1: \"\\x02CMD:H03CS007\\x03\"\nsleep 100\n"},
        {"Panasonic, input 120 output 45", MatrixAV, 88, 1, 120, 45, 1,
         "L1: \"\\x02CMD:H45MS\\x03\"\nsleep 100\nL1: \"\\x02CMD:H45CS120\\x03\"\nsleep 100\n"},
        // Numbers a frame cannot carry: nothing.
        {"LIGUO16X16 output 257", MatrixAV, 26, 1, 3, 257, 1, ""},
        {"TC8800 address 256", MatrixAV, 27, 1, 3, 2, 256, ""},
        {"PGVAS2406, audio, address 255", MatrixAV, 46, 2, 3, 2, 255, ""},
        {"SMTH5 input 0", MatrixAV, 87, 1, 0, 2, 1, ""},
        {"FE input 144", MatrixAV, 105, 1, 144, 2, 1, ""},
        {"CUSTOM output 160", MatrixAV, 111, 1, 3, 160, 1, ""},
        {"CUSTOM address 128", MatrixAV, 111, 1, 3, 2, 128, ""},
        {"YUJIN output 256", MatrixVGA, 92, 1, 3, 256, 1, ""},
        {"YD4x4 input 17", MatrixDVI, 18, 1, 17, 3, 1, ""},
        {"YD4x4 output 17", MatrixDVI, 18, 1, 2, 17, 1, ""},
        {"SMTH9 output 1025", MatrixDVI, 54, 1, 5, 1025, 1, ""},
        {"CREATEK4 input 256", MatrixAV, 50, 1, 256, 2, 1, ""},
        {"AB8TO4 output 100", MatrixAV, 3, 1, 8, 100, 1, ""},
        {"AB8TO4 input 999", MatrixAV, 3, 1, 999, 1, 1, ""},
        {"Panasonic output 100", MatrixAV, 88, 1, 7, 100, 1, ""},
        {"Panasonic input 1000", MatrixAV, 88, 1, 1000, 3, 1, ""},
    };
    // SCOPED_TRACE names the failing row, because every row runs inside this single test.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the whole state so that nothing an earlier row wrote carries over into this row.
        core::App() = core::AppState();
        // Writes the company into the state as well as passing it to Command, so any lookup
        // through the state sees the code under test.
        core::App().Matrix[c.type].Company = c.code;
        // Switch type is stored as a byte; the rows use only 0, 1 and 2.
        core::App().MatrixSwitchType = uint8_t(c.switchType);
        EXPECT_EQ(Command(c.type, c.code, c.input, c.output, c.address), c.expected);
    }
}

// Checks the bytes behind the quoted-text transcript lines: steps 0 and 2 are the two frames, and
// steps 1 and 3 are the delays the transcript prints after each frame.
TEST_F(PlainFrames, PanasonicBytes) {
    core::App().Matrix[MatrixAV].Company = 88;
    const matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), MatrixAV, 88, 1, core::SrcAV);
    const matrix::Transcript steps = *matrix::MatrixSwitchCommand(ctx, 7, 3);
    // Asserts rather than expects, so that indexing step 2 below cannot run past the end when the
    // count is wrong.
    ASSERT_EQ(steps.Steps().size(), 4u);
    EXPECT_EQ(matrix::HexBytes(steps.Steps()[0].bytes).toStdString(), "02 43 4D 44 3A 48 30 33 4D 53 03");
    EXPECT_EQ(matrix::HexBytes(steps.Steps()[2].bytes).toStdString(), "02 43 4D 44 3A 48 30 33 43 53 30 30 37 03");
}

// Each entry gives a matrix type, company codes and two link numbers. The live cases agree with
// reading these as the link used with MatrixUseComOnly and the link used with the type's own flag:
// SMTH5 (2, 1) lands on L2 and L1, and YUJIN (3, 3) lands on L3 with its VGA flag.
TEST_F(PlainFrames, Links) {
    ExpectLinks({
        {MatrixAV, {3, 26, 27, 46, 50, 88, 105, 111}, 2, 2},
        {MatrixAV, {87}, 2, 1},
        {MatrixVGA, {19, 36, 70, 97}, 2, 3},
        {MatrixVGA, {92}, 3, 3},
        {MatrixDVI, {5, 8, 14, 18, 40, 54}, 2, 4},
    });
}

// A live case: setup writes into a freshly reset state, request describes the wall switch, and
// expected starts with "map" lines, which name the entries set to the input, followed by the
// frames and delays.
struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

TEST_F(PlainFrames, LiveSwitch) {
    const LiveCase cases[] = {
        {"SMTH9: a second screen on an output already switched sends nothing",
         [](core::AppState& s) {
             // The last matrix field is the delay the plan prints: 30 here gives sleep 30. Screens
             // 0 and 1 share output 9, so map covers all three screens but only outputs 9 and 10
             // get frames.
             s.Matrix[MatrixDVI] = {54, 0, 1, 16, 30};
             Wire(MatrixDVI, {9, 9, 10});
         },
         WholeWall(core::SrcDVI, 5, 1, 1, 3),
         "map DVI[0..2] = 5\n"
         "L1: F0 0F 03 09 00 81 05 00 00 00 00 00 00 00\nsleep 30\n"
         "L1: F0 0F 03 09 00 81 00 05 00 00 00 00 00 00\nsleep 30\n"},
        {"AB8TO4 on a 2 x 2 wall with a duplicate and an unwired screen: one delay per output",
         [](core::AppState& s) {
             // Wire 0 leaves screen 1 out of the map and out of the frames, and the second 12 adds
             // nothing. Each distinct output gets its output frame, its input frame, and then a
             // single delay.
             s.Matrix[MatrixAV] = {3, 0, 1, 16, 100};
             Wire(MatrixAV, {12, 0, 12, 3});
         },
         WholeWall(core::SrcAV, 8, 1, 2, 2),
         "map AV[0] = 8\nmap AV[2..3] = 8\n"
         "L1: FE 01 02 13 FF\nL1: FE 09 11 FF\nsleep 100\n"
         "L1: FE 03 13 FF\nL1: FE 09 11 FF\nsleep 100\n"},
        {"AB8TO4: a screen on output 100 gets nothing and keeps its entry",
         [](core::AppState& s) {
             // Output 100 is past AB8TO4's two digits, so screen 0 gets neither a frame nor a map
             // line, and only AV[1] changes.
             s.Matrix[MatrixAV] = {3, 0, 1, 16, 100};
             Wire(MatrixAV, {100, 3});
         },
         WholeWall(core::SrcAV, 8, 1, 1, 2), "map AV[1] = 8\nL1: FE 03 13 FF\nL1: FE 09 11 FF\nsleep 100\n"},
        {"Panasonic on a 3 x 1 wall",
         [](core::AppState& s) {
             // Outputs 3, 10 and 3 give two distinct outputs; each Panasonic frame is followed by
             // its own 50 ms delay, so there are four delays.
             s.Matrix[MatrixAV] = {88, 0, 1, 16, 50};
             Wire(MatrixAV, {3, 10, 3});
         },
         WholeWall(core::SrcAV, 7, 1, 3, 1),
         "map AV[0..2] = 7\n"
         "L1: \"\\x02CMD:H03MS\\x03\"\nsleep 50\nL1: \"\\x02CMD:H03CS007\\x03\"\nsleep 50\n"
         "L1: \"\\x02CMD:H10MS\\x03\"\nsleep 50\nL1: \"\\x02CMD:H10CS007\\x03\"\nsleep 50\n"},
        {"SMTH5 with only the AV flag stays on link 1",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {87, 0, 1, 16, 100};
             // Only the AV flag is set; SMTH5's links entry (2, 1) keeps it on L1.
             s.Links.AVMatrixUseComOnly = 1;
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 1), "map AV[0] = 3\nL1: BB 00 02 01\nsleep 100\n"},
        {"SMTH5 with MatrixUseComOnly goes to link 2",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {87, 0, 1, 16, 100};
             // MatrixUseComOnly moves the same frame to link 2.
             s.Links.MatrixUseComOnly = 1;
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 1), "map AV[0] = 3\nL2: BB 00 02 01\nsleep 100\n"},
        {"YUJIN with the VGA flag goes to link 3",
         [](core::AppState& s) {
             s.Matrix[MatrixVGA] = {92, 0, 1, 16, 20};
             // The delay of 20 from the matrix settings replaces the 100.
             s.Links.VGAMatrixUseComOnly = 1;
             Wire(MatrixVGA, {2});
         },
         WholeWall(core::SrcVGA, 3, 1, 1, 1), "map VGA[0] = 3\nL3: FD 05 02 03 55\nsleep 20\n"},
        {"ATYC switches the DVI matrix on the DVI link",
         [](core::AppState& s) {
             // An HDMI source switches the DVI matrix: only DVI[0] is mapped, and the AV wire to
             // output 5 gets no frame.
             s.Matrix[MatrixDVI] = {8, 0, 1, 16, 30};
             s.Links.DVIMatrixUseComOnly = 1;
             Wire(MatrixDVI, {2});
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcHDMI, 3, 1, 1, 1), "map DVI[0] = 3\nL4: FF AA 05 02 01 3C\nsleep 30\n"},
        {"model 9, CUSTOM takes the source list: AV1 is entry 4s",
         [](core::AppState& s) {
             // With BoardSel 9 and Col 2, each screen owns four wire entries, and AV1 is entry 4s.
             // Screen 0 reads entry 0 (output 15) and screen 1 reads entry 4 (output 16), which
             // gives FE 7E and FD 70 as in the CUSTOM rows above.
             s.Matrix[MatrixAV] = {111, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {15, 1, 1, 1, 16, 1, 1, 1});
         },
         Model9(WholeWall(core::SrcAV, 3, 1, 1, 2), 1, core::SrcAV4),
         "map AV[0] = 3\nmap AV[4] = 3\nL1: FE 7E 03 81\nsleep 100\nL1: FD 70 03 81\nsleep 100\n"},
        {"model 9, FE keeps one entry per screen",
         [](core::AppState& s) {
             // FE uses one wire entry per screen even on model 9, so outputs 4 and 5 come from
             // entries 0 and 1, and input 3 gives 73.
             s.Matrix[MatrixAV] = {105, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {4, 5});
         },
         Model9(WholeWall(core::SrcAV, 3, 1, 1, 2), 2, core::SrcAV2),
         "map AV[0..1] = 3\nL1: FE 73 04 80\nsleep 100\nL1: FE 73 05 80\nsleep 100\n"},
    };
    // Same reset-then-compare loop as above, with the case's setup run on the fresh state before
    // planning.
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

}  // namespace
