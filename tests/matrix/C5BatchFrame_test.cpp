/*
 * Checks the C5 batch frames of the Sarvel member (Company 1). A live switch collects the selected
 * screens' outputs, drops duplicates, unwired screens and outputs too large for the form, and
 * packs the rest into frames starting C5 B1. When the input fits, the last frame goes out even if
 * it holds no output. Cases vary the one- or two-byte form chosen from InputMax, the type byte
 * chosen from matrix type, member and source, and the switch byte chosen from MatrixSwitchType.
 * They also cover batching at frame capacity and numbers too large to carry, and check the
 * one-output command and frame builder directly.
 */
#include "matrix/protocols/C5BatchFrame.h"

#include <functional>

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

class SarvelFrames : public MatrixTest {};

// One live-switch case: setup prepares the shared state, then the request is planned and its
// transcript text compared with expected.
struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;  // after the reset
    matrix::SwitchRequest request;
    std::string expected;
};

// Makes the AV matrix the Sarvel member. InputMax picks the frame form, with 256 and above giving
// two bytes per number, and the stored switch type picks the switch byte.
void AvSarvel(core::AppState& s, int inputMax, int switchType) {
    s.Matrix[MatrixAV].Company = 1;
    s.Matrix[MatrixAV].InputMax = inputMax;
    s.MatrixSwitchType = uint8_t(switchType);
}

