/*
 * Checks the F2 XOR frames shared by several members on VGA, AV and DVI. Each frame is F2, then
 * the input as two bytes high first, then a member byte (2A for ZHIMIN, 22 for the others), the
 * output, the address (00 for ZHIMIN), 00, and a final XOR of the six bytes after F2. AV SISO,
 * HOKUTO2 and ACV send each frame twice, 30 ms apart, before the delay. Cases cover duplicates,
 * model-9 entries, a quad source with no sub-signal, the 255 and 65535 limits, and the prefix
 * frame.
 */
#include "matrix/protocols/F2XorFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"
#include "matrix/ProtocolCatalogue.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class F2XorFrames : public MatrixTest {};

// Every member: input 300 to screens wired to 3, 7, 3 and an unwired one,
// address 5: one frame per output (AV SISO, HOKUTO2 and ACV: twice, 30 ms
// apart), each followed by the type's delay.
TEST_F(F2XorFrames, Members) {
    // XOR worked for SISO output 3: 01^2C = 2D, then ^22 = 0F, ^03 = 0C, ^05 = 09, ^00 = 09.
    // Output 7 ends at 0D instead. ZHIMIN's 2A with address 00 gives 2D^2A^03 = 04.
    ExpectMembers({
        {"ZHIMIN", MatrixVGA, 14, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 2A 03 00 00 04\n"
         "sleep 30\n"
         "L1: F2 01 2C 2A 07 00 00 00\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"ZHIMIN", MatrixAV, 17, 1, 5, 300, {3, 7, 3, 0},
         "map AV[0..2] = 300\n"
         "L1: F2 01 2C 2A 03 00 00 04\n"
         "sleep 20\n"
         "L1: F2 01 2C 2A 07 00 00 00\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"SISO", MatrixVGA, 27, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"HOKUTO", MatrixVGA, 37, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"SISO2", MatrixVGA, 53, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"ACV", MatrixVGA, 66, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"HOKUTO2", MatrixVGA, 68, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"ZX02", MatrixVGA, 80, 1, 5, 300, {3, 7, 3, 0},
         "map VGA[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"SISO", MatrixDVI, 36, 1, 5, 300, {3, 7, 3, 0},
         "map DVI[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 40\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
        {"SISO", MatrixAV, 22, 1, 5, 300, {3, 7, 3, 0},
         "map AV[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 20\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"HOKUTO2", MatrixAV, 36, 1, 5, 300, {3, 7, 3, 0},
         "map AV[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 20\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"ACV", MatrixAV, 84, 1, 5, 300, {3, 7, 3, 0},
         "map AV[0..2] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 03 05 00 09\n"
         "sleep 20\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 30\n"
         "L1: F2 01 2C 22 07 05 00 0D\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
    });
}

TEST_F(F2XorFrames, LiveSwitchTranscripts) {
    ExpectLive({
        {"VGA SISO, address 1, input 2, output 3",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 27);
             Wire(MatrixVGA, {3});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 1),
         "map VGA[0] = 2\nL1: F2 00 02 22 03 01 00 22\nsleep 100\n"},
        {"input 300 takes two bytes whatever InputMax is",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 36);
             // A small InputMax does not shrink the input field: 300 still goes as 01 2C.
             s.Matrix[MatrixDVI].InputMax = 16;
             Wire(MatrixDVI, {3});
         },
         WholeWall(core::SrcDVI, 300, 5, 1, 1),
         "map DVI[0] = 300\nL1: F2 01 2C 22 03 05 00 09\nsleep 100\n"},
        {"AV SISO, two outputs and a duplicate on a 2 x 2 wall: four frames, 30 ms within each pair",
         [](core::AppState& s) {
             Use(s, MatrixAV, 22);
             // Screen 1 is unwired and screen 3 repeats output 3. So outputs 3 and 7 each get
             // their frame twice, 30 ms apart, then the 100 ms delay.
             Wire(MatrixAV, {3, 0, 7, 3});
         },
         WholeWall(core::SrcAV, 300, 5, 2, 2),
         "map AV[0] = 300\nmap AV[2..3] = 300\n"
         "L1: F2 01 2C 22 03 05 00 09\nsleep 30\nL1: F2 01 2C 22 03 05 00 09\nsleep 100\n"
         "L1: F2 01 2C 22 07 05 00 0D\nsleep 30\nL1: F2 01 2C 22 07 05 00 0D\nsleep 100\n"},
        {"ZHIMIN carries 00 whatever the address",
         [](core::AppState& s) {
             Use(s, MatrixAV, 17);
             // Address 300 does not fit a byte, but ZHIMIN puts 00 in that place, so the frame is
             // still sent.
             Wire(MatrixAV, {3});
         },
         WholeWall(core::SrcAV, 2, 300, 1, 1),
         "map AV[0] = 2\nL1: F2 00 02 2A 03 00 00 2B\nsleep 100\n"},
        {"model 9, AV ACV, AV2 from the source list: entries 4s + 1",
         [](core::AppState& s) {
             Use(s, MatrixAV, 84);
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // Source-list index 2 reads entry 4s + 1. Screen 0 takes entry 1 (12, 0C) and screen
             // 1 entry 5 (22, 16), and the map lines name those entries, AV[1] and AV[5].
             Wire(MatrixAV, {11, 12, 13, 14, 21, 22, 23, 24});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV2, 4, 1, 1, 2);
             r.sourceListIndex = 2;
             return r;
         }(),
         "map AV[1] = 4\nmap AV[5] = 4\n"
         "L1: F2 00 04 22 0C 01 00 2B\nsleep 30\nL1: F2 00 04 22 0C 01 00 2B\nsleep 100\n"
         "L1: F2 00 04 22 16 01 00 31\nsleep 30\nL1: F2 00 04 22 16 01 00 31\nsleep 100\n"},
        {"model 9, the quad source with sub-signal NULL: nothing",
         [](core::AppState& s) {
             Use(s, MatrixAV, 36);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {11, 12, 13, 14});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV5, 4, 1, 1, 1);
             // The quad source with its sub-signal left unset selects no entry, so neither map
             // lines nor frames are planned.
             r.sourceListIndex = 5;
             return r;
         }(),
         ""},
        {"the largest numbers that fit; an output above 255 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 80);
             // At the limits, input 65535 is FF FF and address and output 255 are FF, so the XOR
             // reduces to 22. Output 256 on screen 0 is skipped without a map line.
             Wire(MatrixVGA, {256, 255});
         },
         WholeWall(core::SrcVGA, 65535, 255, 1, 2),
         "map VGA[1] = 65535\nL1: F2 FF FF 22 FF FF 00 22\nsleep 100\n"},
        {"an input above 65535: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 80);
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 65536, 1, 1, 1), ""},
        {"an address above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 80);
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 2, 256, 1, 1), ""},
    });
}

// The builder's frame for address 1, input 0 and output 0 must match MatrixPrefixFrame byte for
// byte.
TEST(F2XorFrameBuilder, ThePrefixFrameIsInputZeroOutputZeroAddressOne) {
    matrix::F2XorHead head;
    head.address = 1;
    head.input = 0;
    EXPECT_EQ(matrix::F2XorFrame(head, 0), matrix::MatrixPrefixFrame());
}

TEST_F(F2XorFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    core::App().Matrix[MatrixAV] = {84, 0, 1, 16, 90};  // ACV: twice, 30 ms apart
    // ACV with only the AV flag set sends on link 2: each frame twice, 30 ms apart, then the
    // stored 90 ms sleep.
    core::App().Links.AVMatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixAV, 1, 2, 3),
              "L2: F2 00 02 22 03 01 00 22\nsleep 30\nL2: F2 00 02 22 03 01 00 22\nsleep 90\n");
    EXPECT_EQ(Command(MatrixAV, 1, 2, 256), "");
}

}  // namespace
