/*
 * Checks the two binary XOR frame members on the AV matrix, SYYT (code 48) and PEARMAIN (code 86).
 * It covers transcripts for a shared wiring, live switches planned from wall wiring, and the
 * one-output command. Each case compares transcript text, and an empty string means nothing is
 * sent because a number does not fit its byte.
 */
#include "matrix/protocols/BinaryXorFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;

class BinaryXorFrames : public MatrixTest {};

// Both members: input 123 to screens wired to 3, 7, 3 and an unwired one,
// address 5: one frame per output, each followed by the AV delay.
TEST_F(BinaryXorFrames, Members) {
    // In each SYYT frame the byte before FE FE FE is the XOR of every byte before it. The four FF
    // bytes cancel, and 20^05^03^7B^80 gives DD for output 3; with 07 in place of 03 it gives D9.
    ExpectMembers({
        {"SYYT", MatrixAV, 48, 1, 5, 123, {3, 7, 3, 0},
         "map AV[0..2] = 123\n"
         "L1: FF FF FF FF 00 00 20 05 00 03 7B 80 DD FE FE FE\n"
         "sleep 20\n"
         "L1: FF FF FF FF 00 00 20 05 00 07 7B 80 D9 FE FE FE\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"PEARMAIN", MatrixAV, 86, 1, 5, 123, {3, 7, 3, 0},
         "map AV[0..2] = 123\n"
         "L1: F6 05 01 03 01 17 1F\n"
         "sleep 20\n"
         "L1: F6 05 01 07 01 17 1F\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
    });
}

TEST_F(BinaryXorFrames, LiveSwitchTranscripts) {
    ExpectLive({
        {"SYYT, address 1, input 3, output 5",
         [](core::AppState& s) {
             Use(s, MatrixAV, 48);
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 1),
         "map AV[0] = 3\nL1: FF FF FF FF 00 00 20 01 00 05 03 80 A7 FE FE FE\nsleep 100\n"},
        {"SYYT, the largest numbers that fit; output 256 skipped",
         [](core::AppState& s) {
             Use(s, MatrixAV, 48);
             // Output 256 does not fit a byte, so screen 0 gets no map line and only output 255 is
             // sent.
             Wire(MatrixAV, {256, 255});
         },
         WholeWall(core::SrcAV, 255, 255, 1, 2),
         "map AV[1] = 255\nL1: FF FF FF FF 00 00 20 FF 00 FF FF 80 5F FE FE FE\nsleep 100\n"},
        {"SYYT, an input above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 48);
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 256, 1, 1, 1), ""},
        {"PEARMAIN, input 123: 01 17, then 1F; duplicates on a 2 x 2 wall",
         [](core::AppState& s) {
             Use(s, MatrixAV, 86);
             // PEARMAIN splits the input into hundreds and remainder: 123 gives 01 17 (1, 23), and
             // 25599 gives FF 63 (255, 99). 25600 would need 256 hundreds, so it sends nothing.
             // Here screens 0 and 1 share output 9, which goes out once, and screen 2 is unwired.
             Wire(MatrixAV, {9, 9, 0, 2});
         },
         WholeWall(core::SrcAV, 123, 1, 2, 2),
         "map AV[0..1] = 123\nmap AV[3] = 123\n"
         "L1: F6 01 01 09 01 17 1F\nsleep 100\n"
         "L1: F6 01 01 02 01 17 1F\nsleep 100\n"},
        {"PEARMAIN, the largest input: FF 63",
         [](core::AppState& s) {
             Use(s, MatrixAV, 86);
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 25599, 1, 1, 1),
         "map AV[0] = 25599\nL1: F6 01 01 02 FF 63 1F\nsleep 100\n"},
        {"PEARMAIN, input 25600: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 86);
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 25600, 1, 1, 1), ""},
        {"PEARMAIN, an address above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 86);
             Wire(MatrixAV, {2});
         },
         WholeWall(core::SrcAV, 2, 256, 1, 1), ""},
    });
}

TEST_F(BinaryXorFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // The last field sets the sleep that follows the frame, 15 here; output 256 yields an empty
    // transcript.
    core::App().Matrix[MatrixAV] = {86, 0, 1, 16, 15};
    EXPECT_EQ(Command(MatrixAV, 1, 123, 9), "L1: F6 01 01 09 01 17 1F\nsleep 15\n");
    EXPECT_EQ(Command(MatrixAV, 1, 123, 256), "");
}

}  // namespace
