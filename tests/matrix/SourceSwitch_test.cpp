/*
 * Exercises source-switch planning, which yields a Transcript of map records, board commands,
 * matrix frames and pauses without sending anything. The fixture builds a 2 x 2 wall on the shared
 * application state and a request for its top row. Each test adjusts SwitchOrder, CmdForm,
 * Matrix_Use or link flags and compares the plan's text. PlanSourceSwitch orders the board command
 * and the matrix part by SwitchOrder, while PlanRoamSourceSwitch follows a fixed roaming sequence;
 * StoreScreenSources is checked against the settings file and ScreenSource.
 */
#include "matrix/SourceSwitch.h"

#include <QTemporaryDir>

#include <map>
#include <utility>
#include <vector>

#include "MatrixTestSupport.h"
#include "core/SourceTables.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using testsupport::Hex;

// A 2 x 2 wall whose AV matrix (ZC001, address 7) has the screens on
// outputs 1..4; the top row selected; input 3.
class SourceSwitch : public MatrixTest {
protected:
    // The base set-up runs first, so these wall settings land on its reset state.
    // MatrixToScreenTime 250 is the pause expected between the board command and the matrix part.
    void SetUp() override {
        MatrixTest::SetUp();
        core::AppState& s = core::App();
        s.Setting.Row = 2;
        s.Setting.Col = 2;
        s.Setting.MatrixToScreenTime = 250;
        s.Matrix[MatrixAV].Company = 4;
        s.Matrix[MatrixAV].ID = 7;
        WireOneToOne(MatrixAV, 4);
    }

    // Builds the request every test starts from: input 3 at address 7 on the top row, Rect(0, 0,
    // 0, 1), with the selected source equal to the switched one. inputChosen false plans a switch
    // with no input picked.
    static matrix::SourceSwitch Switch(int source, bool inputChosen = true) {
        matrix::SourceSwitch sw;
        sw.request.source = source;
        sw.request.input = 3;
        sw.request.address = 7;
        sw.request.selection = Rect(0, 0, 0, 1);
        sw.request.wallRows = 2;
        sw.request.wallCols = 2;
        sw.request.selectedSource = source;
        sw.inputChosen = inputChosen;
        return sw;
    }
    static std::string Plan(const matrix::SourceSwitch& sw) {
        return matrix::PlanSourceSwitch(core::App(), sw).Text().toStdString();
    }
};

// The matrix part for the two top-row screens, which SetUp wires to outputs 1 and 2: one frame per
// screen, each followed by 100 ms.
const char kAvSwitch[] =
    "L1: FF 07 05 03 01 AA\n"
    "sleep 100\n"
    "L1: FF 07 05 03 02 AA\n"
    "sleep 100\n";

// SwitchOrder 1 sends the board command, waits MatrixToScreenTime, then switches the matrix.
// SwitchOrder 0 reverses that order, with the pause between the two. Any other value keeps only
// the map and the matrix part.
TEST_F(SourceSwitch, SwitchOrderSetsWhatGoesFirst) {
    struct Case {
        int order;
        std::string expected;
    } cases[] = {
        {1, std::string("map AV[0..1] = 3\nL1: FB B0 11 12 30 00 AE\nsleep 250\n") + kAvSwitch},
        {0, std::string("map AV[0..1] = 3\n") + kAvSwitch + "sleep 250\nL1: FB B0 11 12 30 00 AE\n"},
        // Any other order records and switches the matrix, but sends no board command and no pause.
        {2, std::string("map AV[0..1] = 3\n") + kAvSwitch},
        {-1, std::string("map AV[0..1] = 3\n") + kAvSwitch},
    };
    for (const Case& c : cases) {
        core::App().Setting.SwitchOrder = c.order;
        EXPECT_EQ(Plan(Switch(core::SrcAV)), c.expected) << "SwitchOrder " << c.order;
    }
}

