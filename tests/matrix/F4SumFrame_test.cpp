/*
 * Checks the F4 frames of the MAINVAN family and related AV, VGA and DVI members. It covers each
 * member's one-output command, the stored address and delay, the link each member sends on, and
 * live switches planned from wall wiring. In most shapes the checksum is the low byte of the sum
 * of the bytes between F4 and it. Shape variants move the input's high byte, add bytes after the
 * checksum, XOR the sum or drop the address. Numbers a shape cannot carry give an empty
 * transcript.
 */
#include "matrix/protocols/F4SumFrame.h"

#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class MainvanFrames : public MatrixTest {};

// Repeats the given transcript lines n times, for the members that send every frame three times
// with a sleep after each send.
std::string Times(int n, const std::string& lines) {
    std::string out;
    for (int i = 0; i < n; ++i) out += lines;
    return out;
}

// One command case: the member's type and code, the numbers passed to Command, and the expected
// transcript text.
struct CommandCase {
    const char* name;
    int type, code;
    int input, output, address;
    std::string expected;
};

TEST_F(MainvanFrames, OneOutputCommandOfEveryMember) {
    // Worked sums: input 255 gives FF + 21 + 02 + 01 + 00 = 123 hex, sent as 23. Input 256 is 00
    // in byte 1 with 21 in byte 5, so 512, whose low byte is also 00, is refused. MAINVAN7 XORs
    // the sum 25 with 4D to get 68. MAINVAN10 also adds byte 7: 2C + 21 + 02 + 01 + 00 + 01 = 51.
    const CommandCase cases[] = {
        {"MAINVAN: AV_ID, not the call's address; three sends", MatrixAV, 5, 1, 2, 7,
         Times(3, "L1: F4 01 21 02 01 00 25\nsleep 100\n")},
        {"MAINVAN input 255: byte 5 is 00", MatrixAV, 5, 255, 2, 1, Times(3, "L1: F4 FF 21 02 01 00 23\nsleep 100\n")},
        {"MAINVAN input 256: byte 1 00, byte 5 21", MatrixAV, 5, 256, 2, 1,
         Times(3, "L1: F4 00 21 02 01 21 45\nsleep 100\n")},
        {"MAINVAN input 300: byte 1 2C, byte 5 21", MatrixAV, 5, 300, 2, 1,
         Times(3, "L1: F4 2C 21 02 01 21 71\nsleep 100\n")},
        {"HOKUTO1", MatrixAV, 35, 255, 3, 1, Times(3, "L1: F4 FF 21 03 01 00 24\nsleep 100\n")},
        {"P-Video", MatrixAV, 113, 256, 2, 9, Times(3, "L1: F4 00 21 02 01 21 45\nsleep 100\n")},
        {"VGA MAINVAN: no address", MatrixVGA, 79, 1, 2, 5, "L1: F4 01 21 02 00 00 24\nsleep 100\n"},
        {"DVI MAINVAN, input 300", MatrixDVI, 20, 300, 4, 5, "L1: F4 2C 21 04 00 21 72\nsleep 100\n"},
        {"MAINVAN10: the checksum counts byte 7", MatrixAV, 104, 300, 2, 1, "L1: F4 2C 21 02 01 00 51 01\nsleep 100\n"},
        {"MAINVAN10, input 1", MatrixAV, 104, 1, 2, 1, "L1: F4 01 21 02 01 00 25 00\nsleep 100\n"},
        {"MAINVAN7: XOR 4D, three sends", MatrixAV, 92, 1, 2, 1,
         Times(3, "L1: F4 01 21 02 01 00 68 00\nsleep 100\n")},
        {"MAINVAN7, input 300", MatrixAV, 92, 300, 2, 1, Times(3, "L1: F4 2C 21 02 01 00 1C 01\nsleep 100\n")},
        {"MAINVAN6", MatrixAV, 91, 1, 2, 1, "L1: F4 01 21 02 01 00 68 00\nsleep 100\n"},
        {"AnDiWeiShi", MatrixAV, 97, 5, 9, 3, "L1: F4 05 21 09 03 00 7F 00\nsleep 100\n"},
        {"MAINVAN8 carries input 1 as 01", MatrixAV, 93, 1, 2, 1, "L1: F4 01 21 02 01 00 25 00\nsleep 100\n"},
        {"MAINVAN8, input 300: high byte in byte 5", MatrixAV, 93, 300, 2, 1,
         "L1: F4 2C 21 02 01 01 51 00\nsleep 100\n"},
        {"MAINVAN9, input 1", MatrixAV, 103, 1, 3, 1, "L1: F4 00 01 21 03 01 00 00 00 26\nsleep 100\n"},
        {"MAINVAN9, input 256", MatrixAV, 103, 256, 3, 1, "L1: F4 00 00 21 03 01 00 00 00 25\nsleep 100\n"},
        {"MAINVAN9, input 257", MatrixAV, 103, 257, 3, 1, "L1: F4 01 01 21 03 01 00 00 00 27\nsleep 100\n"},
        {"MAINVAN9, input 512", MatrixAV, 103, 512, 3, 1, "L1: F4 00 02 21 03 01 00 00 00 27\nsleep 100\n"},
        {"MAINVAN5: input 1 as 00, output 1 as 01", MatrixAV, 79, 1, 1, 2, "L1: F4 00 21 01 00 0F 02 33\nsleep 100\n"},
        {"MAINVAN4: input 1 and output 1 as 00", MatrixAV, 78, 1, 1, 2, "L1: F4 00 21 00 00 0F 02 32\nsleep 100\n"},
        {"MAINVAN3: input 1 and output 1 as 01", MatrixAV, 77, 1, 1, 2, "L1: F4 01 21 01 00 0F 02 34\nsleep 100\n"},
        {"MAINVAN2, input 1 output 1: mix FF", MatrixAV, 72, 1, 1, 1,
         "L1: F4 00 01 21 01 00 00 01 FF 23\nsleep 100\n"},
        {"MAINVAN2, input 9 output 5: mix 00", MatrixAV, 72, 9, 5, 1,
         "L1: F4 00 09 21 05 00 00 01 00 30\nsleep 100\n"},
        {"MAINVAN2, input 300 output 2", MatrixAV, 72, 300, 2, 1,
         "L1: F4 01 2C 21 02 00 00 01 27 78\nsleep 100\n"},
        // Numbers a frame cannot carry: nothing.
        {"MAINVAN input 512 looks like 256", MatrixAV, 5, 512, 2, 1, ""},
        {"MAINVAN output 256", MatrixAV, 5, 1, 256, 1, ""},
        {"VGA MAINVAN output 256", MatrixVGA, 79, 1, 256, 1, ""},
        {"MAINVAN6 input 256", MatrixAV, 91, 256, 2, 1, ""},
        {"MAINVAN9 input 769", MatrixAV, 103, 769, 2, 1, ""},
        {"MAINVAN9 input 0", MatrixAV, 103, 0, 2, 1, ""},
        {"MAINVAN5 input 0", MatrixAV, 79, 0, 2, 1, ""},
        {"MAINVAN4 output 257", MatrixAV, 78, 1, 257, 1, ""},
        {"MAINVAN3 input 256", MatrixAV, 77, 256, 2, 1, ""},
        {"MAINVAN10 address 256", MatrixAV, 104, 1, 2, 256, ""},
        {"MAINVAN2 input 65536", MatrixAV, 72, 65536, 2, 1, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset state and sets only the member code, so the sleep of 100
        // and link 1 seen in these cases come from that reset state.
        core::App() = core::AppState();
        core::App().Matrix[c.type].Company = c.code;
        EXPECT_EQ(Command(c.type, c.code, c.input, c.output, c.address), c.expected);
    }
}

TEST_F(MainvanFrames, StoredAddressAndDelay) {
    // MAINVAN takes its address from the stored ID, 3 here, rather than Command's address argument
    // of 1, and sleeps for the stored 40.
    core::App().Matrix[MatrixAV] = {5, 0, 3, 16, 40};
    EXPECT_EQ(Command(MatrixAV, 5, 1, 2, 1), Times(3, "L1: F4 01 21 02 03 00 27\nsleep 40\n"));
    core::App().Matrix[MatrixAV].ID = 256;
    EXPECT_EQ(Command(MatrixAV, 5, 1, 2, 1), "") << "an AV_ID above 255 is not sent";
}

TEST_F(MainvanFrames, Links) {
    // The AV members send on link 2 under either flag, while the VGA and DVI members use link 2
    // under MatrixUseComOnly and link 4 under their own flag.
    ExpectLinks({
        {MatrixAV, {5, 35, 72, 77, 78, 79, 91, 92, 93, 97, 103, 104, 113}, 2, 2},
        {MatrixVGA, {79}, 2, 4},
        {MatrixDVI, {20}, 2, 4},
    });
}

// One live case: setup runs on a reset state, then the request is planned and its transcript text
// compared.
struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

TEST_F(MainvanFrames, LiveSwitch) {
    const LiveCase cases[] = {
        {"three new outputs: nine frames, each with the delay; a shared output adds nothing",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {5, 0, 1, 16, 100};
             // Outputs 2, 3, 2, 4 on a 2 x 2 wall: every screen gets a map entry, but output 2 is
             // sent once. So three outputs give nine frame lines, each with the delay.
             Wire(MatrixAV, {2, 3, 2, 4});
         },
         WholeWall(core::SrcAV, 1, 1, 2, 2),
         "map AV[0..3] = 1\n" + Times(3, "L1: F4 01 21 02 01 00 25\nsleep 100\n") +
             Times(3, "L1: F4 01 21 03 01 00 26\nsleep 100\n") + Times(3, "L1: F4 01 21 04 01 00 27\nsleep 100\n")},
        {"every wired screen on one output: that output's three sends once",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {92, 0, 1, 16, 100};
             Wire(MatrixAV, {2, 2, 2});
         },
         WholeWall(core::SrcAV2, 1, 1, 1, 3),
         "map AV[0..2] = 1\n" + Times(3, "L1: F4 01 21 02 01 00 68 00\nsleep 100\n")},
        {"part of a 3 x 3 wall with an unwired screen and a duplicate",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {77, 0, 1, 16, 100};
             // PartOfWall selects rows 1..2 and columns 1..2 at address 2, screens 4, 5, 7 and 8
             // wired 7, none, 7, 5. The map covers 4, 7 and 8, and MAINVAN3 frames go to outputs 7
             // and 5.
             Wire(MatrixAV, {1, 2, 3, 4, 7, 0, 9, 7, 5});
         },
         PartOfWall(core::SrcAV3, 3, 3, 3, 1, 1, 2, 2, 2),
         "map AV[4] = 3\nmap AV[7..8] = 3\n"
         "L1: F4 03 21 07 00 0F 02 3C\nsleep 100\n"
         "L1: F4 03 21 05 00 0F 02 3A\nsleep 100\n"},
        {"VGA MAINVAN with only the VGA flag goes to link 4",
         [](core::AppState& s) {
             s.Matrix[MatrixVGA] = {79, 0, 1, 16, 20};
             s.Links.VGAMatrixUseComOnly = 1;
             Wire(MatrixVGA, {1, 2});
         },
         WholeWall(core::SrcRGB, 2, 1, 2, 1),
         "map VGA[0..1] = 2\nL4: F4 02 21 01 00 00 24\nsleep 20\nL4: F4 02 21 02 00 00 25\nsleep 20\n"},
        {"VGA MAINVAN with MatrixUseComOnly goes to link 2",
         [](core::AppState& s) {
             s.Matrix[MatrixVGA] = {79, 0, 1, 16, 20};
             s.Links = {1, 0, 1, 0, 0};
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 2, 1, 1, 1), "map VGA[0] = 2\nL2: F4 02 21 01 00 00 24\nsleep 20\n"},
        {"DVI MAINVAN with the DVI flag goes to link 4",
         [](core::AppState& s) {
             s.Matrix[MatrixDVI] = {20, 0, 1, 16, 30};
             s.Links.DVIMatrixUseComOnly = 1;
             Wire(MatrixDVI, {0, 3});
         },
         WholeWall(core::SrcHDMI, 2, 1, 1, 2), "map DVI[1] = 2\nL4: F4 02 21 03 00 00 26\nsleep 30\n"},
        {"an output the frame cannot carry: no frame, and its screen keeps its entry",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {91, 0, 1, 16, 100};
             // Output 300 fits no byte of MAINVAN6, so screen 0 gets no map line and only output 2
             // is sent.
             Wire(MatrixAV, {300, 2});
         },
         WholeWall(core::SrcAV, 1, 1, 1, 2), "map AV[1] = 1\nL1: F4 01 21 02 01 00 68 00\nsleep 100\n"},
        {"an input the frame cannot carry: nothing at all",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {5, 0, 1, 16, 100};
             Wire(MatrixAV, {1, 2});
         },
         WholeWall(core::SrcAV, 512, 1, 1, 2), ""},
        {"model 9, source list AV3: entries 4s + 2",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {104, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // With column count 2 and source-list index 3, each screen reads entry 4s + 2. Screen
             // 0 takes entry 2 (11, 0B) and screen 1 takes entry 6 (12, 0C); the entries wired to
             // 1 are not read.
             Wire(MatrixAV, {1, 1, 11, 1, 1, 1, 12, 1});
         },
         Model9(WholeWall(core::SrcAV, 1, 1, 1, 2), 3, core::SrcAV),
         "map AV[2] = 1\nmap AV[6] = 1\n"
         "L1: F4 01 21 0B 01 00 2E 00\nsleep 100\n"
         "L1: F4 01 21 0C 01 00 2F 00\nsleep 100\n"},
        {"model 9, MAINVAN6 takes SelectedSource: AV2 is entry 4s + 1",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {91, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 1;
             // MAINVAN6 goes by SelectedSource AV2, entry 4s + 1, which is 6 for screen 0. List
             // index 3 would have read entry 2, wired to 1.
             Wire(MatrixAV, {1, 6, 1, 1});
         },
         Model9(WholeWall(core::SrcAV, 1, 1, 1, 1), 3, core::SrcAV2),
         "map AV[1] = 1\nL1: F4 01 21 06 01 00 64 00\nsleep 100\n"},
        {"model 9, quad source with sub-signal NULL: nothing",
         [](core::AppState& s) {
             s.Matrix[MatrixAV] = {5, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {1, 2, 3, 4});
         },
         Model9(WholeWall(core::SrcAV5, 1, 1, 1, 1), 5, core::SrcAV5, 0), ""},
        {"model 9, VGA MAINVAN keeps one entry per screen",
         [](core::AppState& s) {
             s.Matrix[MatrixVGA] = {79, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // The VGA member maps each screen straight to the wiring at its own index, so screens
             // 0 and 1 send outputs 1 and 2.
             Wire(MatrixVGA, {1, 2});
         },
         Model9(WholeWall(core::SrcVGA, 1, 1, 1, 2), 3, core::SrcAV3),
         "map VGA[0..1] = 1\nL1: F4 01 21 01 00 00 23\nsleep 100\nL1: F4 01 21 02 00 00 24\nsleep 100\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

// For HighInByte7, input 201 hex puts 01 in byte 1 and 02 in byte 7, and the sum 01 + 21 + 01 + 00
// + 00 + 02 gives 25. A last argument of -1 makes StoredId7 return nothing, but NoAddress7 still
// builds a frame.
TEST(MainvanFrameBuilder, ChecksumCoversBytesAfterIt) {
    // MAINVAN10: byte 7 (the input's high byte) is counted by the checksum in byte 6.
    EXPECT_EQ(matrix::HexBytes(*matrix::MainvanFrame(matrix::F4Shape::HighInByte7, false, 0x201, 1, 0)).toStdString(),
              "F4 01 21 01 00 00 25 02");
    EXPECT_FALSE(matrix::MainvanFrame(matrix::F4Shape::StoredId7, false, 1, 1, -1));
    EXPECT_TRUE(matrix::MainvanFrame(matrix::F4Shape::NoAddress7, false, 1, 1, -1)) << "no address byte to carry";
}

}  // namespace
