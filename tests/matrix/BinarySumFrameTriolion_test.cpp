/*
 * Checks the Triolion protocol: the device code it picks from matrix type, size model and source,
 * single command frames, its links, and live plans. The expected frames show how a frame is built:
 * EB, the device code, 02, a length, pairs of output-1 and input-1, and a sum. For example, EB 71
 * 02 02 01 02 78 has 0x71+0x02+0x02+0x01+0x02 = 0x78, the low byte of the sum of every byte after
 * EB. The length counts pair bytes, so 08 means four pairs. Inputs and outputs from 1 to 256 fit;
 * 0, 257 and a size model outside the table produce nothing.
 */
#include "matrix/protocols/BinarySumFrame.h"

#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixVGA;

class TriolionFrames : public MatrixTest {};

// VGA codes depend on whether the source is VGA or RGB. AV size models 15 and -1, VGA size model
// 17, and a VGA matrix given an AV source all have no code.
TEST_F(TriolionFrames, DeviceCodeBySizeModelAndSource) {
    struct Case {
        int type, sizeModel, source;
        int code;  // -1: none
    } cases[] = {
        {MatrixAV, 0, core::SrcAV, 0x71},   {MatrixAV, 1, core::SrcAV, 0x44},   {MatrixAV, 4, core::SrcAV, 0x32},
        {MatrixAV, 7, core::SrcAV, 0x90},   {MatrixAV, 8, core::SrcAV, 0x92},   {MatrixAV, 9, core::SrcAV, 0x36},
        {MatrixAV, 14, core::SrcAV, 0x37},  {MatrixAV, 15, core::SrcAV, -1},    {MatrixAV, -1, core::SrcAV, -1},
        {MatrixVGA, 0, core::SrcVGA, 0x50}, {MatrixVGA, 0, core::SrcRGB, 0x47}, {MatrixVGA, 2, core::SrcVGA, 0x49},
        {MatrixVGA, 5, core::SrcVGA, 0x20}, {MatrixVGA, 5, core::SrcRGB, 0xF6}, {MatrixVGA, 10, core::SrcVGA, 0x34},
        {MatrixVGA, 10, core::SrcRGB, 0x61}, {MatrixVGA, 16, core::SrcVGA, 0x74}, {MatrixVGA, 16, core::SrcRGB, 0x60},
        {MatrixVGA, 17, core::SrcVGA, -1},  {MatrixVGA, 3, core::SrcAV, -1},
    };
    for (const Case& c : cases) {
        const std::optional<uint8_t> code = matrix::TriolionDeviceCode(c.type, c.sizeModel, c.source);
        // Maps an empty result to -1 so that a single EXPECT_EQ covers both outcomes.
        EXPECT_EQ(code ? int(*code) : -1, c.code) << c.type << " " << c.sizeModel << " " << c.source;
    }
}