// SwitchOrder 2 plans no board command, so for each source the plan must equal PlanMatrixSwitch of
// the same request. Every type gets protocol 1 and wiring, and the non-empty check keeps two empty
// plans from passing.
TEST_F(SourceSwitch, MatrixPartIsTheDispatchsOwnPlan) {
    for (int source : {core::SrcAV, core::SrcAV4, core::SrcVGA, core::SrcDVI, core::SrcYPbPr}) {
        core::AppState& s = core::App();
        for (int type = 0; type < core::kMatrixTypes; ++type) {
            s.Matrix[type].Company = 1;
            WireOneToOne(type, 4);
        }
        s.Setting.SwitchOrder = 2;
        const matrix::SourceSwitch sw = Switch(source);
        const matrix::Transcript dispatch = matrix::PlanMatrixSwitch(s, sw.request);
        EXPECT_FALSE(dispatch.Empty()) << source;
        EXPECT_EQ(matrix::PlanSourceSwitch(s, sw).Text(), dispatch.Text()) << source;
    }
}

// The board frame follows CmdForm, while the pause and map records do not. Form 1 adds a 00 before
// the final byte, and form 2 uses another layout. In every layout, step 0 is that frame and step 1
// the 1500 ms pause.
TEST_F(SourceSwitch, SingleScreenYpbprInTheThreeLayouts) {
    core::AppState& s = core::App();
    s.Matrix[MatrixYUV].Company = 1;
    s.Matrix[MatrixYUV].ID = 2;
    WireOneToOne(MatrixYUV, 4);
    s.Setting.SwitchOrder = 1;
    s.Setting.MatrixToScreenTime = 1500;   // milliseconds, as they stand
    matrix::SourceSwitch sw = Switch(core::SrcYPbPr);
    sw.singleScreen = true;
    sw.request.address = 2;
    const struct {
        int cmdForm;
        const char* board;
    } layouts[] = {
        {0, "FB B0 11 12 31 0B AE"},
        {1, "FB B0 11 12 31 0B 00 AE"},
        {2, "FB B0 01 01 01 02 31 0B AE"},
    };
    for (const auto& l : layouts) {
        s.Setting.CmdForm = l.cmdForm;
        EXPECT_EQ(Hex(matrix::SourceBoardFrame(s, sw)), l.board);
        const matrix::Transcript plan = matrix::PlanSourceSwitch(s, sw);
        ASSERT_GE(plan.Steps().size(), 3u);
        EXPECT_EQ(Hex(plan.Steps()[0].bytes), l.board);
        EXPECT_EQ(plan.Steps()[1].kind, matrix::TranscriptStep::Kind::Sleep);
        EXPECT_EQ(plan.Steps()[1].ms, 1500);
        EXPECT_EQ(plan.MapText().toStdString(), "map YUV[0..1] = 3\n");
    }
    s.Setting.CmdForm = 0;
    EXPECT_EQ(Plan(sw),
              "map YUV[0..1] = 3\n"
              "L1: FB B0 11 12 31 0B AE\n"
              "sleep 1500\n"
              "L1: C5 B1 02 A6 05 15 52 03 01 02 1A\n"
              "sleep 100\n");
}

// For each listed type and protocol, the prefix goes on link 1 by default and on link 2 with
// MatrixUseComOnly. The type's own flag or Matrix_Use 0 suppresses it, and Matrix_Use 2 restores
// link 1.
TEST_F(SourceSwitch, PrefixFrameLink) {
    struct Protocol {
        int type, code;
    } protocols[] = {{MatrixAV, 22}, {MatrixAV, 84}, {MatrixVGA, 27}, {MatrixVGA, 37},
                     {MatrixVGA, 66}, {MatrixVGA, 80}, {MatrixDVI, 36}};
    for (const Protocol& p : protocols) {
        SCOPED_TRACE(std::string(matrix::MatrixTypeName(p.type).toStdString()) + " " + std::to_string(p.code));
        core::AppState& s = core::App();
        // Resets the shared state so one protocol's settings do not carry into the next.
        s = core::AppState();
        s.Matrix[p.type].Company = p.code;
        const int source = SourceOf(p.type);
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), 1);
        s.Links.MatrixUseComOnly = 1;
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), 2);
        s.Links = OwnFlag(p.type);
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), std::nullopt);
        s.Links = core::LinkFlags();
        s.Matrix_Use = 0;
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), std::nullopt);
        s.Matrix_Use = 2;
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), 1);
        // Only for a source of that type.
        for (int other : {core::SrcVGA, core::SrcAV, core::SrcYPbPr, core::SrcDVI, core::SrcSVideo})
            if (other != source && matrix::MatrixTypeOfSource(other) != matrix::MatrixTypeOfSource(source)) {
                EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, other), std::nullopt) << other;
            }
        // Not for the type's other protocols.
        s.Matrix[p.type].Company = 1;
        // Protocol 1 of the same type gets no prefix, so the prefix depends on the protocol code
        // and not only on the type.
        EXPECT_EQ(matrix::SourceSwitchPrefixLink(s, source), std::nullopt);
    }
}