TEST_F(SarvelFrames, LiveSwitchTranscripts) {
    const LiveCase cases[] = {
        {"duplicate outputs: each once, in first-sight order; every screen records",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             // Outputs 5, 5, 7: the fifth byte is 05 here, three more than the two outputs
             // carried, as it is 04 with one output and 03 with none.
             Wire(MatrixAV, {5, 5, 7});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 3),
         "map AV[0..2] = 3\n"
         "L1: C5 B1 01 A2 05 15 51 03 05 07 1D\n"
         "sleep 100\n"},
        {"duplicates and unwired screens in a part of the wall",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             // 3 x 3 wall; the selection is the lower right 2 x 2 block.
             Wire(MatrixAV, {1, 2, 3, 4, 7, 0, 9, 7, 5});
         },
         [] {
             // Rect(1, 1, 2, 2) selects screens 4, 5, 7 and 8 of the 3 x 3 wall, wired 7, none, 7,
             // 5. So the map covers 4, 7 and 8, and the frame carries 07 05; the AV2 source still
             // gives type byte A2.
             matrix::SwitchRequest r = WholeWall(core::SrcAV2, 3, 1, 3, 3);
             r.selection = Rect(1, 1, 2, 2);
             return r;
         }(),
         "map AV[4] = 3\n"
         "map AV[7..8] = 3\n"
         "L1: C5 B1 01 A2 05 15 51 03 07 05 1D\n"
         "sleep 100\n"},
        {"two-byte form, input and outputs high byte first",
         [](core::AppState& s) {
             // DVI with InputMax 300 uses the two-byte form, marked 25 instead of 15, and type
             // byte A5. Switch type 1 gives 52. The frame carries address 02, input 258 as 01 02
             // and output 260 as 01 04.
             s.Matrix[MatrixDVI].Company = 1;
             s.Matrix[MatrixDVI].InputMax = 300;
             s.MatrixSwitchType = 1;
             Wire(MatrixDVI, {260});
         },
         WholeWall(core::SrcDVI, 258, 2, 1, 1),
         "map DVI[0] = 258\n"
         "L1: C5 B1 02 A5 06 25 52 01 02 01 04 2C\n"
         "sleep 100\n"},
        {"InputMax 256 selects the two-byte form also for input 3",
         [](core::AppState& s) {
             // InputMax alone decides the form, so input 3 and output 5 still take two bytes each,
             // 00 03 and 00 05.
             AvSarvel(s, 256, 0);
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 1),
         "map AV[0] = 3\n"
         "L1: C5 B1 01 A2 06 25 51 00 03 00 05 27\n"
         "sleep 100\n"},
        {"InputMax 255 keeps the one-byte form",
         [](core::AppState& s) {
             AvSarvel(s, 255, 0);
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 1),
         "map AV[0] = 3\n"
         "L1: C5 B1 01 A2 04 15 51 03 05 15\n"
         "sleep 100\n"},
        {"no selected screen wired: the closing frame carries the input alone",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             Wire(MatrixAV, {0, 0});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 2),
         "L1: C5 B1 01 A2 03 15 51 03 0F\n"
         "sleep 100\n"},
        {"a checksum of C5 is sent as 3A",
         [](core::AppState& s) {
             // The computed checksum here equals the lead byte C5, and it is sent as 3A, which is
             // C5 XOR FF.
             AvSarvel(s, 200, 0);
             Wire(MatrixAV, {100});
         },
         WholeWall(core::SrcAV, 84, 1, 1, 1),
         "map AV[0] = 84\n"
         "L1: C5 B1 01 A2 04 15 51 54 64 3A\n"
         "sleep 100\n"},
        {"148 outputs: a full frame of 147 (its sum C5 sent as 3A), then a closing frame of one",
         [](core::AppState& s) {
             AvSarvel(s, 200, 0);
             WireOneToOne(MatrixAV, 148);
             // The 5 x 30 wall has 150 screens. Screens 0..147 take outputs 1..148 and the last
             // two reuse 1 and 2, leaving 148 distinct outputs. 147 fill the first frame, and
             // output 148 (94) goes alone into the closing frame.
             Wire(MatrixAV, {1, 2}, 148);  // the last two screens share outputs 1 and 2
         },
         WholeWall(core::SrcAV, 168, 1, 5, 30),
         "map AV[0..149] = 168\n"
         "L1: C5 B1 01 A2 96 15 51 A8 " + HexRun(1, 147) + " 3A\n"
         "sleep 100\n"
         "L1: C5 B1 01 A2 04 15 51 A8 94 49\n"
         "sleep 100\n"},
        {"exactly 147 outputs: a full frame, then a closing frame with the input alone",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             // 147 distinct outputs exactly fill one frame, yet a closing frame carrying only the
             // input still follows.
             WireOneToOne(MatrixAV, 147);
         },
         WholeWall(core::SrcAV, 2, 1, 7, 21),
         "map AV[0..146] = 2\n"
         "L1: C5 B1 01 A2 96 15 51 02 " + HexRun(1, 147) + " 1F\n"
         "sleep 100\n"
         "L1: C5 B1 01 A2 03 15 51 02 0E\n"
         "sleep 100\n"},
        {"two-byte form flushes at 73 outputs",
         [](core::AppState& s) {
             AvSarvel(s, 300, 0);
             WireOneToOne(MatrixAV, 74);
             // 75 screens on outputs 1..74, with screen 74 repeating 74. The two-byte frame holds
             // 73 of them, and output 74 (00 4A) goes in the closing frame.
             Wire(MatrixAV, {74}, 74);
         },
         WholeWall(core::SrcAV, 2, 1, 3, 25),
         "map AV[0..74] = 2\n"
         "L1: C5 B1 01 A2 96 25 51 00 02 " + HexRun(1, 73, true) + " 3E\n"
         "sleep 100\n"
         "L1: C5 B1 01 A2 06 25 51 00 02 00 4A 6B\n"
         "sleep 100\n"},
        {"an output the one-byte form cannot carry is left out, never truncated",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             // Output 300 needs two bytes, so screen 0 gets no map line and only output 5 is
             // carried.
             Wire(MatrixAV, {300, 5});
         },
         WholeWall(core::SrcAV, 3, 1, 1, 2),
         "map AV[1] = 3\n"
         "L1: C5 B1 01 A2 04 15 51 03 05 15\n"
         "sleep 100\n"},
        {"an input the one-byte form cannot carry sends nothing at all",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 256, 1, 1, 1), ""},
        {"model 9 keeps one map entry per screen",
         [](core::AppState& s) {
             AvSarvel(s, 16, 0);
             s.BoardSel = 9;
             s.Setting.Col = 2;
             // Under BoardSel 9 the Sarvel member reads screens 0 and 1 straight from the wiring
             // (outputs 5 and 6), with no four-entry stride, and AV3 still gives type byte A2.
             Wire(MatrixAV, {5, 6, 7, 8});
         },
         [] {
             matrix::SwitchRequest r = WholeWall(core::SrcAV3, 3, 1, 1, 2);
             r.sourceListIndex = 3;
             r.selectedSource = core::SrcAV3;
             return r;
         }(),
         "map AV[0..1] = 3\n"
         "L1: C5 B1 01 A2 05 15 51 03 05 06 1C\n"
         "sleep 100\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the whole app state per case keeps one case's wiring, member and switch type
        // from reaching the next.
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

// Type bytes: VGA member 1 gives A3 only with a VGA source, and an RGB source or member 60 gives
// A4. AV gives A2, DVI A5 and YUV A6, and each frame's last byte moves with the type byte.
TEST_F(SarvelFrames, TypeByteBySourceAndMember) {
    struct Case {
        int type, code, source;
        const char* frame;
    } cases[] = {
        {MatrixVGA, 1, core::SrcVGA, "C5 B1 01 A3 04 15 52 02 01 12"},
        {MatrixVGA, 1, core::SrcRGB, "C5 B1 01 A4 04 15 52 02 01 13"},
        {MatrixVGA, 60, core::SrcVGA, "C5 B1 01 A4 04 15 52 02 01 13"},
        {MatrixVGA, 60, core::SrcRGB, "C5 B1 01 A4 04 15 52 02 01 13"},
        {MatrixAV, 1, core::SrcAV5, "C5 B1 01 A2 04 15 52 02 01 11"},
        {MatrixDVI, 1, core::SrcHDMI, "C5 B1 01 A5 04 15 52 02 01 14"},
        {MatrixYUV, 1, core::SrcYPbPr, "C5 B1 01 A6 04 15 52 02 01 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code << " source " << c.source);
        core::App() = core::AppState();
        core::App().Matrix[c.type].Company = c.code;
        Wire(c.type, {1});
        EXPECT_EQ(Plan(WholeWall(c.source, 2, 1, 1, 1)),
                  "map " + matrix::MatrixTypeName(c.type).toStdString() + "[0] = 2\nL1: " + c.frame + "\nsleep 100\n");
    }
}

// Stored switch types 0, 1 and 2 give switch bytes 51, 52 and 53; any other stored value gives 52.
// The last byte moves by one with it.
TEST_F(SarvelFrames, SwitchTypeByte) {
    struct Case {
        int stored;
        const char* frame;
    } cases[] = {
        {0, "C5 B1 01 A2 04 15 51 03 05 15"},
        {1, "C5 B1 01 A2 04 15 52 03 05 16"},
        {2, "C5 B1 01 A2 04 15 53 03 05 17"},
        {7, "C5 B1 01 A2 04 15 52 03 05 16"},  // never used: taken as video
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        core::App() = core::AppState();
        AvSarvel(core::App(), 16, c.stored);
        Wire(MatrixAV, {5});
        EXPECT_EQ(Plan(WholeWall(core::SrcAV, 3, 1, 1, 1)), std::string("map AV[0] = 3\nL1: ") + c.frame + "\nsleep 100\n");
    }
}

TEST_F(SarvelFrames, OneOutputCommandAsTheLiveSwitchSendsIt) {
    core::App().Matrix[MatrixYUV] = {1, 0, 4, 16, 300};
    core::App().Links.YUVMatrixUseComOnly = 1;
    core::App().MatrixSwitchType = 2;
    // With only the YUV flag set, frames go to link 5 at the context's address 4, switch type 2
    // gives 53, and the last field, 300, is the sleep. The frame is in the one-byte form (15), so
    // output 256, input 2000 and address 256 each yield an empty transcript.
    const matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), MatrixYUV, 1, 4, core::SrcYPbPr);
    EXPECT_EQ(matrix::MatrixSwitchCommand(ctx, 2, 1)->Text().toStdString(),
              "L5: C5 B1 04 A6 04 15 53 02 01 19\n"
              "sleep 300\n");
    EXPECT_EQ(matrix::MatrixSwitchCommand(ctx, 2, 256)->Text().toStdString(), "") << "output not carried";
    EXPECT_EQ(matrix::MatrixSwitchCommand(ctx, 2000, 1)->Text().toStdString(), "") << "input not carried";
    matrix::CommandContext badAddress = ctx;
    badAddress.address = 256;
    EXPECT_EQ(matrix::MatrixSwitchCommand(badAddress, 2, 1)->Text().toStdString(), "");
}

TEST(SarvelFrameBuilder, CapacityAndForms) {
    // Both full frames reach fifth byte 96 (150): 3 + 147 outputs in the one-byte form and 4 + 2 x
    // 73 in the two-byte form.
    EXPECT_EQ(matrix::SarvelFrameCapacity(false), 147);
    EXPECT_EQ(matrix::SarvelFrameCapacity(true), 73);
    EXPECT_FALSE(matrix::SarvelTwoByteForm(255));
    EXPECT_TRUE(matrix::SarvelTwoByteForm(256));
    matrix::SarvelFrameHead head;
    head.address = 1;
    head.typeByte = 0xA2;
    head.switchByte = 0x51;
    head.input = 3;
    EXPECT_EQ(matrix::HexBytes(matrix::SarvelFrame(head, {5, 7})).toStdString(), "C5 B1 01 A2 05 15 51 03 05 07 1D");
    // A full one-byte frame is 156 bytes: the eight bytes before the outputs, 147 outputs and one
    // final byte.
    EXPECT_EQ(matrix::SarvelFrame(head, std::vector<int>(147, 1)).size(), 156);
}

}  // namespace
