/*
 * Checks the E0 frame of the SFLAG members on AV, VGA and DVI. Each distinct output gets one
 * frame, with the output in the third byte and the input in the twelfth. The second byte depends
 * on the matrix type: E9 for AV, F9 for VGA and D9 for DVI. No byte carries an address or switch
 * type. Cases cover model-9 source-list entries, a sub-signal of a quad source, and numbers above
 * 255.
 */
#include "matrix/protocols/E0FfFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class E0FfFrames : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 7, 3 and an unwired one: one
// frame per output, each followed by the type's delay.
TEST_F(E0FfFrames, Members) {
    ExpectMembers({
        {"SFLAG", MatrixAV, 68, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: E0 E9 03 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 20\n"
         "L1: E0 E9 07 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"SFLAG", MatrixVGA, 50, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: E0 F9 03 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 30\n"
         "L1: E0 F9 07 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 30\n",
         {3, 3}},
        {"SFLAG", MatrixDVI, 11, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: E0 D9 03 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 40\n"
         "L1: E0 D9 07 FF FF FF FF FF FF FF FF 02 01 A1\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
    });
}

TEST_F(E0FfFrames, LiveSwitchTranscripts) {
    ExpectLive({
        {"DVI SFLAG, input 3, output 5; no address, no switch type",
         [](core::AppState& s) {
             // The request's address 99 leaves the frame unchanged, since no byte carries it.
             Use(s, MatrixDVI, 11, 0);
             Wire(MatrixDVI, {5});
         },
         WholeWall(core::SrcDVI, 3, 99, 1, 1),
         "map DVI[0] = 3\nL1: E0 D9 05 FF FF FF FF FF FF FF FF 03 01 A1\nsleep 100\n"},
        {"model 9, AV SFLAG, AV4 from the source list: entries 4s + 3",
         [](core::AppState& s) {
             Use(s, MatrixAV, 68);
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // Model 9 with source-list index 4 reads entry 4s + 3 for screen s: entry 3 for
             // screen 0 and entry 7 for screen 1. Both are wired to 14 (0E), so both screens get
             // map lines but one frame is sent.
             Wire(MatrixAV, {11, 12, 13, 14, 21, 22, 23, 14});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV4, 9, 1, 1, 2);
             r.sourceListIndex = 4;
             return r;
         }(),
         "map AV[3] = 9\nmap AV[7] = 9\nL1: E0 E9 0E FF FF FF FF FF FF FF FF 09 01 A1\nsleep 100\n"},
        {"model 9, the quad source with sub-signal AV1: entries 4s",
         [](core::AppState& s) {
             Use(s, MatrixAV, 68);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {11, 12, 13, 14});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV5, 9, 1, 1, 1);
             r.sourceListIndex = 5;
             // Sub-signal 1 of the quad source reads entry 4s, so screen 0 takes entry 0, output
             // 11 (0B).
             r.subSignalIndex = 1;
             return r;
         }(),
         "map AV[0] = 9\nL1: E0 E9 0B FF FF FF FF FF FF FF FF 09 01 A1\nsleep 100\n"},
        {"an output above 255 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 50);
             // Screen 0's output 256 is skipped without a map line, while input and output 255
             // still fit as FF.
             Wire(MatrixVGA, {256, 255});
         },
         WholeWall(core::SrcVGA, 255, 1, 1, 2),
         "map VGA[1] = 255\nL1: E0 F9 FF FF FF FF FF FF FF FF FF FF 01 A1\nsleep 100\n"},
        {"an input above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 50);
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 256, 1, 1, 1), ""},
    });
}

TEST_F(E0FfFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    core::App().Matrix[MatrixVGA] = {50, 0, 1, 16, 35};
    // With MatrixUseComOnly the VGA member sends on link 3, and the last field, 35, is the sleep.
    core::App().Links.MatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixVGA, 1, 3, 5), "L3: E0 F9 05 FF FF FF FF FF FF FF FF 03 01 A1\nsleep 35\n");
    EXPECT_EQ(Command(MatrixVGA, 1, 3, 256), "");
}

}  // namespace
