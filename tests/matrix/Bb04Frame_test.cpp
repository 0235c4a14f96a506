/*
 * Checks the seven-byte frame, shown in hex as BB 04, an address byte, an op byte, the input, the
 * output and 55. Each distinct output gets one frame followed by the type's wait, and unwired
 * screens stay out of the map. The tests show which members take the call's address and which take
 * the stored DVI address, and how the op byte follows the switch type. An input, output or stored
 * DVI address above 255 drops that frame or the whole switch.
 */
#include "matrix/protocols/Bb04Frame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class Bb04Frames : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 7, 3 and an unwired one, video
// and audio, call address 5, stored address 9: one frame per output, each
// followed by the type's delay.
TEST_F(Bb04Frames, Members) {
    // Wiring 3, 7, 3, 0 maps screens 0 to 2 and sends outputs 3 and 7 once each. The VGA and AV
    // members carry the call address 05, while DVI 53 carries the stored 09. Waits are 30 for VGA,
    // 20 for AV and 40 for DVI. VGA 41 and 55 expect {3, 3} in place of GeneralLinks(MatrixVGA).
    ExpectMembers({
        {"MINGKONG", MatrixVGA, 16, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: BB 04 05 02 02 03 55\n"
         "sleep 30\n"
         "L1: BB 04 05 02 02 07 55\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA), 9},
        {"HaoCheng", MatrixVGA, 85, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: BB 04 05 02 02 03 55\n"
         "sleep 30\n"
         "L1: BB 04 05 02 02 07 55\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA), 9},
        {"HVSM", MatrixVGA, 41, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: BB 04 05 01 02 03 55\n"
         "sleep 30\n"
         "L1: BB 04 05 01 02 07 55\n"
         "sleep 30\n",
         {3, 3}, 9},
        {"HXD2", MatrixVGA, 55, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: BB 04 05 01 02 03 55\n"
         "sleep 30\n"
         "L1: BB 04 05 01 02 07 55\n"
         "sleep 30\n",
         {3, 3}, 9},
        {"MINGKONG", MatrixAV, 21, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: BB 04 05 01 02 03 55\n"
         "sleep 20\n"
         "L1: BB 04 05 01 02 07 55\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV), 9},
        {"HVSM", MatrixAV, 54, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: BB 04 05 01 02 03 55\n"
         "sleep 20\n"
         "L1: BB 04 05 01 02 07 55\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV), 9},
        {"HVSM", MatrixDVI, 53, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: BB 04 09 02 02 03 55\n"
         "sleep 40\n"
         "L1: BB 04 09 02 02 07 55\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI), 9},
    });
}

TEST_F(Bb04Frames, OpByteBySwitchType) {
    // Address 1, input 2, output 7 and stored address 9, where the 09 shows only in the DVI
    // frames. Op bytes for switch types 0, 1 and 2 are: VGA 16 and 85 always 02, AV 21 always 01,
    // VGA 41, VGA 55 and AV 54 give 01, 02, 03, and DVI 53 gives 02, 03, 01.
    ExpectFramesBySwitchType({
        {MatrixVGA, 16, {"BB 04 01 02 02 07 55", "BB 04 01 02 02 07 55", "BB 04 01 02 02 07 55"}},  // MINGKONG
        {MatrixVGA, 85, {"BB 04 01 02 02 07 55", "BB 04 01 02 02 07 55", "BB 04 01 02 02 07 55"}},  // HaoCheng
        {MatrixVGA, 41, {"BB 04 01 01 02 07 55", "BB 04 01 02 02 07 55", "BB 04 01 03 02 07 55"}},  // HVSM
        {MatrixVGA, 55, {"BB 04 01 01 02 07 55", "BB 04 01 02 02 07 55", "BB 04 01 03 02 07 55"}},  // HXD2
        {MatrixAV, 21, {"BB 04 01 01 02 07 55", "BB 04 01 01 02 07 55", "BB 04 01 01 02 07 55"}},  // MINGKONG
        {MatrixAV, 54, {"BB 04 01 01 02 07 55", "BB 04 01 02 02 07 55", "BB 04 01 03 02 07 55"}},  // HVSM
        {MatrixDVI, 53, {"BB 04 09 02 02 07 55", "BB 04 09 03 02 07 55", "BB 04 09 01 02 07 55"}},  // HVSM
    }, 1, 2, 7, 9);
}

TEST_F(Bb04Frames, LiveSwitchTranscripts) {
    ExpectLive({
        {"AV HVSM, address 3, audio, input 10, output 4",
         [](core::AppState& s) {
             // Switch type 2 gives op 03 for AV 54, and input 10 shows as 0A.
             Use(s, MatrixAV, 54, 2);
             Wire(MatrixAV, {4});
         },
         WholeWall(core::SrcAV4, 10, 3, 1, 1),
         "map AV[0] = 10\nL1: BB 04 03 03 0A 04 55\nsleep 100\n"},
        {"DVI HVSM: two screens on the same output send one frame, with the stored DVI_ID",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 53, 1);
             // ID 6 fills the address byte although the call gives address 1. The two screens on
             // output 8 share one frame.
             s.Matrix[MatrixDVI].ID = 6;
             Wire(MatrixDVI, {8, 8});
         },
         WholeWall(core::SrcDVI, 2, 1, 2, 1),
         "map DVI[0..1] = 2\nL1: BB 04 06 03 02 08 55\nsleep 100\n"},
        {"VGA MINGKONG: seven bytes ending in 55; a 2 x 2 wall with an unwired screen",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 16, 0);
             // Screen 1 of this 2 x 2 wall is unwired, so the map is VGA[0] and VGA[2..3], and
             // output 1 goes out once.
             Wire(MatrixVGA, {1, 0, 2, 1});
         },
         WholeWall(core::SrcRGB, 3, 1, 2, 2),
         "map VGA[0] = 3\nmap VGA[2..3] = 3\n"
         "L1: BB 04 01 02 03 01 55\nsleep 100\n"
         "L1: BB 04 01 02 03 02 55\nsleep 100\n"},
        {"an output above 255 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixAV, 21, 1);
             // Output 300 does not fit a byte, so screen 0 is neither mapped nor sent while screen
             // 1 still switches.
             Wire(MatrixAV, {300, 2});
         },
         WholeWall(core::SrcAV, 2, 1, 1, 2),
         "map AV[1] = 2\nL1: BB 04 01 01 02 02 55\nsleep 100\n"},
        {"an input above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 21, 1);
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 300, 1, 1, 1), ""},
        {"a stored DVI_ID above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 53, 1);
             // 256 does not fit the address byte, so the whole switch is dropped.
             s.Matrix[MatrixDVI].ID = 256;
             Wire(MatrixDVI, {2});
         },
         WholeWall(core::SrcDVI, 2, 1, 1, 1), ""},
    });
}

TEST_F(Bb04Frames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    core::App().Matrix[MatrixVGA] = {41, 0, 1, 16, 60};  // HVSM
    core::App().Links.VGAMatrixUseComOnly = 1;
    // With the VGA flag set the frame goes on link 3. Address 04 comes from the call, while the op
    // 02 and the 60 wait come from the stored settings.
    EXPECT_EQ(Command(MatrixVGA, 4, 2, 3), "L3: BB 04 04 02 02 03 55\nsleep 60\n");
    // Output -1 cannot be a byte, so nothing is sent.
    EXPECT_EQ(Command(MatrixVGA, 4, 2, -1), "");
}

}  // namespace