// Output 2 and input 3 are sent as 01 02 (output first, each counted from 0), and 256/256 become
// FF FF.
TEST_F(TriolionFrames, OneOutputCommand) {
    struct Case {
        const char* name;
        int type, sizeModel, source, input, output;
        std::string expected;
    } cases[] = {
        {"AV 4X4", MatrixAV, 0, core::SrcAV, 3, 2, "L1: EB 71 02 02 01 02 78\nsleep 100\n"},
        {"VGA 16X4 from VGA", MatrixVGA, 5, core::SrcVGA, 1, 1, "L1: EB 20 02 02 00 00 24\nsleep 100\n"},
        {"VGA 16X4 from RGB", MatrixVGA, 5, core::SrcRGB, 1, 1, "L1: EB F6 02 02 00 00 FA\nsleep 100\n"},
        {"input and output 256", MatrixAV, 2, core::SrcAV, 256, 256, "L1: EB 43 02 02 FF FF 45\nsleep 100\n"},
        {"AV size model outside the table", MatrixAV, 15, core::SrcAV, 3, 2, ""},
        {"VGA size model outside the table", MatrixVGA, 17, core::SrcVGA, 3, 2, ""},
        {"input 257", MatrixAV, 0, core::SrcAV, 257, 2, ""},
        {"output 0", MatrixVGA, 0, core::SrcVGA, 3, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        // Uses company 11 for AV and 9 for VGA, the Triolion codes in Links. The second field is
        // the size model that selects the device code.
        core::App().Matrix[c.type] = {c.type == MatrixAV ? 11 : 9, c.sizeModel, 1, 16, 100};
        // The sixth argument is the source, which the VGA device code depends on.
        EXPECT_EQ(Command(c.type, c.type == MatrixAV ? 11 : 9, c.input, c.output, 1, c.source), c.expected);
    }
}

TEST_F(TriolionFrames, Links) {
    ExpectLinks({{MatrixAV, {11}, 2, 2}, {MatrixVGA, {9}, 2, 3}});
}

struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

// Sets a VGA Triolion matrix with the given size model and the 100 ms delay that the expectations
// print.
void Vga(core::AppState& s, int sizeModel) { s.Matrix[MatrixVGA] = {9, sizeModel, 1, 16, 100}; }
void Av(core::AppState& s, int sizeModel) { s.Matrix[MatrixAV] = {11, sizeModel, 1, 16, 100}; }

TEST_F(TriolionFrames, LiveSwitch) {
    const LiveCase cases[] = {
        {"VGA, five new outputs: four pairs, then one after the last cell",
         [](core::AppState& s) {
             // Five distinct outputs: the first frame carries four pairs (length 08), and the rest
             // goes into a one-pair frame. Each frame has its own delay.
             Vga(s, 4);
             Wire(MatrixVGA, {1, 2, 3, 4, 5, 0});
         },
         WholeWall(core::SrcVGA, 2, 1, 2, 3),
         "map VGA[0..4] = 1\n"
         "L1: EB 52 02 08 00 01 01 01 02 01 03 01 66\nsleep 100\n"
         "L1: EB 52 02 02 04 01 5B\nsleep 100\n"},
        {"VGA, four new outputs ending on the last cell: one frame, one delay",
         [](core::AppState& s) {
             // Four outputs fill exactly one frame, so no second frame or delay follows. An RGB
             // source changes the device code to 40.
             Vga(s, 4);
             Wire(MatrixVGA, {1, 2, 3, 4});
         },
         WholeWall(core::SrcRGB, 2, 1, 2, 2),
         "map VGA[0..3] = 1\nL1: EB 40 02 08 00 01 01 01 02 01 03 01 54\nsleep 100\n"},
        {"VGA, eight outputs and duplicates on a 3 x 4 wall: two full frames, then a delay alone",
         [](core::AppState& s) {
             // Outputs 1 to 8 with repeats fill two four-pair frames. The unwired last cell still
             // ends with a delay of its own, and map stops at entry 10.
             Vga(s, 0);
             Wire(MatrixVGA, {1, 2, 1, 3, 4, 5, 2, 6, 7, 8, 8, 0});
         },
         WholeWall(core::SrcVGA, 1, 1, 3, 4),
         "map VGA[0..10] = 0\n"
         "L1: EB 50 02 08 00 00 01 00 02 00 03 00 60\nsleep 100\n"
         "L1: EB 50 02 08 04 00 05 00 06 00 07 00 70\nsleep 100\n"
         "sleep 100\n"},
        {"AV, two new outputs and an unselected last cell: two frames, three delays",
         [](core::AppState& s) {
             // These AV frames each carry one pair: outputs 2 and 5 become 01 and 04 with input
             // 02. The unselected last cell adds a third delay with no frame.
             Av(s, 1);
             Wire(MatrixAV, {2, 5, 7});
         },
         PartOfWall(core::SrcAV, 3, 1, 3, 0, 0, 0, 1),
         "map AV[0..1] = 2\n"
         "L1: EB 44 02 02 01 02 4B\nsleep 100\n"
         "L1: EB 44 02 02 04 02 4E\nsleep 100\n"
         "sleep 100\n"},
        {"AV, the last cell brings a new output: no extra delay",
         [](core::AppState& s) {
             Av(s, 1);
             Wire(MatrixAV, {2, 5});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 2),
         "map AV[0..1] = 2\nL1: EB 44 02 02 01 02 4B\nsleep 100\nL1: EB 44 02 02 04 02 4E\nsleep 100\n"},
        {"AV, no selected wired screen: the last cell's flush is a delay alone",
         [](core::AppState& s) {
             // No screen is wired, so the only output is the flush delay at the last cell; the map
             // is not touched.
             Av(s, 1);
             Wire(MatrixAV, {0, 0, 0, 0});
         },
         WholeWall(core::SrcAV, 3, 1, 2, 2), "sleep 100\n"},
        {"AV, an output above 256 is left out and its screen keeps its entry",
         [](core::AppState& s) {
             // Output 300 does not fit in a byte, so screen 0 is left out and only AV[1] is
             // mapped, with input 1 recorded as 0.
             Av(s, 0);
             Wire(MatrixAV, {300, 2});
         },
         WholeWall(core::SrcAV, 1, 1, 1, 2), "map AV[1] = 0\nL1: EB 71 02 02 01 00 76\nsleep 100\n"},
        {"size model outside the table: nothing at all",
         [](core::AppState& s) {
             // With no device code, the plan is empty, and no delay is printed either.
             Av(s, 15);
             Wire(MatrixAV, {1, 2});
         },
         WholeWall(core::SrcAV, 1, 1, 1, 2), ""},
        {"input 257: nothing at all",
         [](core::AppState& s) {
             Vga(s, 0);
             Wire(MatrixVGA, {1, 2});
         },
         WholeWall(core::SrcVGA, 257, 1, 1, 2), ""},
        {"model 9, AV takes the source list: AV2 is entry 4s + 1",
         [](core::AppState& s) {
             // Model 9 with Col 2: AV2 is entry 4s+1, so screens 0 and 1 read entries 1 and 5,
             // which are outputs 3 and 4, and the frames carry 02 and 03.
             Av(s, 0);
             s.BoardSel = 9;
             s.Setting.Col = 2;
             Wire(MatrixAV, {9, 3, 9, 9, 9, 4, 9, 9});
         },
         Model9(WholeWall(core::SrcAV, 1, 1, 1, 2), 2, core::SrcAV),
         "map AV[1] = 0\nmap AV[5] = 0\n"
         "L1: EB 71 02 02 02 00 77\nsleep 100\n"
         "L1: EB 71 02 02 03 00 78\nsleep 100\n"},
        {"VGA TRIOLION with only the VGA flag goes to link 3",
         [](core::AppState& s) {
             // Only the VGA flag is set; the VGA Triolion links entry (2, 3) sends the frame on
             // L3.
             Vga(s, 0);
             s.Links.VGAMatrixUseComOnly = 1;
             Wire(MatrixVGA, {1});
         },
         WholeWall(core::SrcVGA, 1, 1, 1, 1), "map VGA[0] = 0\nL3: EB 50 02 02 00 00 54\nsleep 100\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

}  // namespace
