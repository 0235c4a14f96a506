/*
 * Checks the length-prefixed batch frame shared by many members. A single frame carries every
 * distinct wired output as a pair of output minus one and an input byte. The pairs follow a head
 * of start byte, address, 01, a length and a mode byte, and the frame ends in a check byte. The
 * length is 2 plus twice the pair count, and a frame holds at most the member's framePairs: 20 for
 * Ostrel and 126 in the Wembra cases. Longer runs split into several frames, each followed by the
 * delay. The check is the low byte of the sum of every byte before it, or 00 for RL-B, AITE and
 * Tolvar.
 */
#include "matrix/protocols/LenBatchFrame.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class LenBatchFrames : public MatrixTest {};

// "00 01 01 01 ...": the pairs (output - 1, input byte) of outputs from..to.
std::string PairRun(int from, int to, int inputByte) {
    QString out;
    for (int o = from; o <= to; ++o) {
        if (!out.isEmpty()) out += ' ';
        out += QString::asprintf("%02X %02X", (o - 1) & 0xFF, inputByte);
    }
    return out.toStdString();
}

// Every member: input 5 to screens wired to 3, 7, 3 and an unwired one, video
// and audio; one frame with the outputs 3 and 7, then the type's delay.
TEST_F(LenBatchFrames, Members) {
    // Outputs 3, 7, 3 give the pairs 02 and 06 once each, so LEN is 2 + 2*2 = 06, and Mirel's VGA
    // check is 96+01+01+06+A3+02+04+06+04 = 0x151, sent as 51. XZ001 starts with BA, and Norvik
    // carries input 05 itself instead of 04.
    ExpectMembers({
        {"Mirel", MatrixVGA, 57, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A3 02 04 06 04 51\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"P-VGA", MatrixVGA, 95, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A3 02 04 06 04 51\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"P-RGB", MatrixVGA, 96, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A3 02 04 06 04 51\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"Wembra", MatrixVGA, 2, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A3 02 04 06 04 51\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"XZ001", MatrixVGA, 58, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: BA 01 01 06 A3 02 04 06 04 75\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"RL-B", MatrixVGA, 81, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 04 06 04 00\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"Ostrel", MatrixVGA, 42, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 04 06 04 4E\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"Norvik", MatrixVGA, 18, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 05 06 05 50\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"AITE", MatrixVGA, 7, 0, 1, 5, {3, 7, 3, 0},
         "map VGA[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 04 06 04 00\n"
         "sleep 30\n",
         GeneralLinks(MatrixVGA)},
        {"Mirel", MatrixAV, 74, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: 96 01 01 06 A4 02 04 06 04 52\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"Wembra", MatrixAV, 2, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: 96 01 01 06 A4 02 04 06 04 52\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"XZ001", MatrixAV, 75, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: BA 01 01 06 A4 02 04 06 04 76\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"RL-B", MatrixAV, 96, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 04 06 04 00\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"Ostrel", MatrixAV, 55, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: 96 01 01 06 A0 02 04 06 04 4E\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"Norvik", MatrixAV, 25, 0, 1, 5, {3, 7, 3, 0},
         "map AV[0..2] = 5\n"
         "L1: 96 01 01 06 A4 02 05 06 05 54\n"
         "sleep 20\n",
         GeneralLinks(MatrixAV)},
        {"Wembra", MatrixDVI, 2, 0, 1, 5, {3, 7, 3, 0},
         "map DVI[0..2] = 5\n"
         "L1: 96 01 01 06 A5 02 04 06 04 53\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
        {"Tolvar", MatrixDVI, 26, 0, 1, 5, {3, 7, 3, 0},
         "map DVI[0..2] = 5\n"
         "L1: 96 01 01 06 A2 02 04 06 04 00\n"
         "sleep 40\n",
         GeneralLinks(MatrixDVI)},
    });
}

// The single-output command always has LEN 04 and one pair. Each row gives three switch types for
// address 1, input 5 and output 3, and only the mode byte and the check change with them.
TEST_F(LenBatchFrames, ModeByteBySwitchTypeInTheOneOutputCommand) {
    ExpectFramesBySwitchType({
        {MatrixVGA, 57, {"96 01 01 04 A3 02 04 45", "96 01 01 04 A0 02 04 42", "96 01 01 04 A2 02 04 44"}},  // Mirel
        {MatrixVGA, 95, {"96 01 01 04 A3 02 04 45", "96 01 01 04 A0 02 04 42", "96 01 01 04 A2 02 04 44"}},  // P-VGA
        {MatrixVGA, 96, {"96 01 01 04 A3 02 04 45", "96 01 01 04 A0 02 04 42", "96 01 01 04 A2 02 04 44"}},  // P-RGB
        {MatrixVGA, 2, {"96 01 01 04 A3 02 04 45", "96 01 01 04 A0 02 04 42", "96 01 01 04 A2 02 04 44"}},  // Wembra
        {MatrixVGA, 58, {"BA 01 01 04 A3 02 04 69", "BA 01 01 04 A0 02 04 66", "BA 01 01 04 A2 02 04 68"}},  // XZ001
        {MatrixVGA, 81, {"96 01 01 04 A0 02 04 00", "96 01 01 04 A0 02 04 00", "96 01 01 04 A2 02 04 00"}},  // RL-B
        {MatrixVGA, 42, {"96 01 01 04 A0 02 04 42", "96 01 01 04 A0 02 04 42", "96 01 01 04 A0 02 04 42"}},  // Ostrel
        {MatrixVGA, 18, {"96 01 01 04 A0 02 05 43", "96 01 01 04 A0 02 05 43", "96 01 01 04 A0 02 05 43"}},  // Norvik
        {MatrixVGA, 7, {"96 01 01 04 A0 02 04 00", "96 01 01 04 A0 02 04 00", "96 01 01 04 A0 02 04 00"}},  // AITE
        {MatrixAV, 74, {"96 01 01 04 A4 02 04 46", "96 01 01 04 A1 02 04 43", "96 01 01 04 A2 02 04 44"}},  // Mirel
        {MatrixAV, 2, {"96 01 01 04 A4 02 04 46", "96 01 01 04 A1 02 04 43", "96 01 01 04 A2 02 04 44"}},  // Wembra
        {MatrixAV, 75, {"BA 01 01 04 A4 02 04 6A", "BA 01 01 04 A1 02 04 67", "BA 01 01 04 A2 02 04 68"}},  // XZ001
        {MatrixAV, 96, {"96 01 01 04 A0 02 04 00", "96 01 01 04 A1 02 04 00", "96 01 01 04 A2 02 04 00"}},  // RL-B
        {MatrixAV, 55, {"96 01 01 04 A0 02 04 42", "96 01 01 04 A0 02 04 42", "96 01 01 04 A0 02 04 42"}},  // Ostrel
        {MatrixAV, 25, {"96 01 01 04 A4 02 05 47", "96 01 01 04 A4 02 05 47", "96 01 01 04 A4 02 05 47"}},  // Norvik
        {MatrixDVI, 2, {"96 01 01 04 A5 02 04 47", "96 01 01 04 A0 02 04 42", "96 01 01 04 A1 02 04 43"}},  // Wembra
        {MatrixDVI, 26, {"96 01 01 04 A2 02 04 00", "96 01 01 04 A0 02 04 00", "96 01 01 04 A1 02 04 00"}},  // Tolvar
    }, 1, 5, 3);
}

TEST_F(LenBatchFrames, LiveSwitchTranscripts) {
    ExpectLive({
        {"VGA Mirel: two outputs in one frame",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 57, 0);
             // Outputs 3 and 4 with input 2 give the pairs 02 01 and 03 01, so the check is 0x148,
             // sent as 48.
             Wire(MatrixVGA, {3, 4});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 2),
         "map VGA[0..1] = 2\n"
         "L1: 96 01 01 06 A3 02 01 03 01 48\n"
         "sleep 100\n"},
        {"a part of a 3 x 3 wall with duplicate and unwired screens",
         [](core::AppState& s) {
             Use(s, MatrixAV, 2, 1);
             // With rows of three, the selection covers screens 4, 5, 7 and 8, wired to 7,
             // unwired, 7 and 5. The pairs are therefore 06 and 04, with input 3 as 02 and address
             // 02.
             Wire(MatrixAV, {1, 2, 3, 4, 7, 0, 9, 7, 5});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV2, 3, 2, 3, 3);
             r.selection = Rect(1, 1, 2, 2);
             return r;
         }(),
         "map AV[4] = 3\n"
         "map AV[7..8] = 3\n"
         "L1: 96 02 01 06 A1 06 02 04 02 4E\n"
         "sleep 100\n"},
        {"no selected screen wired: no frame, but the delay once",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // The selected screens are unwired, so no frame is built, yet Wembra still waits
             // once; Ostrel, below, does not.
             Wire(MatrixVGA, {0, 0, 5});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcVGA, 2, 1, 1, 3);
             r.selection = Rect(0, 0, 0, 1);
             return r;
         }(),
         "sleep 100\n"},
        {"Ostrel with no wired screen: nothing, not even the delay",
         [](core::AppState& s) { Use(s, MatrixVGA, 42, 0); },
         WholeWall(core::SrcVGA, 2, 1, 2, 2), ""},
        {"Ostrel, 21 outputs on a 3 x 7 wall: 20 pairs (LEN 2A), then one",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 42, 0);
             // The 21 distinct outputs exceed Ostrel's 20 pairs. The first frame carries outputs 1
             // to 20 with LEN 2A, and the second carries output 21 as byte 14.
             WireOneToOne(MatrixVGA, 21);
         },
         WholeWall(core::SrcVGA, 2, 1, 3, 7),
         "map VGA[0..20] = 2\n"
         "L1: 96 01 01 2A A0 " + PairRun(1, 20, 0x01) + " 34\n"
         "sleep 100\n"
         "L1: 96 01 01 04 A0 14 01 51\n"
         "sleep 100\n"},
        {"Ostrel, exactly 20 outputs on a 4 x 5 wall: one frame",
         [](core::AppState& s) {
             Use(s, MatrixAV, 55, 2);
             // Twenty outputs exactly fill one frame, so there is no second frame or wait.
             WireOneToOne(MatrixAV, 20);
         },
         WholeWall(core::SrcAV, 2, 1, 4, 5),
         "map AV[0..19] = 2\n"
         "L1: 96 01 01 2A A0 " + PairRun(1, 20, 0x01) + " 34\n"
         "sleep 100\n"},
        {"Ostrel, 41 outputs and duplicates on a 5 x 9 wall: 20, 20, 1",
         [](core::AppState& s) {
             Use(s, MatrixAV, 55, 0);
             WireOneToOne(MatrixAV, 41);
             // The third argument places the list starting at entry 41. Screens 41, 43 and 44
             // repeat outputs 3, 41 and 7, and screen 42 is unwired, so the 41 distinct outputs
             // split into 20, 20 and 1; the last frame is output 41, byte 28.
             Wire(MatrixAV, {3, 0, 41, 7}, 41);
         },
         WholeWall(core::SrcAV, 2, 1, 5, 9),
         "map AV[0..41] = 2\n"
         "map AV[43..44] = 2\n"
         "L1: 96 01 01 2A A0 " + PairRun(1, 20, 0x01) + " 34\n"
         "sleep 100\n"
         "L1: 96 01 01 2A A0 " + PairRun(21, 40, 0x01) + " C4\n"
         "sleep 100\n"
         "L1: 96 01 01 04 A0 28 01 65\n"
         "sleep 100\n"},
        {"130 outputs on a 10 x 13 wall: frames of 126 (LEN FE) and 4, never a wrapped length",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // 126 pairs give LEN 2 + 252 = FE, and a 127th pair would need 256, which does not
             // fit in a byte. The remaining outputs 127-130 (bytes 7E-81) therefore go into a
             // second frame with LEN 0A.
             WireOneToOne(MatrixVGA, 130);
         },
         WholeWall(core::SrcVGA, 2, 1, 10, 13),
         "map VGA[0..129] = 2\n"
         "L1: 96 01 01 FE A3 " + PairRun(1, 126, 0x01) + " 7A\n"
         "sleep 100\n"
         "L1: 96 01 01 0A A3 7E 01 7F 01 80 01 81 01 47\n"
         "sleep 100\n"},
        {"exactly 126 outputs: one frame",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // 126 outputs fill the frame to LEN FE, and no second frame follows.
             WireOneToOne(MatrixVGA, 126);
         },
         WholeWall(core::SrcVGA, 2, 1, 9, 14),
         "map VGA[0..125] = 2\n"
         "L1: 96 01 01 FE A3 " + PairRun(1, 126, 0x01) + " 7A\n"
         "sleep 100\n"},
        {"a sum of 96: VGA Mirel keeps it",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 57, 0);
             // Output 88 with input 1 sums to 0x196, so the check is 96, the same value as the
             // start byte; VGA Mirel sends it unchanged.
             Wire(MatrixVGA, {88});
         },
         WholeWall(core::SrcVGA, 1, 1, 1, 1),
         "map VGA[0] = 1\nL1: 96 01 01 04 A3 57 00 96\nsleep 100\n"},
        {"a sum of 96: AV Mirel sends 6A",
         [](core::AppState& s) {
             Use(s, MatrixAV, 74, 0);
             // AV Mirel replaces a check of 96 with 6A.
             Wire(MatrixAV, {87});
         },
         WholeWall(core::SrcAV, 1, 1, 1, 1),
         "map AV[0] = 1\nL1: 96 01 01 04 A4 56 00 6A\nsleep 100\n"},
        {"a sum of 96: VGA Norvik sends 6A",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 18, 0);
             // Norvik's input byte is 01 for input 1, and its check of 96 also becomes 6A.
             Wire(MatrixVGA, {90});
         },
         WholeWall(core::SrcVGA, 1, 1, 1, 1),
         "map VGA[0] = 1\nL1: 96 01 01 04 A0 59 01 6A\nsleep 100\n"},
        {"outputs 256 and input 256 still fit (FF); output 300 is left out",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // Output 256 and input 256 each become FF, while output 300 drops out of both the map
             // and the frame.
             Wire(MatrixVGA, {300, 256});
         },
         WholeWall(core::SrcVGA, 256, 1, 1, 2),
         "map VGA[1] = 256\nL1: 96 01 01 04 A3 FF FF 3D\nsleep 100\n"},
        {"only outputs that do not fit: no frame, the delay once",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // No output fits, so no frame is built, but the delay is still taken once.
             Wire(MatrixVGA, {300});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 1),
         "sleep 100\n"},
        {"an input that does not fit: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 2, 0);
             // Input 257 cancels the whole switch, including the map lines.
             Wire(MatrixVGA, {3});
         },
         WholeWall(core::SrcVGA, 257, 1, 1, 1), ""},
        {"Norvik carries input 255 itself; 256 does not fit",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 18, 0);
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 255, 1, 1, 1),
         "map VGA[0] = 255\nL1: 96 01 01 04 A0 00 FF 3B\nsleep 100\n"},
        {"Norvik input 256: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixVGA, 18, 0);
             // Norvik carries the input itself, so its limit is 255 rather than 256.
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 256, 1, 1, 1), ""},
        {"an address that does not fit: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 2, 0);
             // Address 256 does not fit in a byte and cancels the switch.
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 2, 256, 1, 1), ""},
        {"model 9, AV3 from the source list: entries 4s + 2",
         [](core::AppState& s) {
             Use(s, MatrixAV, 2, 0);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             // On board 9, AV3 at list index 3 reads wiring entry 4s + 2 for screen s. That gives
             // entries 2 and 6, outputs 13 and 43 and bytes 0C and 2A, with input 4 as 03.
             Wire(MatrixAV, {11, 12, 13, 14, 41, 42, 43, 44});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV3, 4, 1, 2, 1);
             r.sourceListIndex = 3;
             return r;
         }(),
         "map AV[2] = 4\nmap AV[6] = 4\nL1: 96 01 01 06 A4 0C 03 2A 03 7E\nsleep 100\n"},
        {"model 9, the quad source with sub-signal NULL: nothing, not even the delay",
         [](core::AppState& s) {
             Use(s, MatrixAV, 74, 0);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {11, 12, 13, 14});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV5, 4, 1, 1, 1);
             r.sourceListIndex = 5;
             r.selectedSource = core::SrcAV5;
             // With sub-signal 0 at list index 5, nothing is sent, not even the wait.
             r.subSignalIndex = 0;
             return r;
         }(),
         ""},
        {"model 9, DVI Tolvar with the stored source DVI2: entries 2s + 1",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 26, 1);
             s.BoardSel = 9;
             s.Setting.Col = 3;
             Wire(MatrixDVI, {61, 62});
             // The second list starts at entry 6. The entries read are 1 and 7, which give outputs
             // 62 and 92 and bytes 3D and 5B; Tolvar's check stays 00.
             Wire(MatrixDVI, {91, 92}, 6);
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcHDMI, 4, 1, 2, 1);
             r.selectedSource = core::SrcHDMI;
             return r;
         }(),
         "map DVI[1] = 4\nmap DVI[7] = 4\nL1: 96 01 01 06 A0 3D 03 5B 03 00\nsleep 100\n"},
    });
}

