/*
 * Checks the four members that drive 4 x 4 matrices with text commands. IDOT, MX0404 and EKL414H
 * send one command per distinct output; PR0404 sends one command that lists every output. IDOT and
 * MX0404 wrap the shared crosspoint code from CrosspointTableCommand, and EKL414H sends a single
 * hex digit. PR0404 sends one letter per output, followed by "@", the input and "!". The tests run
 * the live switch through the shared helpers, call the text builders directly, and check the
 * single-output command against the stored delay.
 */
#include "matrix/protocols/FourByFourCommand.h"

#include "FamilyTestSupport.h"
#include "MatrixTestSupport.h"
#include "matrix/protocols/CrosspointTableCommand.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;

class FourByFourCommands : public MatrixTest {};

// Every member: input 2 to screens wired to 3, 1, 3 and an unwired one: a
// command per output with the type's delay after each; PR0404 one command
// for all outputs and one delay.
TEST_F(FourByFourCommands, Members) {
    // For EKL414H, output 3 with input 2 is digit 4*2+1 = 9, and output 1 with input 2 is digit 1.
    // PR0404 lists outputs 3 and 1 as C and A, in the order they are first seen, and waits only
    // once.
    ExpectMembers({
        {"IDOT", MatrixDVI, 12, 1, 5, 2, {3, 1, 3, 0},
         "map DVI[0..2] = 2\nL1: \"a06\"\nsleep 40\nL1: \"a1D\"\nsleep 40\n", {2, 2}},
        {"MX0404", MatrixDVI, 37, 1, 5, 2, {3, 1, 3, 0},
         "map DVI[0..2] = 2\nL1: \"cir 06\\r\\n\"\nsleep 40\nL1: \"cir 1D\\r\\n\"\nsleep 40\n",
         GeneralLinks(MatrixDVI)},
        {"EKL414H", MatrixAV, 102, 1, 5, 2, {3, 1, 3, 0},
         "map AV[0..2] = 2\nL1: \"009\"\nsleep 20\nL1: \"001\"\nsleep 20\n", GeneralLinks(MatrixAV)},
        {"PR0404", MatrixDVI, 45, 1, 5, 2, {3, 1, 3, 0},
         "map DVI[0..2] = 2\nL1: \"CA@2!\"\nsleep 40\n", {2, 3}},
    });
}

TEST_F(FourByFourCommands, LiveSwitchTranscripts) {
    ExpectLive({
        {"IDOT, input 4, output 4",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 12);
             Wire(MatrixDVI, {4});
         },
         WholeWall(core::SrcDVI, 4, 1, 1, 1),
         "map DVI[0] = 4\nL1: \"a51\"\nsleep 100\n"},
        {"IDOT waits after an output outside the table although it sends nothing",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 12);
             // Output 5 has no crosspoint code, yet the live switch still waits after it; when 5
             // appears a second time there is no second wait.
             Wire(MatrixDVI, {5, 2, 5});
         },
         WholeWall(core::SrcDVI, 1, 1, 1, 3),
         "map DVI[0..2] = 1\nsleep 100\nL1: \"a17\"\nsleep 100\n"},
        {"IDOT with an input outside the table: a wait per new output, nothing sent",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 12);
             // Input 7 has no code, so each of the two distinct wired outputs, 1 and 2, costs a
             // wait with nothing sent, and the unwired screen costs nothing.
             Wire(MatrixDVI, {1, 2, 1, 0});
         },
         WholeWall(core::SrcDVI, 7, 1, 2, 2),
         "map DVI[0..2] = 7\nsleep 100\nsleep 100\n"},
        {"MX0404, outputs 3, 3 and 1: two commands, all three screens record",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 37);
             // Output 3 is sent once for two screens, yet both screens appear in the map.
             Wire(MatrixDVI, {3, 3, 1});
         },
         WholeWall(core::SrcDVI, 2, 1, 3, 1),
         "map DVI[0..2] = 2\nL1: \"cir 06\\r\\n\"\nsleep 100\nL1: \"cir 1D\\r\\n\"\nsleep 100\n"},
        {"MX0404, an output outside the table sends nothing",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 37);
             // Unlike IDOT, MX0404 also leaves the screen wired to 9 out of the map.
             Wire(MatrixDVI, {9, 4});
         },
         WholeWall(core::SrcDVI, 1, 1, 1, 2),
         "map DVI[1] = 1\nL1: \"cir 18\\r\\n\"\nsleep 100\n"},
        {"MX0404, an input outside the table: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 37);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 0, 1, 1, 1), ""},
        {"EKL414H, input 1 to output 1 and input 1 to output 4 on a 2 x 2 wall",
         [](core::AppState& s) {
             Use(s, MatrixAV, 102);
             // Output 1 with input 1 is digit 0, and output 4 with input 1 is digit 4*3 = 12,
             // written c; screen 1 is unwired.
             Wire(MatrixAV, {1, 0, 4, 1});
         },
         WholeWall(core::SrcAV, 1, 1, 2, 2),
         "map AV[0] = 1\nmap AV[2..3] = 1\nL1: \"000\"\nsleep 100\nL1: \"00c\"\nsleep 100\n"},
        {"EKL414H, input 4 to output 4: lower-case f",
         [](core::AppState& s) {
             Use(s, MatrixAV, 102);
             Wire(MatrixAV, {4});
         },
         WholeWall(core::SrcAV, 4, 1, 1, 1),
         "map AV[0] = 4\nL1: \"00f\"\nsleep 100\n"},
        {"EKL414H, an input outside the table: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixAV, 102);
             Wire(MatrixAV, {4});
         },
         WholeWall(core::SrcAV, 5, 1, 1, 1), ""},
        {"PR0404, input 2, outputs 1, 3, 1: one command",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 45);
             // The duplicate output 1 is listed only once, so the letters are A then C.
             Wire(MatrixDVI, {1, 3, 1});
         },
         WholeWall(core::SrcDVI, 2, 1, 1, 3),
         "map DVI[0..2] = 2\nL1: \"AC@2!\"\nsleep 100\n"},
        {"PR0404, no wired screen: the command without outputs",
         [](core::AppState& s) { Use(s, MatrixDVI, 45); },
         WholeWall(core::SrcDVI, 2, 1, 2, 2),
         "L1: \"@2!\"\nsleep 100\n"},
        {"PR0404, a 3 x 3 wall: every output once in first-sight order; output 6 left out",
         [](core::AppState& s) {
             // In reading order the outputs are 4, 6, 2, 4, 1, 3, 2. Keeping first sightings and
             // dropping 6, which is outside the table, gives D, B, A, C. The screen wired to 6
             // still appears in the map; only the unwired screens do not.
             Use(s, MatrixDVI, 45);
             Wire(MatrixDVI, {4, 6, 0,
                              2, 4, 1,
                              3, 2, 0});
         },
         WholeWall(core::SrcHDMI, 4, 1, 3, 3),
         "map DVI[0..1] = 4\nmap DVI[3..7] = 4\nL1: \"DBAC@4!\"\nsleep 100\n"},
        {"PR0404, an input outside the table: nothing at all",
         [](core::AppState& s) {
             Use(s, MatrixDVI, 45);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 10, 1, 1, 1), ""},
    });
}

