/*
 * Checks the crosspoint table member (LKV344, DVI code 3), whose frames come from a lookup rather
 * than a numeric encoding. Each output and input pair in 1..4 maps to a two-character code. The
 * frame is the byte 61, that code as text and a zero byte, sent three times before one delay. A
 * pair outside the table gives no frame: a bad output skips only that output, while a bad input
 * stops the whole switch.
 */
#include "matrix/protocols/CrosspointTableCommand.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixDVI;

class CrosspointTableCommand : public MatrixTest {};

// LKV344: input 2 to screens wired to 3, 1, 3 and an unwired one: each
// output's frame three times, then the DVI delay once.
TEST_F(CrosspointTableCommand, Member) {
    ExpectMembers({
        {"LKV344", MatrixDVI, 3, 1, 5, 2, {3, 1, 3, 0},
         "map DVI[0..2] = 2\n"
         "L1: 61 30 36 00\nL1: 61 30 36 00\nL1: 61 30 36 00\nsleep 40\n"
         "L1: 61 31 44 00\nL1: 61 31 44 00\nL1: 61 31 44 00\nsleep 40\n",
         GeneralLinks(MatrixDVI)},
    });
}

TEST_F(CrosspointTableCommand, LiveSwitchTranscripts) {
    ExpectLive({
        {"input 4 to output 4",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 3);
             Wire(MatrixDVI, {4});
         },
         WholeWall(core::SrcDVI, 4, 1, 1, 1),
         "map DVI[0] = 4\nL1: 61 35 31 00\nL1: 61 35 31 00\nL1: 61 35 31 00\nsleep 100\n"},
        {"input 1 to outputs 1 and 2",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 3);
             Wire(MatrixDVI, {1, 2});
         },
         WholeWall(core::SrcHDMI, 1, 1, 2, 1),
         "map DVI[0..1] = 1\n"
         "L1: 61 30 39 00\nL1: 61 30 39 00\nL1: 61 30 39 00\nsleep 100\n"
         "L1: 61 31 37 00\nL1: 61 31 37 00\nL1: 61 31 37 00\nsleep 100\n"},
        {"a 2 x 3 wall: duplicates once, an output outside the table sends nothing",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 3);
             // Screens 0, 2 and 4 share output 2, screen 1's output 5 is outside the table, and
             // screen 3 is unwired. So the map covers 0, 2, 4 and 5, and frames go to output 2
             // (code 59) and output 4 (code 0F).
             Wire(MatrixDVI, {2, 5, 2,
                              0, 2, 4});
         },
         WholeWall(core::SrcDVI, 3, 1, 2, 3),
         "map DVI[0] = 3\nmap DVI[2] = 3\nmap DVI[4..5] = 3\n"
         "L1: 61 35 39 00\nL1: 61 35 39 00\nL1: 61 35 39 00\nsleep 100\n"
         "L1: 61 30 46 00\nL1: 61 30 46 00\nL1: 61 30 46 00\nsleep 100\n"},
        {"an input outside the table: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 3);
             Wire(MatrixDVI, {1, 2});
         },
         WholeWall(core::SrcDVI, 5, 1, 1, 2), ""},
    });
}

TEST(CrosspointTable, EveryCode) {
    const char* table[4][4] = {
        {"09", "1D", "1F", "0D"},
        {"17", "12", "59", "08"},
        {"5E", "06", "05", "03"},
        {"18", "44", "0F", "51"},
    };
    // Rows are indexed by output minus 1 and columns by input minus 1. Output 3 with input 2 gives
    // 06, so its frame is 61 30 36 00, the code's characters as ASCII.
    for (int o = 1; o <= 4; ++o)
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(matrix::CrosspointCode(o, i).value_or("none"), QByteArray(table[o - 1][i - 1])) << o << " " << i;
            EXPECT_EQ(matrix::CrosspointTableFrame(o, i), "a" + QByteArray(table[o - 1][i - 1]) + QByteArray(1, '\0'));
        }
    // Zero, negative and values above 4 on either side give no code and an empty frame.
    for (auto [o, i] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 5}, {-1, 2}}) {
        EXPECT_FALSE(matrix::CrosspointCode(o, i)) << o << " " << i;
        EXPECT_TRUE(matrix::CrosspointTableFrame(o, i).isEmpty());
    }
}

TEST_F(CrosspointTableCommand, OneOutputCommandAsTheLiveSwitchSendsIt) {
    core::App().Matrix[MatrixDVI] = {3, 0, 1, 4, 70};
    // With the DVI flag set, every send goes to link 4, and the last field, 70, is the sleep after
    // the third send.
    core::App().Links.DVIMatrixUseComOnly = 1;
    EXPECT_EQ(Command(MatrixDVI, 1, 2, 3), "L4: 61 30 36 00\nL4: 61 30 36 00\nL4: 61 30 36 00\nsleep 70\n");
    EXPECT_EQ(Command(MatrixDVI, 1, 2, 5), "");
    EXPECT_EQ(Command(MatrixDVI, 1, 5, 2), "");
}

}  // namespace