// With protocol 22 and SwitchOrder 1, the prefix comes after the board command and its pause,
// directly before the matrix steps. The type's own link flag moves the switch to link 2 and drops
// the prefix.
TEST_F(SourceSwitch, PrefixFrameGoesRightBeforeTheSwitch) {
    core::AppState& s = core::App();
    s.Matrix[MatrixAV].Company = 22;
    s.Setting.SwitchOrder = 1;
    const std::string plan = Plan(Switch(core::SrcAV));
    EXPECT_EQ(plan.substr(plan.find("L1: FB")),
              "L1: FB B0 11 12 30 00 AE\n"
              "sleep 250\n"
              "L1: F2 00 00 22 00 01 00 23\n" +
                  matrix::PlanMatrixSwitch(s, Switch(core::SrcAV).request).StepsText().toStdString());
    // With the type's own link the switch goes there, without the prefix.
    s.Links.AVMatrixUseComOnly = 1;
    const std::string own = Plan(Switch(core::SrcAV));
    EXPECT_EQ(own.find("F2 00 00 22 00 01 00 23"), std::string::npos);
    EXPECT_NE(own.find("L2: "), std::string::npos);
}

// Matrix_Use 0 removes the map records, the prefix and the matrix switch, leaving the pause and
// the board command in SwitchOrder 0's order. Matrix_Use 2 brings back only the prefix.
TEST_F(SourceSwitch, MatricesNotInUse) {
    core::AppState& s = core::App();
    s.Matrix[MatrixAV].Company = 22;
    s.Matrix_Use = 0;
    s.Setting.SwitchOrder = 0;
    EXPECT_EQ(Plan(Switch(core::SrcAV)), "sleep 250\nL1: FB B0 11 12 30 00 AE\n");
    // A hand-edited 2: the prefix frame goes, the switch does not.
    s.Matrix_Use = 2;
    EXPECT_EQ(Plan(Switch(core::SrcAV)), "L1: F2 00 00 22 00 01 00 23\nsleep 250\nL1: FB B0 11 12 30 00 AE\n");
}

TEST_F(SourceSwitch, SVideoGetsOnlyItsBoardCommand) {
    core::App().Setting.SwitchOrder = 1;
    // S-Video has no matrix type, so only the board command and its pause are planned.
    EXPECT_EQ(Plan(Switch(core::SrcSVideo)), "L1: FB B0 11 12 30 09 AE\nsleep 250\n");
}

TEST_F(SourceSwitch, NoInputChosenSendsNoPrefixAndNoSwitch) {
    core::AppState& s = core::App();
    s.Matrix[MatrixAV].Company = 22;
    s.Setting.SwitchOrder = 1;
    // Without a chosen input nothing touches the matrix: there are no map records, prefix or
    // matrix frames.
    EXPECT_EQ(Plan(Switch(core::SrcAV, /*inputChosen=*/false)), "L1: FB B0 11 12 30 00 AE\nsleep 250\n");
}

TEST_F(SourceSwitch, NoSourceChosenPlansNothing) {
    matrix::RoamGeometry g{{10, 10, 50, 50}, 200, 100};
    core::App().CurPopStart = 0x11;
    core::App().CurPopEnd = 0x22;
    for (int order : {0, 1}) {
        core::App().Setting.SwitchOrder = order;
        // SrcNone gives an empty plan from both planners for either order, even with a roaming
        // window selected.
        EXPECT_TRUE(matrix::PlanSourceSwitch(core::App(), Switch(core::SrcNone)).Empty());
        EXPECT_TRUE(matrix::PlanRoamSourceSwitch(core::App(), Switch(core::SrcNone), g).Empty());
    }
}