TEST(FourByFourTexts, EveryCrosspoint) {
    const char* hex = "0123456789abcdef";
    // The EKL414H digit is the crosspoint's place in output-major order, 4*(output-1) + (input-1),
    // running from 0 to f.
    for (int o = 1; o <= 4; ++o)
        for (int i = 1; i <= 4; ++i) {
            const QByteArray code = *matrix::CrosspointCode(o, i);
            EXPECT_EQ(matrix::IdotText(o, i), "a" + code);
            EXPECT_EQ(matrix::Mx0404Text(o, i), "cir " + code + "\r\n");
            EXPECT_EQ(matrix::Ekl414hText(o, i), QByteArray("00") + hex[4 * (o - 1) + (i - 1)]);
        }
    // An output of 5 or 0, or an input of 5, yields an empty text; PR0404 also gives nothing for
    // output 5 or input 5.
    EXPECT_TRUE(matrix::IdotText(5, 1).isEmpty());
    EXPECT_TRUE(matrix::Mx0404Text(1, 5).isEmpty());
    EXPECT_TRUE(matrix::Ekl414hText(0, 1).isEmpty());
    EXPECT_EQ(matrix::Pr0404Text({4, 1}, 3), "DA@3!");
    EXPECT_TRUE(matrix::Pr0404Text({5}, 3).isEmpty());
    EXPECT_TRUE(matrix::Pr0404Text({1}, 5).isEmpty());
}

TEST_F(FourByFourCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // The loop changes only Company, so every code shares the wait of 60 and the DVI com-only
    // flag, yet the link each command names differs by code.
    core::App().Matrix[MatrixDVI].DelayTime = 60;
    core::App().Links.DVIMatrixUseComOnly = 1;
    struct Case {
        int code, input, output;
        const char* expected;
    } cases[] = {
        {12, 2, 3, "L2: \"a06\"\nsleep 60\n"},
        {12, 2, 5, ""},  // no code: nothing (the live switch's lone wait is not a command)
        {37, 4, 4, "L4: \"cir 51\\r\\n\"\nsleep 60\n"},
        {37, 5, 4, ""},
        {45, 2, 3, "L3: \"C@2!\"\nsleep 60\n"},
        {45, 2, 5, ""},
        {45, 0, 3, ""},
    };
    for (const Case& c : cases) {
        core::App().Matrix[MatrixDVI].Company = c.code;
        EXPECT_EQ(Command(MatrixDVI, 1, c.input, c.output), c.expected) << c.code << " " << c.input << " " << c.output;
    }
    // 102 is EKL414H and 25 is the wait; output 3 with input 2 gives digit 9 on link 1.
    core::App().Matrix[MatrixAV] = {102, 0, 1, 4, 25};
    EXPECT_EQ(Command(MatrixAV, 1, 2, 3), "L1: \"009\"\nsleep 25\n");
    EXPECT_EQ(Command(MatrixAV, 1, 2, 0), "");
}

}  // namespace