TEST_F(LenBatchFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // Here the last value, 250, is the wait after the command.
    core::App().Matrix[MatrixVGA] = {7, 0, 1, 16, 250};  // AITE
    core::App().Links.VGAMatrixUseComOnly = 1;
    // The call's address 3 goes into the frame, output 9 becomes 08 and input 4 becomes 03.
    EXPECT_EQ(Command(MatrixVGA, 3, 4, 9), "L3: 96 03 01 04 A0 08 03 00\nsleep 250\n");
    EXPECT_EQ(Command(MatrixVGA, 3, 4, 257), "") << "output not carried";
    EXPECT_EQ(Command(MatrixVGA, 3, 0, 9), "") << "input not carried";
    // Each value must fit in a byte after its offset, so output 257, input 0 and address -1 all
    // give an empty command.
    EXPECT_EQ(Command(MatrixVGA, -1, 4, 9), "") << "address not carried";
}

TEST(LenBatchFrameBuilder, LengthAndCheck) {
    // The Ostrel AV entry is found by type and code, and its framePairs caps a frame at 20 pairs;
    // code 57 is not a member for AV.
    const matrix::LenBatchMember* ostrel = matrix::FindLenBatchMember(MatrixAV, 55);
    ASSERT_NE(ostrel, nullptr);
    EXPECT_EQ(ostrel->framePairs, 20);
    EXPECT_EQ(matrix::FindLenBatchMember(MatrixAV, 57), nullptr);
    matrix::LenBatchHead head;
    head.address = 1;
    head.mode = 0xA3;
    // Two pairs give LEN 06, and the check is 96+01+01+06+A3+02+01+03+01 = 0x148, sent as 48.
    EXPECT_EQ(matrix::HexBytes(matrix::LenBatchFrame(head, {{2, 1}, {3, 1}})).toStdString(),
              "96 01 01 06 A3 02 01 03 01 48");
    head.check = matrix::LenBatchCheck::Zero;
    // With the Zero check and no pairs, the frame keeps LEN 02 and ends in 00.
    EXPECT_EQ(matrix::HexBytes(matrix::LenBatchFrame(head, {})).toStdString(), "96 01 01 02 A3 00");
}

}  // namespace