// On model 9 each screen owns four AV entries, and sub-signal 2 picks the second of each group.
// That gives entries 1 and 5, which hold outputs 12 and 22. Sub-signal 0 leaves only the board
// command.
TEST_F(SourceSwitch, Model9QuadSourceTakesTheSubSignal) {
    core::AppState& s = core::App();
    s.BoardSel = 9;
    s.AvOutputsPerScreen = 4;
    s.Setting.SwitchOrder = 1;
    // Clears SetUp's one-to-one wiring so only the eight entries wired below hold outputs.
    s.MatrixOutputMap[MatrixAV] = {};
    // Screen 0: AV outputs 11..14; screen 1: 21..24.
    Wire(MatrixAV, {11, 12, 13, 14, 21, 22, 23, 24});
    matrix::SourceSwitch sw = Switch(core::SrcAV5);
    sw.request.sourceListIndex = 5;
    sw.request.subSignalIndex = 2;   // "AV2"
    EXPECT_EQ(Plan(sw),
              "map AV[1] = 3\n"
              "map AV[5] = 3\n"
              "L1: FB B0 11 12 30 04 AE\n"
              "sleep 250\n"
              "L1: FF 07 05 03 0C AA\n"
              "sleep 100\n"
              "L1: FF 07 05 03 16 AA\n"
              "sleep 100\n");
    sw.request.subSignalIndex = 0;   // "NULL": the board command only
    EXPECT_EQ(Plan(sw), "L1: FB B0 11 12 30 04 AE\nsleep 250\n");
}

// CurPopStart 0x11 and CurPopEnd 0x22 select a roaming window; they appear as bytes 11 22 in the
// source command and window frames.
class RoamSourceSwitch : public SourceSwitch {
protected:
    void SetUp() override {
        SourceSwitch::SetUp();
        core::App().CurPopStart = 0x11;
        core::App().CurPopEnd = 0x22;
    }
    // Preview grid 400 x 200, window 100 x 50 at 150, 75.
    matrix::RoamGeometry geometry{{150, 75, 100, 50}, 400, 200};
    // Hides the base Plan so the same test style plans a roaming switch with the fixture's
    // geometry.
    std::string Plan(const matrix::SourceSwitch& sw) {
        return matrix::PlanRoamSourceSwitch(core::App(), sw, geometry).Text().toStdString();
    }
};

// The order is fixed: map, source command, pauses of 1000 and 20 ms, two window frames 300 ms
// apart, then the matrix part. SwitchOrder 0, 1 and 5 give the same text.
TEST_F(RoamSourceSwitch, WholeTranscript) {
    core::AppState& s = core::App();
    for (int order : {0, 1, 5}) {
        s.Setting.SwitchOrder = order;   // not consulted
        EXPECT_EQ(Plan(Switch(core::SrcAV3)),
                  "map AV[0..1] = 3\n"
                  "L1: FB B1 11 22 61 02 AE\n"
                  "sleep 1000\n"
                  "sleep 20\n"
                  "L1: F0 B3 11 22 70 32 32 A0\n"
                  "sleep 300\n"
                  "L1: F0 B3 11 22 71 28 28 A0\n" +
                      std::string(kAvSwitch));
    }
}

TEST_F(RoamSourceSwitch, SendsNoPrefixFrame) {
    core::AppState& s = core::App();
    s.Matrix[MatrixAV].Company = 22;
    const matrix::Transcript plan = matrix::PlanRoamSourceSwitch(s, Switch(core::SrcAV), geometry);
    // Step 6 is the first step after source command, pause, pause, frame, pause, frame, so it is
    // where a prefix would sit.
    ASSERT_GT(plan.Steps().size(), 6u);
    EXPECT_NE(plan.Steps()[6].bytes, matrix::MatrixPrefixFrame());
    const std::string text = plan.StepsText().toStdString();
    // The offset 12 is the length of "71 28 28 A0\n", so the comparison starts after the second
    // window frame.
    EXPECT_EQ(text.substr(text.find("71 28 28 A0\n") + 12),
              matrix::PlanMatrixSwitch(s, Switch(core::SrcAV).request).StepsText().toStdString());
}

