/*
 * Checks the checksum-frame matrix protocols one company code at a time: one command's transcript,
 * the links, and live wall plans. Each case resets core::App(), sets what it needs, and compares a
 * transcript of "L<link>: <hex>" and "sleep <ms>" lines. The expected frames let the checksums be
 * traced by hand: some protocols sum every byte, some take 7 bits, and some send multi-byte
 * numbers low byte first. An empty expected string marks a number the frame cannot carry. EachByte
 * builds the transcript for protocols that send one byte per package.
 */
#include "matrix/protocols/BinarySumFrame.h"

#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class ChecksumFrames : public MatrixTest {};

// A frame sent as one package per byte, each byte on its own line.
std::string EachByte(const std::string& hex, int link = 1) {
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 3) out += 'L' + std::to_string(link) + ": " + hex.substr(i, 2) + "\n";
    return out;
}

// One command row; switchType 0 is video and audio, 1 is video, and 2 is audio, as the row names
// show.
struct CommandCase {
    const char* name;
    int type, code;
    int switchType;
    int input, output, address;
    std::string expected;
};

// Worked sums from the rows. LANMA: 0xBB+1+2+3 = 0xC1. LANMA2 sends input 300 as 2B 01, which is
// 299 with the low byte first, and 0xBB+2+2+0x2B+1 = 0xEB. VINET splits input-1 by 32, so 33 gives
// 01 00. Its sum 0xFC+1+1+0+0+1 = 0xFF is cut to 7 bits as 7F, while SMTH3 keeps 8 bits: 0x104
// becomes 04. Vastor sets bit output-1, so output 3 gives 04 and output 8 gives 80, and output 9
// is refused.
TEST_F(ChecksumFrames, OneOutputCommandOfEveryMember) {
    // The SHATIAN frame is sent three times, with 150 ms waits between and the row's delay after
    // the last.
    const std::string shatian = EachByte("00 01 05 01 03 14 01 0D 2C");
    const CommandCase cases[] = {
        {"LANMA", MatrixAV, 6, 1, 3, 2, 1, "L1: BB 01 02 03 00 00 00 C1\nsleep 100\n"},
        {"XJ", MatrixAV, 7, 1, 3, 2, 1, "L1: BB 01 02 03 00 00 00 C1\nsleep 100\n"},
        {"LANMA4", MatrixAV, 98, 1, 3, 2, 1, "L1: BB 01 01 02 00 00 01 C0\nsleep 100\n"},
        {"AV LANMA3", MatrixAV, 39, 1, 3, 2, 1, "L1: BB 01 01 02 00 00 00 BF\nsleep 100\n"},
        {"VGA LANMA3", MatrixVGA, 103, 1, 3, 2, 1, "L1: BB 01 01 02 00 00 00 BF\nsleep 100\n"},
        {"SHATIAN: nine one-byte packages, three times", MatrixAV, 19, 1, 20, 3, 1,
         shatian + "sleep 150\n" + shatian + "sleep 150\n" + shatian + "sleep 100\n"},
        {"LANMA2: output frame, delay, input frame, delay; low byte first", MatrixAV, 20, 1, 300, 2, 1,
         "L1: BB 02 01 01 00 00 00 BF\nsleep 100\nL1: BB 02 02 2B 01 00 00 EB\nsleep 100\n"},
        {"HXD1", MatrixAV, 73, 1, 1, 1, 1, "L1: BB 02 01 00 00 00 00 BE\nsleep 100\nL1: BB 02 02 00 00 00 00 BF\nsleep 100\n"},
        {"QJ", MatrixAV, 76, 1, 1, 257, 1,
         "L1: BB 02 01 00 01 00 00 BF\nsleep 100\nL1: BB 02 02 00 00 00 00 BF\nsleep 100\n"},
        {"HaoCheng", MatrixAV, 108, 1, 2, 3, 1,
         "L1: BB 02 01 02 00 00 00 C0\nsleep 100\nL1: BB 02 02 01 00 00 00 C0\nsleep 100\n"},
        {"VINET input 32: g 00, p 1F", MatrixAV, 24, 1, 32, 1, 1, "L1: FC 01 00 1F 00 01 1D\nsleep 100\n"},
        {"VINET input 33: g 01, p 00; 7-bit sum", MatrixAV, 24, 1, 33, 1, 1, "L1: FC 01 01 00 00 01 7F\nsleep 100\n"},
        {"AV SMTH3: address last, 8-bit sum", MatrixAV, 65, 1, 33, 2, 5, "L1: FC 01 01 00 01 05 04\nsleep 100\n"},
        {"V1064", MatrixAV, 43, 1, 20, 5, 1, "L1: C8 01 01 04 00 05 0D 03\nsleep 100\n"},
        {"AV SITO, input 256", MatrixAV, 56, 1, 256, 2, 1, "L1: FF 00 01 81 02 00 00 84\nsleep 100\n"},
        {"VGA SITO, input 3", MatrixVGA, 94, 1, 3, 2, 1, "L1: FF 03 00 81 02 00 00 86\nsleep 100\n"},
        {"VGA SITO, input 300", MatrixVGA, 94, 1, 300, 2, 1, "L1: FF 2C 01 81 02 00 00 B0\nsleep 100\n"},
        {"VGA SITO, input 768", MatrixVGA, 94, 1, 768, 2, 1, "L1: FF 00 02 81 02 00 00 85\nsleep 100\n"},
        {"AV HYK, video", MatrixAV, 70, 1, 3, 2, 1, "L1: 55 05 01 A1 01 02 03\nsleep 100\n"},
        {"AV HYK, video and audio", MatrixAV, 70, 0, 3, 2, 1, "L1: 55 05 01 AF 01 02 03\nsleep 100\n"},
        {"AV HYK, audio", MatrixAV, 70, 2, 3, 2, 1, "L1: 55 05 01 A0 01 02 03\nsleep 100\n"},
        {"VGA HYK: A1 for every switch type", MatrixVGA, 51, 0, 3, 2, 1, "L1: 55 05 01 A1 01 02 03\nsleep 100\n"},
        {"BV6416", MatrixAV, 81, 1, 3, 2, 1, "L1: EA 01 00 03 02 F0\nsleep 100\n"},
        {"AV SMTH6, input 200", MatrixAV, 82, 1, 200, 5, 2, "L1: FF 02 11 01 48 05 55 B6\nsleep 100\n"},
        {"SMTH7", MatrixAV, 89, 1, 3, 2, 1, "L1: FF 03 00 81 02 00 00 86\nsleep 100\n"},
        {"SMTH7, input 256", MatrixAV, 89, 1, 256, 2, 1, "L1: FF 00 00 81 02 00 00 83\nsleep 100\n"},
        {"LANMA5", MatrixAV, 99, 1, 3, 2, 1, "L1: A5 03 00 81 02 00 00 86\nsleep 100\n"},
        {"FST: 7-bit sum", MatrixVGA, 29, 1, 3, 2, 1, "L1: BB 01 02 3E 99\nsleep 100\n"},
        {"A5, video", MatrixVGA, 76, 1, 3, 2, 1, "L1: A5 00 01 01 03 02 02 AE\nsleep 100\n"},
        {"A5, video and audio", MatrixVGA, 76, 0, 3, 2, 1, "L1: A5 00 01 01 03 02 01 AD\nsleep 100\n"},
        {"A5, audio", MatrixVGA, 76, 2, 3, 2, 1, "L1: A5 00 01 01 03 02 03 AF\nsleep 100\n"},
        {"A5_01: output before input", MatrixVGA, 78, 1, 3, 2, 1, "L1: A5 00 01 01 02 03 02 AE\nsleep 100\n"},
        {"Vastor, output 3", MatrixDVI, 52, 1, 1, 3, 1, "L1: 7B 7B 01 02 00 04 F7 7D 7D\nsleep 100\n"},
        {"Vastor, output 8", MatrixDVI, 52, 1, 1, 8, 1, "L1: 7B 7B 01 02 00 80 73 7D 7D\nsleep 100\n"},
        // Numbers a frame cannot carry: nothing.
        {"LANMA input 256", MatrixAV, 6, 1, 256, 2, 1, ""},
        {"LANMA4 input 0", MatrixAV, 98, 1, 0, 2, 1, ""},
        {"SHATIAN address 256", MatrixAV, 19, 1, 3, 2, 256, ""},
        {"LANMA2 input 65537", MatrixAV, 20, 1, 65537, 2, 1, ""},
        {"V1064 output 256", MatrixAV, 43, 1, 3, 256, 1, ""},
        {"SITO input 512, which its frame cannot tell from 256", MatrixAV, 56, 1, 512, 2, 1, ""},
        {"SITO input 769", MatrixVGA, 94, 1, 769, 2, 1, ""},
        {"HYK address 256", MatrixAV, 70, 1, 3, 2, 256, ""},
        {"SMTH6 address 16", MatrixAV, 82, 1, 3, 2, 16, ""},
        {"SMTH6 input 512", MatrixAV, 82, 1, 512, 2, 1, ""},
        {"SMTH7 input 257", MatrixAV, 89, 1, 257, 2, 1, ""},
        {"LANMA5 input 0", MatrixAV, 99, 1, 0, 2, 1, ""},
        {"FST output 257", MatrixVGA, 29, 1, 3, 257, 1, ""},
        {"Vastor output 9", MatrixDVI, 52, 1, 1, 9, 1, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the state so that nothing an earlier row wrote carries over.
        core::App() = core::AppState();
        // The company goes into the state as well as into Command, so any lookup through the state
        // sees the code under test.
        core::App().Matrix[c.type].Company = c.code;
        core::App().MatrixSwitchType = uint8_t(c.switchType);
        EXPECT_EQ(Command(c.type, c.code, c.input, c.output, c.address), c.expected);
    }
}

// The two numbers match the live cases: VGA HYK (3, 3) lands on L3 under MatrixUseComOnly, and
// Vastor (2, 4) lands on L4 under the DVI flag.
TEST_F(ChecksumFrames, Links) {
    ExpectLinks({
        {MatrixAV, {6, 7, 19, 20, 24, 39, 43, 56, 65, 70, 73, 76, 81, 82, 89, 98, 99, 108}, 2, 2},
        {MatrixVGA, {29, 76, 78, 94, 103}, 2, 3},
        {MatrixVGA, {51}, 3, 3},
        {MatrixDVI, {52}, 2, 4},
    });
}

// A live case: setup writes into the reset state, and expected lists "map" lines and then the
// frames and delays.
struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

TEST_F(ChecksumFrames, LiveSwitch) {
    const LiveCase cases[] = {
        {"SHATIAN, two outputs: four 150 ms waits and two delays",
         [](core::AppState& s) {
             // The delay of 60 replaces only the delay after each output's third repeat; the 150
             // ms waits between repeats stay. Outputs 1, 1 and 2 give two outputs.
             s.Matrix[MatrixAV] = {19, 0, 1, 16, 60};
             Wire(MatrixAV, {1, 1, 2});
         },
         WholeWall(core::SrcAV, 2, 4, 1, 3),
         [] {
             // The two frame patterns differ only in the output byte and, as a result, the last
             // byte.
             const std::string one = EachByte("00 04 05 01 01 02 00 0D 1A");
             const std::string two = EachByte("00 04 05 01 02 02 00 0D 1B");
             return "map AV[0..2] = 2\n" + one + "sleep 150\n" + one + "sleep 150\n" + one + "sleep 60\n" + two +
                    "sleep 150\n" + two + "sleep 150\n" + two + "sleep 60\n";
         }()},
        {"LANMA2 on a 2 x 3 wall with a duplicate and an unwired screen",
         [](core::AppState& s) {
             // Outputs 1, 2 and 3 each get an output frame, a delay, an input frame and a delay.
             // Input 2 is sent as 01 and output 1 as 00. Wire 0 leaves screen 1 unmapped.
             s.Matrix[MatrixAV] = {20, 0, 1, 16, 100};
             Wire(MatrixAV, {1, 0, 2, 1, 3, 2});
         },
         WholeWall(core::SrcAV, 2, 1, 2, 3),
         "map AV[0] = 2\nmap AV[2..5] = 2\n"
         "L1: BB 02 01 00 00 00 00 BE\nsleep 100\nL1: BB 02 02 01 00 00 00 C0\nsleep 100\n"
         "L1: BB 02 01 01 00 00 00 BF\nsleep 100\nL1: BB 02 02 01 00 00 00 C0\nsleep 100\n"
         "L1: BB 02 01 02 00 00 00 C0\nsleep 100\nL1: BB 02 02 01 00 00 00 C0\nsleep 100\n"},
        {"AV LANMA3 records the input counted from 0",
         [](core::AppState& s) {
             // Input 3 is recorded as 2, and both screens share output 2, so a single frame is
             // sent.
             s.Matrix[MatrixAV] = {39, 0, 1, 16, 100};
             Wire(MatrixAV, {2, 2});
         },
         WholeWall(core::SrcAV4, 3, 1, 1, 2), "map AV[0..1] = 2\nL1: BB 01 01 02 00 00 00 BF\nsleep 100\n"},
        {"VGA LANMA3 records the input",
         [](core::AppState& s) {
             s.Matrix[MatrixVGA] = {103, 0, 1, 16, 100};
             Wire(MatrixVGA, {2, 2});
         },
         WholeWall(core::SrcVGA, 3, 1, 1, 2), "map VGA[0..1] = 3\nL1: BB 01 01 02 00 00 00 BF\nsleep 100\n"},
        {"VGA HYK with MatrixUseComOnly goes to link 3",
         [](core::AppState& s) {
             // MatrixUseComOnly sends VGA HYK to L3, and the matrix delay of 20 is printed.
             s.Matrix[MatrixVGA] = {51, 0, 1, 16, 20};
             s.Links.MatrixUseComOnly = 1;
             Wire(MatrixVGA, {2});
         },
         WholeWall(core::SrcRGB, 3, 1, 1, 1), "map VGA[0] = 3\nL3: 55 05 01 A1 01 02 03\nsleep 20\n"},
        {"Vastor: an output above 8 is not sent and its screen keeps its entry",
         [](core::AppState& s) {
             s.Matrix[MatrixDVI] = {52, 0, 1, 16, 30};
             s.Links.DVIMatrixUseComOnly = 1;
             // Outputs 9 do not fit Vastor's bit field, so only screen 1 is mapped and sent.
             Wire(MatrixDVI, {9, 3, 9});
         },
         WholeWall(core::SrcDVI, 1, 1, 1, 3), "map DVI[1] = 1\nL4: 7B 7B 01 02 00 04 F7 7D 7D\nsleep 30\n"},
        {"SITO input 512: nothing at all",
         [](core::AppState& s) {
             // 512 is a SITO input the frame cannot carry, so nothing is planned, not even map
             // lines.
             s.Matrix[MatrixAV] = {56, 0, 1, 16, 100};
             Wire(MatrixAV, {1, 2});
         },
         WholeWall(core::SrcAV, 512, 1, 1, 2), ""},
        {"model 9, LANMA2 group takes the source list: AV4 is entry 4s + 3",
         [](core::AppState& s) {
             // AV4 is entry 4s+3 with Col 2, so screens 0 and 1 read entries 3 and 7. Outputs 5
             // and 6 are sent as 04 and 05, and input 1 is sent as 00.
             s.Matrix[MatrixAV] = {108, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {1, 1, 1, 5, 1, 1, 1, 6});
         },
         Model9(WholeWall(core::SrcAV, 1, 1, 1, 2), 4, core::SrcAV),
         "map AV[3] = 1\nmap AV[7] = 1\n"
         "L1: BB 02 01 04 00 00 00 C2\nsleep 100\nL1: BB 02 02 00 00 00 00 BF\nsleep 100\n"
         "L1: BB 02 01 05 00 00 00 C3\nsleep 100\nL1: BB 02 02 00 00 00 00 BF\nsleep 100\n"},
        {"model 9, SMTH7 takes SelectedSource; quad source with sub-signal AV2 is entry 4s + 1",
         [](core::AppState& s) {
             // Col 1 gives each screen four entries, and sub-signal AV2 picks entry 4s+1, so
             // screen 0 reads output 7 and only AV[1] is mapped.
             s.Matrix[MatrixAV] = {89, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 1;
             Wire(MatrixAV, {1, 7, 1, 1});
         },
         Model9(WholeWall(core::SrcAV5, 3, 1, 1, 1), 1, core::SrcAV5, 2),
         "map AV[1] = 3\nL1: FF 03 00 81 07 00 00 8B\nsleep 100\n"},
        {"model 9, LANMA keeps one entry per screen",
         [](core::AppState& s) {
             // LANMA keeps one entry per screen, so outputs 4 and 5 come from entries 0 and 1
             // despite model 9.
             s.Matrix[MatrixAV] = {6, 0, 1, 16, 100};
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {4, 5});
         },
         Model9(WholeWall(core::SrcAV, 3, 1, 1, 2), 2, core::SrcAV2),
         "map AV[0..1] = 3\nL1: BB 01 04 03 00 00 00 C3\nsleep 100\nL1: BB 01 05 03 00 00 00 C4\nsleep 100\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

}  // namespace
