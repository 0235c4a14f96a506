/*
 * Checks the frame builder for MVIIBR and PROV, which share a fixed eight-byte frame that starts
 * with 96 or BA. Each test sets up the app state through MatrixTest and the shared helpers, then
 * compares the printed transcript. The transcript holds "map" lines for the screens that take the
 * input, "L<link>:" lines with the frame bytes, and "sleep" lines for the waits. A frame carries
 * the address, the output minus one and the input minus one. For PROV the last byte is the low
 * byte of the sum of the seven bytes before it; for MVIIBR it stays 00.
 */
#include "matrix/protocols/Fixed96BaFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

class Fixed96BaFrames : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 7, 3 and an unwired one, video
// and audio, call address 5, stored address 9: one frame per output, each
// followed by the type's delay.
TEST_F(Fixed96BaFrames, Members) {
    // Output 3 is wired twice but sent once, output 7 becomes byte 06 and input 2 becomes 01.
    // MVIIBR frames carry the call address 05 for AV and the stored 9 for its other types, while
    // PROV carries 05 for every type. Worked PROV AV check: BA+05+01+04+A4+02+01 = 0x16B, so the
    // last byte is 6B.
    ExpectMembers({
        {"MVIIBR", MatrixAV, 40, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: 96 05 01 04 A1 02 01 00\n"
         "sleep 20\n"
         "L1: 96 05 01 04 A1 06 01 00\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV), 9},
        {"MVIIBR", MatrixVGA, 30, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: 96 09 01 04 A1 02 01 00\n"
         "sleep 30\n"
         "L1: 96 09 01 04 A1 06 01 00\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA), 9},
        {"MVIIBR", MatrixDVI, 6, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: 96 09 01 04 A0 02 01 00\n"
         "sleep 40\n"
         "L1: 96 09 01 04 A0 06 01 00\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI), 9},
        {"MVIIBR", MatrixYUV, 2, 0, 5, 2, {3, 7, 3, 0},
         "map YUV[0..2] = 2\n"
         "L1: 96 09 01 04 A1 02 01 00\n"
         "sleep 50\n"
         "L1: 96 09 01 04 A1 06 01 00\n"
         "sleep 50\n",
         GeneralLinks(MatrixYUV), 9},
        {"PROV", MatrixAV, 61, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: BA 05 01 04 A4 02 01 6B\n"
         "sleep 20\n"
         "L1: BA 05 01 04 A4 06 01 6F\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV), 9},
        {"PROV", MatrixVGA, 47, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: BA 05 01 04 A0 02 01 67\n"
         "sleep 30\n"
         "L1: BA 05 01 04 A0 06 01 6B\n"
         "sleep 30\n",
         {3, 3}, 9},
        {"PROV", MatrixDVI, 9, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: BA 05 01 04 AF 02 01 76\n"
         "sleep 40\n"
         "L1: BA 05 01 04 AF 06 01 7A\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI), 9},
    });
}

// Each row gives the frame for three switch types, using address 5, input 2, output 3 and stored
// address 9. Only the mode byte changes, and PROV's check moves with it: for AV, A4 gives 6B and
// A1 gives 68.
TEST_F(Fixed96BaFrames, ModeByteBySwitchType) {
    ExpectFramesBySwitchType({
        {MatrixAV, 40, {"96 05 01 04 A1 02 01 00", "96 05 01 04 A1 02 01 00", "96 05 01 04 A1 02 01 00"}},  // MVIIBR
        {MatrixVGA, 30, {"96 09 01 04 A1 02 01 00", "96 09 01 04 A1 02 01 00", "96 09 01 04 A1 02 01 00"}},  // MVIIBR
        {MatrixDVI, 6, {"96 09 01 04 A0 02 01 00", "96 09 01 04 A0 02 01 00", "96 09 01 04 A1 02 01 00"}},  // MVIIBR
        {MatrixYUV, 2, {"96 09 01 04 A1 02 01 00", "96 09 01 04 A1 02 01 00", "96 09 01 04 A1 02 01 00"}},  // MVIIBR
        {MatrixAV, 61, {"BA 05 01 04 A4 02 01 6B", "BA 05 01 04 A1 02 01 68", "BA 05 01 04 A2 02 01 69"}},  // PROV
        {MatrixVGA, 47, {"BA 05 01 04 A0 02 01 67", "BA 05 01 04 A0 02 01 67", "BA 05 01 04 A3 02 01 6A"}},  // PROV
        {MatrixDVI, 9, {"BA 05 01 04 AF 02 01 76", "BA 05 01 04 A5 02 01 6C", "BA 05 01 04 A6 02 01 6D"}},  // PROV
    }, 5, 2, 3, 9);
}

// Each case's lambda chooses the member, the address and the wiring before the request runs, and
// these transcripts wait 100 after every frame.
TEST_F(Fixed96BaFrames, LiveSwitchTranscripts) {
    ExpectLive({
        {"AV PROV, address 1, video, input 2, output 3",
         [](core::AppState& s) {
             Use(s, MatrixAV, 61, 1);
             // Output 3 becomes byte 02 and input 2 becomes 01, so the check is
             // BA+01+01+04+A1+02+01 = 0x164, sent as 64.
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 1),
         "map AV[0] = 2\nL1: BA 01 01 04 A1 02 01 64\nsleep 100\n"},
        {"VGA MVIIBR carries the stored VGA_ID, whatever address the caller passes",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 30, 1);
             // The frame below carries 07 from this ID even though the request passes address 200.
             s.Matrix[MatrixVGA].ID = 7;
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcRGB, 4, 200, 1, 1),
         "map VGA[0] = 4\nL1: 96 07 01 04 A1 00 03 00\nsleep 100\n"},
        {"a block of a 2 x 3 wall: duplicates once, unwired skipped",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 9, 2);
             // With rows of three, the selection covers screens 1, 2, 4 and 5. Screen 2 is
             // unwired, and output 6 on screens 1 and 4 is sent once, so two frames go out, for
             // outputs 6 and 8.
             Wire(MatrixDVI, {5, 6, 0,
                              0, 6, 8});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcHDMI, 3, 2, 2, 3);
             r.selection = Rect(0, 1, 1, 2);
             return r;
         }(),
         "map DVI[1] = 3\nmap DVI[4..5] = 3\n"
         "L1: BA 02 01 04 A6 05 02 6E\nsleep 100\n"
         "L1: BA 02 01 04 A6 07 02 70\nsleep 100\n"},
        {"no wired screen: nothing",
         [](core::AppState& s) { Use(s, MatrixYUV, 2, 1); },
         WholeWall(core::SrcYPbPr, 3, 1, 2, 2), ""},
        {"model 9: one entry per screen",
         [](core::AppState& s) {
             Use(s, MatrixAV, 40, 1);
             // With board 9 and source list index 3, each screen still takes one wiring entry, so
             // outputs 5 and 6 give bytes 04 and 05.
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {5, 6, 7, 8});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV3, 2, 1, 1, 2);
             r.sourceListIndex = 3;
             r.selectedSource = core::SrcAV3;
             return r;
         }(),
         "map AV[0..1] = 2\n"
         "L1: 96 01 01 04 A1 04 01 00\nsleep 100\n"
         "L1: 96 01 01 04 A1 05 01 00\nsleep 100\n"},
        {"an output above 256 is skipped; 256 is FF",
         [](core::AppState& s) {
             Use(s, MatrixAV, 61, 1);
             // Output 257 is dropped from both the map and the frames, while 256 becomes FF; its
             // check is 0x261 cut to one byte, 61.
             Wire(MatrixAV, {257, 256});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 2),
         "map AV[1] = 2\nL1: BA 01 01 04 A1 FF 01 61\nsleep 100\n"},
        {"an input that does not fit: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 61, 1);
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 257, 1, 1, 1), ""},
        {"a stored address that does not fit: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 6, 1);
             // 300 does not fit in one byte, so the whole switch sends nothing, not even the map
             // lines.
             s.Matrix[MatrixDVI].ID = 300;
             Wire(MatrixDVI, {3});
         },
         WholeWall(core::SrcDVI, 2, 1, 1, 1), ""},
    });
}

TEST_F(Fixed96BaFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // The third value, 4, is the address the frame carries in place of the call's 1, and the last
    // value, 70, is the wait after it. With the com-only flag set, the command names link 5.
    core::App().Matrix[MatrixYUV] = {2, 0, 4, 16, 70};
    core::App().Links.YUVMatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixYUV, 1, 2, 3), "L5: 96 04 01 04 A1 02 01 00\nsleep 70\n");
    // An output or an input of 0 yields no command and no wait.
    EXPECT_EQ(Command(MatrixYUV, 1, 2, 0), "");
    EXPECT_EQ(Command(MatrixYUV, 1, 0, 3), "");
}

}  // namespace
