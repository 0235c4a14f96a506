/*
 * Checks the seven-byte FF 07 frames of this family's members, one frame per distinct wired output
 * of a switch. A frame carries the call's address or a member's fixed byte, the input and output
 * each less one, and a last byte that makes all seven bytes add up to zero modulo 256, e.g. FF +
 * 07 + 05 + 02 + 01 + 02 + F0 = 512. The tests run every member under every link-flag combination,
 * trace live edge cases, sweep many values for the zero sum and build one command directly.
 */
#include "matrix/protocols/Ff07Frame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"
#include "matrix/protocols/FrameBytes.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class Ff07Frames : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 7, 3 and an unwired one, call
// address 5: one frame per output, each followed by the type's delay.
TEST_F(Ff07Frames, Members) {
    // CH001 ignores the call's address 5 and sends a fixed byte per type, 03 for VGA, 01 for DVI
    // and 00 for AV; ODIN sends the address itself.
    ExpectMembers({
        {"ODIN", MatrixVGA, 48, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 07 05 02 01 02 F0\n"
         "sleep 30\n"
         "L1: FF 07 05 02 01 06 EC\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"ODIN", MatrixDVI, 10, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: FF 07 05 02 01 02 F0\n"
         "sleep 40\n"
         "L1: FF 07 05 02 01 06 EC\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
        {"CH001", MatrixVGA, 34, 0, 5, 2, {3, 7, 3, 0},
         "map VGA[0..2] = 2\n"
         "L1: FF 07 03 02 01 02 F2\n"
         "sleep 30\n"
         "L1: FF 07 03 02 01 06 EE\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"CH001", MatrixDVI, 7, 0, 5, 2, {3, 7, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: FF 07 01 02 01 02 F4\n"
         "sleep 40\n"
         "L1: FF 07 01 02 01 06 F0\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
        {"CH001", MatrixAV, 47, 0, 5, 2, {3, 7, 3, 0},
         "map AV[0..2] = 2\n"
         "L1: FF 07 00 02 01 02 F5\n"
         "sleep 20\n"
         "L1: FF 07 00 02 01 06 F1\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
    });
}

TEST_F(Ff07Frames, LiveSwitchTranscripts) {
    ExpectLive({
        {"VGA ODIN, address 1, input 1, output 2",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 48);
             Wire(MatrixVGA, {2});
         },
         WholeWall(core::SrcVGA, 1, 1, 1, 1),
         "map VGA[0] = 1\nL1: FF 07 01 02 00 01 F6\nsleep 100\n"},
        {"no switch type: the same frame for every switch type",
         [](core::AppState& s) {
             // Switch type 2 yields the same bytes as the default switch type in the case above.
             Use(s, MatrixVGA, 48, 2);
             Wire(MatrixVGA, {2});
         },
         WholeWall(core::SrcVGA, 1, 1, 1, 1),
         "map VGA[0] = 1\nL1: FF 07 01 02 00 01 F6\nsleep 100\n"},
        {"DVI CH001 keeps its fixed address; duplicates on a 2 x 2 wall",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 7);
             Wire(MatrixDVI, {4, 4, 0, 1});
         },
         WholeWall(core::SrcHDMI, 3, 77, 2, 2),
         "map DVI[0..1] = 3\nmap DVI[3] = 3\n"
         "L1: FF 07 01 02 02 03 F2\nsleep 100\n"
         "L1: FF 07 01 02 02 00 F5\nsleep 100\n"},
        {"input and output 256 fit (FF); 257 is skipped",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 48);
             // Input and output 256 become FF after the minus one, while output 257 on screen 0
             // drops only that screen; address 200 goes out as C8.
             Wire(MatrixVGA, {257, 256});
         },
         WholeWall(core::SrcVGA, 256, 200, 1, 2),
         "map VGA[1] = 256\nL1: FF 07 C8 02 FF FF 32\nsleep 100\n"},
        {"input 0 does not fit: nothing at all",
         [](core::AppState& s) {
             // Input 0 has no minus-one value, so the whole switch, map included, is dropped.
             Use(s, MatrixAV, 47);
             Wire(MatrixAV, {1});
         },
         WholeWall(core::SrcAV, 0, 1, 1, 1), ""},
        {"ODIN with an address above 255: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 10);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 2, 256, 1, 1), ""},
    });
}

TEST_F(Ff07Frames, EveryFrameAddsUpToZero) {
    for (int type : {MatrixAV, MatrixVGA, MatrixDVI}) {
        for (int code : {7, 10, 34, 47, 48}) {
            // Codes that aren't members of a type are skipped; for members the head is
            // dereferenced unchecked, so the test relies on every combination below building one.
            const matrix::Ff07Member* m = matrix::FindFf07Member(type, code);
            if (!m) continue;
            matrix::CommandContext ctx;
            for (int address : {0, 1, 99, 255})
                for (int input : {1, 2, 100, 256})
                    for (int output : {1, 17, 128, 256}) {
                        ctx.address = address;
                        const QByteArray frame = matrix::Ff07Frame(*matrix::Ff07HeadOf(*m, ctx, input), output);
                        // ASSERT stops the test at the first frame of the wrong length, before its
                        // sum is read.
                        ASSERT_EQ(frame.size(), 7);
                        EXPECT_EQ(matrix::SumOf(frame, 0, 6), 0) << type << " " << code << " " << address << " "
                                                                  << input << " " << output;
                    }
        }
    }
}

TEST_F(Ff07Frames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // ODIN on DVI with 45 ms as the closing delay; the DVI common-link flag sends it on link 4.
    core::App().Matrix[MatrixDVI] = {10, 0, 1, 16, 45};  // ODIN
    core::App().Links.DVIMatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixDVI, 1, 1, 2), "L4: FF 07 01 02 00 01 F6\nsleep 45\n");
    // Output 0 can't take the minus one, so the built command is empty.
    EXPECT_EQ(Command(MatrixDVI, 1, 1, 0), "");
}

}  // namespace