// CmdForm changes the source command's layout, but the window frames stay the same byte for byte.
// Matrix_Use 0 leaves out the matrix part.
TEST_F(RoamSourceSwitch, SourceCommandFollowsTheLayoutTheRoamingFramesDoNot) {
    core::AppState& s = core::App();
    s.Matrix_Use = 0;
    const struct {
        int cmdForm;
        const char* source;
    } layouts[] = {{0, "FB B1 11 22 61 0E AE"}, {1, "FB B1 11 22 61 0E 00 AE"}, {2, "FB B1 01 01 02 02 61 0E AE"}};
    for (const auto& l : layouts) {
        s.Setting.CmdForm = l.cmdForm;
        EXPECT_EQ(Plan(Switch(core::SrcDVI)), std::string("L1: ") + l.source +
                                                  "\nsleep 1000\nsleep 20\n"
                                                  "L1: F0 B3 11 22 70 32 32 A0\n"
                                                  "sleep 300\n"
                                                  "L1: F0 B3 11 22 71 28 28 A0\n");
    }
}

// With no window chosen, the source command is skipped. The pauses and window frames still go out,
// with 00 00 in place of the window bytes.
TEST_F(RoamSourceSwitch, NoRoamingWindowChosenSkipsOnlyTheSourceCommand) {
    core::AppState& s = core::App();
    s.Matrix_Use = 0;
    s.CurPopStart = 0;
    s.CurPopEnd = 0;
    EXPECT_EQ(Plan(Switch(core::SrcVGA)),
              "sleep 1000\nsleep 20\n"
              "L1: F0 B3 00 00 70 32 32 A0\n"
              "sleep 300\n"
              "L1: F0 B3 00 00 71 28 28 A0\n");
    s.CurPopStart = 0x10;   // a zero column
    s.CurPopEnd = 0x22;
    EXPECT_EQ(Plan(Switch(core::SrcVGA)).find("FB B1"), std::string::npos);
}

// A window filling the whole 400 x 200 preview gives 00 00 in the first window frame and 64 64 in
// the second.
TEST_F(RoamSourceSwitch, WindowAsLargeAsItsAreaSendsZero) {
    core::App().Matrix_Use = 0;
    geometry = {{0, 0, 400, 200}, 400, 200};
    EXPECT_EQ(Plan(Switch(core::SrcVGA)),
              "L1: FB B1 11 22 61 0C AE\n"
              "sleep 1000\nsleep 20\n"
              "L1: F0 B3 11 22 70 00 00 A0\n"
              "sleep 300\n"
              "L1: F0 B3 11 22 71 64 64 A0\n");
}

TEST_F(RoamSourceSwitch, NoInputChosenSwitchesNoMatrix) {
    // Three sends remain: the source command and the two window frames.
    EXPECT_EQ(matrix::PlanRoamSourceSwitch(core::App(), Switch(core::SrcAV, false), geometry).SendCount(), 3);
}

// On a 3 x 3 wall, rows 1..2 and columns 1..2 are cells 4, 5, 7 and 8 (row times 3 plus column).
// Only those cells get DVI in ScreenSource and a key in Unit1, and the callback sees them row by
// row.
TEST(StoreScreenSources, ExactlyTheSelectedScreens) {
    QTemporaryDir dir;
    core::App() = core::AppState();
    core::AppState& s = core::App();
    s.Setting.Row = 3;
    s.Setting.Col = 3;
    s.ScreenSource.fill(core::SrcNone);
    std::vector<std::pair<int, int>> cells;
    {
        platform::IniFile ini(dir.filePath("Setting.ini"));
        matrix::StoreScreenSources(s, ini, core::SrcDVI, Rect(1, 1, 2, 2),
                                   [&](int row, int col) { cells.emplace_back(row, col); });
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    platform::IniFile ini(dir.filePath("Setting.ini"));
    EXPECT_EQ(ini.ReadSection("Unit1"), (QStringList{"Source4", "Source5", "Source7", "Source8"}));
    for (int k = 0; k < 9; ++k) {
        const bool selected = k == 4 || k == 5 || k == 7 || k == 8;
        EXPECT_EQ(s.ScreenSource[k], selected ? core::SrcDVI : core::SrcNone) << k;
        EXPECT_EQ(ini.ReadInteger("Unit1", "Source" + QString::number(k), -1), selected ? core::SrcDVI : -1) << k;
    }
    core::App() = core::AppState();
}

}  // namespace
