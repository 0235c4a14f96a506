/*
 * Checks the F8-led frames that this family's members send for a matrix switch by comparing whole
 * transcripts: map lines for the wired screens, then one send per distinct output, each with its
 * pause. Members runs one switch per member on a one-row wall and repeats it under every link-flag
 * combination. LiveSwitchTranscripts sets up shared state per case and covers ranges, duplicates,
 * unwired screens and the model 9 sources. The last test builds a single output command directly.
 */
#include "matrix/protocols/F8SumFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixVGA;

// Empty fixture; the shared setup comes from MatrixTest.
class F8SumFrames : public MatrixTest {};

// Every member: input 40 to screens wired to 3, 7, 3 and an unwired one,
// address 5: one frame per output (ADT and XTA002 after a pre-frame and
// 100 ms), each followed by the type's delay.
TEST_F(F8SumFrames, Members) {
    // In the nine-byte forms, the byte before the closing FF is the low byte of the sum of the
    // bytes between F8 and it, e.g. 28 + 00 + 81 + 03 + 00 + 00 = AC for input 40 to output 3.
    // LWAD2 drops the FF and carries the address 05 before its sum, so 28 + 81 + 03 + 05 = B1.
    // Output 3 is wired twice but sent once, and the unwired fourth screen gets neither a map
    // entry nor a frame.
    ExpectMembers({
        {"REA", MatrixVGA, 73, 1, 5, 40, {3, 7, 3, 0},
         "map VGA[0..2] = 40\n"
         "L1: F8 01 01 07 02 04 07\n"
         "sleep 30\n"
         "L1: F8 01 01 07 06 04 0B\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"REA", MatrixAV, 83, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 01 01 07 02 04 07\n"
         "sleep 20\n"
         "L1: F8 01 01 07 06 04 0B\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"ADT", MatrixAV, 8, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 00 00 80 03 00 00 83 FF\n"
         "sleep 100\n"
         "L1: F8 28 00 81 03 00 00 AC FF\n"
         "sleep 20\n"
         "L1: F8 00 00 80 07 00 00 87 FF\n"
         "sleep 100\n"
         "L1: F8 28 00 81 07 00 00 B0 FF\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"XTA002", MatrixAV, 107, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 00 00 80 03 00 00 83 FF\n"
         "sleep 100\n"
         "L1: F8 28 00 81 03 00 00 AC FF\n"
         "sleep 20\n"
         "L1: F8 00 00 80 07 00 00 87 FF\n"
         "sleep 100\n"
         "L1: F8 28 00 81 07 00 00 B0 FF\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"YM001", MatrixAV, 12, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 28 00 81 03 00 00 AC FF\n"
         "sleep 20\n"
         "L1: F8 28 00 81 07 00 00 B0 FF\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"LWAD", MatrixAV, 30, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 28 00 81 03 00 00 AC FF\n"
         "sleep 20\n"
         "L1: F8 28 00 81 07 00 00 B0 FF\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"LWAD2", MatrixAV, 109, 1, 5, 40, {3, 7, 3, 0},
         "map AV[0..2] = 40\n"
         "L1: F8 28 00 81 03 00 05 B1\n"
         "sleep 20\n"
         "L1: F8 28 00 81 07 00 05 B5\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
    });
}

TEST_F(F8SumFrames, LiveSwitchTranscripts) {
    // Each case resets AppState before its setup, and where no DelayTime is set the frames close
    // with 100 ms.
    ExpectLive({
        {"VGA REA, address 1, input 40, output 5",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 73);
             Wire(MatrixVGA, {5});
         },
         WholeWall(core::SrcVGA, 40, 1, 1, 1),
         "map VGA[0] = 40\nL1: F8 01 01 07 04 00 05\nsleep 100\n"},
        {"REA with input 7: the map records 7, the frames carry 06",
         [](core::AppState& s) {
             Use(s, MatrixAV, 83);
             // Output 2 appears twice, so only outputs 2 and 5 are sent, in order of first
             // appearance, while the map still records all three screens.
             Wire(MatrixAV, {2, 5, 2});
         },
         WholeWall(core::SrcAV, 7, 1, 1, 3),
         "map AV[0..2] = 7\n"
         "L1: F8 01 00 06 01 00 00\nsleep 100\n"
         "L1: F8 01 00 06 04 00 03\nsleep 100\n"},
        {"REA, the largest input and address that fit",
         [](core::AppState& s) {
             Use(s, MatrixAV, 83);
             Wire(MatrixAV, {1});
         },
         WholeWall(core::SrcAV, 8192, 256, 1, 1),
         "map AV[0] = 8192\nL1: F8 01 FF 1F 00 FF 16\nsleep 100\n"},
        {"REA with address 0 (address - 1 does not fit): nothing at all",
         [](core::AppState& s) {
             // Address 0 produces neither a map line nor a frame: the whole switch is dropped, not
             // just the send.
             Use(s, MatrixVGA, 73);
             Wire(MatrixVGA, {5});
         },
         WholeWall(core::SrcVGA, 40, 0, 1, 1), ""},
        {"AV ADT, input 2, output 3: pre-frame, 100 ms, frame, delay",
         [](core::AppState& s) {
             Use(s, MatrixAV, 8);
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 1),
         "map AV[0] = 2\n"
         "L1: F8 00 00 80 03 00 00 83 FF\nsleep 100\n"
         "L1: F8 02 00 81 03 00 00 86 FF\nsleep 100\n"},
        {"XTA002 on a 2 x 2 wall with a duplicate and an unwired screen",
         [](core::AppState& s) {
             Use(s, MatrixAV, 107);
             // Only the delay after the main frame takes DelayTime (250); the pause after each
             // pre-frame stays 100 ms.
             s.Matrix[MatrixAV].DelayTime = 250;
             // Screen 1 is unwired and output 4 repeats, so the map skips AV[1] and only outputs 4
             // and then 1 get a pre-frame and frame pair.
             Wire(MatrixAV, {4, 0, 1, 4});
         },
         WholeWall(core::SrcAV, 9, 1, 2, 2),
         "map AV[0] = 9\nmap AV[2..3] = 9\n"
         "L1: F8 00 00 80 04 00 00 84 FF\nsleep 100\nL1: F8 09 00 81 04 00 00 8E FF\nsleep 250\n"
         "L1: F8 00 00 80 01 00 00 81 FF\nsleep 100\nL1: F8 09 00 81 01 00 00 8B FF\nsleep 250\n"},
        {"AV LWAD2, address 1, input 2, output 3",
         [](core::AppState& s) {
             Use(s, MatrixAV, 109);
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 1),
         "map AV[0] = 2\nL1: F8 02 00 81 03 00 01 87\nsleep 100\n"},
        {"LWAD2 sends the input low byte first",
         [](core::AppState& s) {
             Use(s, MatrixAV, 109);
             Wire(MatrixAV, {4});
         },
         WholeWall(core::SrcAV, 300, 2, 1, 1),
         "map AV[0] = 300\nL1: F8 2C 01 81 04 00 02 B4\nsleep 100\n"},
        {"model 9, LWAD with the stored source AV2: entries 4s + 1",
         [](core::AppState& s) {
             Use(s, MatrixAV, 30);
             // With BoardSel 9 each screen has four map entries and source AV2 takes entry 4s + 1:
             // with two columns that is AV[1] and AV[5], wired to 12 (0C) and 22 (16).
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {11, 12, 13, 14, 21, 22, 23, 24});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV2, 6, 1, 1, 2);
             r.selectedSource = core::SrcAV2;
             return r;
         }(),
         "map AV[1] = 6\nmap AV[5] = 6\n"
         "L1: F8 06 00 81 0C 00 00 93 FF\nsleep 100\n"
         "L1: F8 06 00 81 16 00 00 9D FF\nsleep 100\n"},
        {"model 9, LWAD2 with the quad source and sub-signal NULL: nothing",
         [](core::AppState& s) {
             Use(s, MatrixAV, 109);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {11, 12, 13, 14});
         },
         [] {
             // The quad source AV5 produces an empty transcript, so not even the map is recorded.
             matrix::SwitchRequest r = WholeWall(core::SrcAV5, 6, 1, 1, 1);
             r.selectedSource = core::SrcAV5;
             return r;
         }(),
         ""},
        {"9-byte form: an output above 255 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixAV, 12);
             // Output 256 doesn't fit the nine-byte form: its screen gets no map entry and no
             // frame, while output 3 on screen 1 still goes out.
             Wire(MatrixAV, {256, 3});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 2),
         "map AV[1] = 2\nL1: F8 02 00 81 03 00 00 86 FF\nsleep 100\n"},
        {"9-byte form: an input above 255, nothing at all",
         [](core::AppState& s) {
             // An input above 255 drops the whole switch, unlike an oversized output, which drops
             // only its own screen.
             Use(s, MatrixAV, 12);
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 256, 1, 1, 1), ""},
    });
}

TEST_F(F8SumFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // ADT chosen for AV, with 40 ms as the delay that closes the command, as the expected text
    // shows.
    core::App().Matrix[MatrixAV] = {8, 0, 1, 16, 40};  // ADT
    // With MatrixUseComOnly set, the command goes out on link 2.
    core::App().Links.MatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixAV, 1, 2, 3),
              "L2: F8 00 00 80 03 00 00 83 FF\nsleep 100\nL2: F8 02 00 81 03 00 00 86 FF\nsleep 40\n");
    // An empty string, not "not built", means the command was built with no steps for the
    // out-of-range output or input.
    EXPECT_EQ(Command(MatrixAV, 1, 2, 256), "");
    EXPECT_EQ(Command(MatrixAV, 1, 256, 3), "");
}

}  // namespace
