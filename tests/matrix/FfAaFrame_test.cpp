/*
 * Checks the six-byte FF … AA frames of this family's members for matrix switches. Each frame
 * carries the address, an op byte, then the input and the output unchanged, e.g. address 5, op 03,
 * input 2 and output 3 give FF 05 03 02 03 AA. The op byte depends on the member and on
 * MatrixSwitchType. The tests run each member under every link-flag combination, check the op byte
 * for switch types 0 to 2 through single commands, and trace live switches for walls, model 9
 * sources, values above 255 and LW002's extra pause.
 */
#include "matrix/protocols/FfAaFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class FfAaFrames : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 7, 3 and an unwired one, video
// and audio, address 5: one frame per output, each followed by the type's
// delay (LW002: 3000 ms more after a switch of two frames).
TEST_F(FfAaFrames, Members) {
    // Screens wired to 3, 7, 3 and none send 3 and 7 once each. ZC003 sends on link 3, and DVI
    // ZC001 on link 2, both when MatrixUseComOnly is set and when only the type's own flag is,
    // unlike GeneralLinks. LW002 adds sleep 3000 after its two frames.
    ExpectMembers({
        {"ZC001", MatrixVGA, 3, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"XJ", MatrixVGA, 6, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CREATEK2", MatrixVGA, 8, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"LW001", MatrixVGA, 13, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"QJ", MatrixVGA, 59, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CK", MatrixVGA, 44, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 04 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 04 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CK1", MatrixVGA, 45, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 04 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 04 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"LW002", MatrixVGA, 20, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 04 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 04 02 07 AA\n"
         "sleep 30\n"
         "sleep 3000\n",
         GeneralLinks(MatrixVGA)},
        {"ZC003", MatrixVGA, 39, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 30\n",
         {3, 3}},
        {"NIE", MatrixVGA, 31, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 05 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 05 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CKDZ2", MatrixVGA, 65, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 04 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 04 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CKDZ", MatrixVGA, 33, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 05 09 02 03 AA\n"
         "sleep 30\n"
         "L1: FF 05 09 02 07 AA\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"ZC001", MatrixAV, 4, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 20\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"CREATEK2", MatrixAV, 10, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 20\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"LW001", MatrixAV, 15, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 20\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"CKDZ", MatrixAV, 45, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: FF 05 09 02 03 AA\n"
         "sleep 20\n"
         "L1: FF 05 09 02 07 AA\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"ZC001", MatrixDVI, 33, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: FF 05 03 02 03 AA\n"
         "sleep 40\n"
         "L1: FF 05 03 02 07 AA\n"
         "sleep 40\n",
         {2, 2}},
        {"CKDZ", MatrixDVI, 4, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: FF 05 09 02 03 AA\n"
         "sleep 40\n"
         "L1: FF 05 09 02 07 AA\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
    });
}

TEST_F(FfAaFrames, OpByteBySwitchType) {
    // With address 1, input 2 and output 7, only the third byte changes between switch types 0, 1
    // and 2. LW002 (04), ZC003 (03), NIE (05) and DVI CKDZ (09) keep one op byte for all three.
    // VGA and AV CKDZ share a name but differ at switch type 1 (04 against 03).
    ExpectFramesBySwitchType({
        {MatrixVGA, 3, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // ZC001
        {MatrixVGA, 6, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // XJ
        {MatrixVGA, 8, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // CREATEK2
        {MatrixVGA, 13, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // LW001
        {MatrixVGA, 59, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // QJ
        {MatrixVGA, 44, {"FF 01 04 02 07 AA", "FF 01 03 02 07 AA", "FF 01 02 02 07 AA"}},  // CK
        {MatrixVGA, 45, {"FF 01 04 02 07 AA", "FF 01 03 02 07 AA", "FF 01 02 02 07 AA"}},  // CK1
        {MatrixVGA, 20, {"FF 01 04 02 07 AA", "FF 01 04 02 07 AA", "FF 01 04 02 07 AA"}},  // LW002
        {MatrixVGA, 39, {"FF 01 03 02 07 AA", "FF 01 03 02 07 AA", "FF 01 03 02 07 AA"}},  // ZC003
        {MatrixVGA, 31, {"FF 01 05 02 07 AA", "FF 01 05 02 07 AA", "FF 01 05 02 07 AA"}},  // NIE
        {MatrixVGA, 65, {"FF 01 04 02 07 AA", "FF 01 04 02 07 AA", "FF 01 02 02 07 AA"}},  // CKDZ2
        {MatrixVGA, 33, {"FF 01 09 02 07 AA", "FF 01 04 02 07 AA", "FF 01 02 02 07 AA"}},  // CKDZ
        {MatrixAV, 4, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // ZC001
        {MatrixAV, 10, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // CREATEK2
        {MatrixAV, 15, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // LW001
        {MatrixAV, 45, {"FF 01 09 02 07 AA", "FF 01 03 02 07 AA", "FF 01 02 02 07 AA"}},  // CKDZ
        {MatrixDVI, 33, {"FF 01 03 02 07 AA", "FF 01 05 02 07 AA", "FF 01 04 02 07 AA"}},  // ZC001
        {MatrixDVI, 4, {"FF 01 09 02 07 AA", "FF 01 09 02 07 AA", "FF 01 09 02 07 AA"}},  // CKDZ
    }, 1, 2, 7);
}

// Sets LW002 on VGA with switch type 1, whose op byte is 04, and wires the given outputs in screen
// order.
void Lw002(core::AppState& s, std::initializer_list<int> outputs) {
    Use(s, MatrixVGA, 20, 1);
    Wire(MatrixVGA, outputs);
}

TEST_F(FfAaFrames, LiveSwitchTranscripts) {
    // LW002's 3000 ms follows the last frame's own delay when the switch sends two frames. One
    // output, four screens sharing one output, or no wired screen get no further pause.
    ExpectLive({
        {"VGA CK, address 1, video, input 2, output 7",
         [](core::AppState& s) {
             // CK with switch type 1 sends op 03, as the table above gives for CK.
             Use(s, MatrixVGA, 44, 1);
             Wire(MatrixVGA, {7});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 1),
         "map VGA[0] = 2\nL1: FF 01 03 02 07 AA\nsleep 100\n"},
        {"LW002, two outputs: two frames with their delays, then 3000 ms",
         [](core::AppState& s) { Lw002(s, {4, 9}); },
         WholeWall(core::SrcVGA, 2, 1, 1, 2),
         "map VGA[0..1] = 2\n"
         "L1: FF 01 04 02 04 AA\nsleep 100\n"
         "L1: FF 01 04 02 09 AA\nsleep 100\n"
         "sleep 3000\n"},
        {"LW002, one output: no further pause",
         [](core::AppState& s) { Lw002(s, {4}); },
         WholeWall(core::SrcVGA, 2, 1, 1, 1),
         "map VGA[0] = 2\nL1: FF 01 04 02 04 AA\nsleep 100\n"},
        {"LW002, four screens of a 2 x 2 wall sharing one output: one frame, no further pause",
         [](core::AppState& s) { Lw002(s, {4, 4, 4, 4}); },
         WholeWall(core::SrcVGA, 2, 1, 2, 2),
         "map VGA[0..3] = 2\nL1: FF 01 04 02 04 AA\nsleep 100\n"},
        {"LW002, no wired screen: nothing",
         [](core::AppState& s) { Lw002(s, {0, 0}); },
         WholeWall(core::SrcVGA, 2, 1, 1, 2), ""},
        {"a 3 x 3 wall, lower right block: duplicates once, unwired skipped",
         [](core::AppState& s) {
             // Switch type 2 gives this member op 04, and address 2 goes out as 02.
             Use(s, MatrixDVI, 33, 2);
             // Wired in row order, the lower right 2 x 2 block covers screens 4, 5, 7 and 8, wired
             // to 7, 0, 7 and 5. So the map lists DVI[4] and DVI[7..8], and output 7 is sent once,
             // before 5.
             Wire(MatrixDVI, {1, 2, 3, 4, 7, 0, 9, 7, 5});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcDVI, 3, 2, 3, 3);
             // The selection narrows the switch from the whole wall set by WholeWall to that
             // block.
             r.selection = Rect(1, 1, 2, 2);
             return r;
         }(),
         "map DVI[4] = 3\nmap DVI[7..8] = 3\n"
         "L1: FF 02 04 03 07 AA\nsleep 100\n"
         "L1: FF 02 04 03 05 AA\nsleep 100\n"},
        {"model 9, AV CKDZ, AV2 from the source list: entries 4s + 1",
         [](core::AppState& s) {
             // Here AV2 is picked through sourceListIndex 2. The map entries are still 4s + 1,
             // AV[1] and AV[5], wired to 12 (0C) and 22 (16), and CKDZ on AV with switch type 0
             // sends op 09.
             Use(s, MatrixAV, 45, 0);
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {11, 12, 13, 14, 21, 22, 23, 24});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV2, 6, 1, 1, 2);
             r.sourceListIndex = 2;
             return r;
         }(),
         "map AV[1] = 6\nmap AV[5] = 6\n"
         "L1: FF 01 09 06 0C AA\nsleep 100\n"
         "L1: FF 01 09 06 16 AA\nsleep 100\n"},
        {"model 9, the quad source with sub-signal NULL: nothing",
         [](core::AppState& s) {
             Use(s, MatrixAV, 4, 0);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {11, 12, 13, 14});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV5, 6, 1, 1, 1);
             r.sourceListIndex = 5;
             // Sub-signal index 0 with the quad source AV5 (list index 5) drops the whole switch.
             r.subSignalIndex = 0;
             return r;
         }(),
         ""},
        {"an output above 255 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 3, 1);
             // Output 256 on screen 0 is skipped while 255 still fits as FF; switch type 1 gives
             // code 3 op 05.
             Wire(MatrixVGA, {256, 255});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 2),
         "map VGA[1] = 2\nL1: FF 01 05 02 FF AA\nsleep 100\n"},
        {"an input above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 3, 1);
             // Input 256 doesn't fit its byte, so there is no map line and no frame.
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 256, 1, 1, 1), ""},
        {"an address above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 3, 1);
             // Address 256 likewise drops the whole switch.
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 2, 256, 1, 1), ""},
    });
}

TEST_F(FfAaFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // MatrixUseComOnly sends on link 2 and 80 ms closes the single frame, with no 3000 ms pause,
    // since that pause is added per switch, not per command.
    core::App().Matrix[MatrixVGA] = {20, 0, 1, 16, 80};  // LW002: the further pause belongs to the whole switch
    core::App().Links.MatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixVGA, 1, 2, 3), "L2: FF 01 04 02 03 AA\nsleep 80\n");
    // Output 256 yields a built but empty command.
    EXPECT_EQ(Command(MatrixVGA, 1, 2, 256), "");
}

}  // namespace
