/*
 * Checks how a matrix switch request becomes a plan and how the live switch carries it out.
 * PlanMatrixSwitch reads the shared core::App state and a SwitchRequest and returns a transcript.
 * Its lines are "map TYPE[entries] = input" for each recorded input, "Ln: bytes" for each send on
 * link n, and "sleep ms" for each wait. A ProtocolRegistry decides which command builder and walk
 * each type and protocol gets. Tests pass their own registry to swap in the tagged text command
 * below. MatrixControl runs the same plan through a send callback and the recording sleeper seam,
 * and writes MatrixInputMap. The fixture resets the shared state before each test; looping cases
 * reset it again for each case.
 */
#include "matrix/MatrixSwitch.h"

#include <utility>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/SwitchCall.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using matrix::Family;

// The fixture gives each test a fresh AppState and recording seams.
class MatrixSwitch : public MatrixTest {};

// A stand-in command for protocols whose family is not the subject: the text
// "i<input>o<output>" and the delay.
matrix::Transcript Tagged(const matrix::CommandContext& ctx, int input, int output) {
    matrix::Transcript t;
    // Text sends appear quoted in the transcript, for example "i6o9", unlike hex byte sends, so
    // the expected strings show which output each send addressed.
    t.SendText(ctx.link, QStringLiteral("i%1o%2").arg(input).arg(output).toLatin1());
    t.Sleep(ctx.delayMs);
    return t;
}

// Same as Plan from the support header, but with an explicit registry instead of the default one.
std::string PlanWith(const matrix::ProtocolRegistry& registry, const matrix::SwitchRequest& request) {
    return matrix::PlanMatrixSwitch(core::App(), request, registry).Text().toStdString();
}

// Each case must do nothing at all: no send, no wait, and an input map equal to a fresh state's.
// S-video, the second YPbPr and source 13 select no matrix. Protocol 0, VGA 75 and index 104 (the
// VGA list size) have no built command.
TEST_F(MatrixSwitch, NothingAtAll) {
    struct Case {
        const char* name;
        int type, company, source;
    } cases[] = {
        {"S-video", MatrixAV, 1, core::SrcSVideo},
        {"second YPbPr", MatrixYUV, 1, core::SrcYPbPr2},
        {"no source", MatrixAV, 1, core::SrcNone},
        {"source beyond the table", MatrixAV, 1, 13},
        {"negative source", MatrixAV, 1, -1},
        {"protocol 0", MatrixVGA, 0, core::SrcVGA},
        {"VGA 75 Pallun", MatrixVGA, 75, core::SrcVGA},
        {"protocol beyond the list", MatrixVGA, 104, core::SrcRGB},
        {"negative protocol", MatrixDVI, -1, core::SrcDVI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one test, so the state must be reset by hand for each case.
        core::App() = core::AppState();
        // Every type gets a valid protocol, so only the case's own field can stop the switch.
        for (auto& config : core::App().Matrix) config.Company = 1;
        core::App().Matrix[c.type].Company = c.company;
        // Every type is wired, so missing wiring is never the reason nothing happens.
        for (int type = 0; type < core::kMatrixTypes; ++type) Wire(type, {1, 2, 3, 4});
        // Clears waits left by the previous case, so the emptiness check sees only this case.
        seams.sleeper.waits.clear();
        std::vector<int> links;
        // Input 3 at address 1 on a 2x2 wall; the callback records the link and reports success.
        matrix::MatrixControl(WholeWall(c.source, 3, 1, 2, 2), [&](int link, const QByteArray&) {
            links.push_back(link);
            return true;
        });
        EXPECT_TRUE(links.empty());
        EXPECT_TRUE(seams.sleeper.waits.empty());
        const core::AppState fresh;
        EXPECT_EQ(core::App().MatrixInputMap, fresh.MatrixInputMap);
    }
}

// With an empty registry, even a configured and wired protocol plans nothing, and the one-output
// command has no value.
TEST_F(MatrixSwitch, ProtocolNotBuiltSendsNothing) {
    const matrix::ProtocolRegistry none;
    core::App().Matrix[MatrixAV].Company = 4;
    Wire(MatrixAV, {1, 2});
    EXPECT_EQ(PlanWith(none, WholeWall(core::SrcAV, 3, 1, 1, 2)), "");
    const matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), MatrixAV, 4, 1, core::SrcAV);
    EXPECT_FALSE(matrix::MatrixSwitchCommand(ctx, 2, 3, none).has_value());
}

// Reading the five flags by position: if the first is set, every type uses link 2. Otherwise, the
// type's own position (2 AV, 3 VGA, 4 DVI, 5 YPbPr) selects link 2, 3, 4 or 5. Otherwise, the link
// is 1. The other types' positions never matter. The wait is the type's DelayTime, set to 10, 20,
// 30, 40 below. HDMI goes to the DVI matrix.
TEST_F(MatrixSwitch, LinkAndDelayOfEachTypeUnderTheFlags) {
    struct Case {
        int source;
        core::LinkFlags flags;
        const char* expected;
    } cases[] = {
        {core::SrcAV, {0, 0, 0, 0, 0}, "map AV[0] = 2\nL1: C5 B1 01 A2 04 15 52 02 01 11\nsleep 10\n"},
        {core::SrcAV, {0, 1, 0, 0, 0}, "map AV[0] = 2\nL2: C5 B1 01 A2 04 15 52 02 01 11\nsleep 10\n"},
        {core::SrcAV, {1, 0, 0, 0, 0}, "map AV[0] = 2\nL2: C5 B1 01 A2 04 15 52 02 01 11\nsleep 10\n"},
        {core::SrcAV, {0, 0, 1, 1, 1}, "map AV[0] = 2\nL1: C5 B1 01 A2 04 15 52 02 01 11\nsleep 10\n"},
        {core::SrcVGA, {0, 0, 0, 0, 0}, "map VGA[0] = 2\nL1: C5 B1 01 A3 04 15 52 02 01 12\nsleep 20\n"},
        {core::SrcVGA, {0, 0, 1, 0, 0}, "map VGA[0] = 2\nL3: C5 B1 01 A3 04 15 52 02 01 12\nsleep 20\n"},
        {core::SrcVGA, {1, 0, 1, 0, 0}, "map VGA[0] = 2\nL2: C5 B1 01 A3 04 15 52 02 01 12\nsleep 20\n"},
        {core::SrcVGA, {0, 1, 0, 1, 1}, "map VGA[0] = 2\nL1: C5 B1 01 A3 04 15 52 02 01 12\nsleep 20\n"},
        {core::SrcDVI, {0, 0, 0, 1, 0}, "map DVI[0] = 2\nL4: C5 B1 01 A5 04 15 52 02 01 14\nsleep 30\n"},
        {core::SrcHDMI, {1, 0, 0, 1, 0}, "map DVI[0] = 2\nL2: C5 B1 01 A5 04 15 52 02 01 14\nsleep 30\n"},
        {core::SrcDVI, {0, 1, 1, 0, 1}, "map DVI[0] = 2\nL1: C5 B1 01 A5 04 15 52 02 01 14\nsleep 30\n"},
        {core::SrcYPbPr, {0, 0, 0, 0, 1}, "map YUV[0] = 2\nL5: C5 B1 01 A6 04 15 52 02 01 15\nsleep 40\n"},
        {core::SrcYPbPr, {1, 0, 0, 0, 1}, "map YUV[0] = 2\nL2: C5 B1 01 A6 04 15 52 02 01 15\nsleep 40\n"},
        {core::SrcYPbPr, {0, 1, 1, 1, 0}, "map YUV[0] = 2\nL1: C5 B1 01 A6 04 15 52 02 01 15\nsleep 40\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        core::App() = core::AppState();
        for (int type = 0; type < core::kMatrixTypes; ++type) {
            core::App().Matrix[type].Company = 1;
            core::App().Matrix[type].DelayTime = 10 * (type + 1);
            Wire(type, {1});
        }
        core::App().Links = c.flags;
        // Input 2 at address 1 on a one-screen wall records entry 0 and sends once.
        EXPECT_EQ(Plan(WholeWall(c.source, 2, 1, 1, 1)), c.expected);
    }
}

// A stored delay of -50 ms is planned as a zero wait rather than passed through.
TEST_F(MatrixSwitch, NegativeDelayCountsAsZero) {
    core::App().Matrix[MatrixAV] = {1, 0, 1, 16, -50};
    Wire(MatrixAV, {1});
    EXPECT_EQ(Plan(WholeWall(core::SrcAV, 2, 1, 1, 1)),
              "map AV[0] = 2\nL1: C5 B1 01 A2 04 15 52 02 01 11\nsleep 0\n");
}

// Wiring row by row gives entry 5 output 0 and entry 8 output -1. Both count as unwired: they are
// left out of the map and never sent. Outputs are sent once, in order of first sight: 9, 8, 7, 6,
// 5, 4, 3. Later duplicates are only recorded. Each send waits 100 ms, the fresh state's VGA
// delay.
TEST_F(MatrixSwitch, WalkOrderSelectionAndInputMap) {
    matrix::ProtocolRegistry registry;
    registry.Add(MatrixVGA, 3, Family::FfAaFrame, {Tagged, {}});
    core::App().Matrix[MatrixVGA].Company = 3;
    core::App().Setting.Row = 9;  // the walk follows the wall-size window's lists, not Row and Col
    core::App().Setting.Col = 9;
    // 3 x 4 wall, row by row.
    Wire(MatrixVGA, {9, 8, 7, 6,
                     5, 0, 8, 5,
                     -1, 4, 9, 3});
    struct Case {
        const char* name;
        core::ScreenRect selection;
        const char* expected;
    } cases[] = {
        {"whole wall: each output once in first-sight order; unwired screens skipped",
         Rect(0, 0, 2, 3),
         "map VGA[0..4] = 6\nmap VGA[6..7] = 6\nmap VGA[9..11] = 6\n"
         "L1: \"i6o9\"\nsleep 100\nL1: \"i6o8\"\nsleep 100\nL1: \"i6o7\"\nsleep 100\nL1: \"i6o6\"\nsleep 100\n"
         "L1: \"i6o5\"\nsleep 100\nL1: \"i6o4\"\nsleep 100\nL1: \"i6o3\"\nsleep 100\n"},
        {"a block: duplicates record the input but send once",
         Rect(1, 1, 2, 3),
         "map VGA[6..7] = 6\nmap VGA[9..11] = 6\n"
         "L1: \"i6o8\"\nsleep 100\nL1: \"i6o5\"\nsleep 100\nL1: \"i6o4\"\nsleep 100\nL1: \"i6o9\"\nsleep 100\n"
         "L1: \"i6o3\"\nsleep 100\n"},
        {"one unwired screen: nothing", Rect(1, 1, 1, 1), ""},
        {"a selection beyond the wall: only the wall's cells", Rect(2, 2, 40, 40),
         "map VGA[10..11] = 6\nL1: \"i6o9\"\nsleep 100\nL1: \"i6o3\"\nsleep 100\n"},
    };
    // The clipped case covers Rect(2, 2, 40, 40), which keeps only entries 10 and 11 (outputs 9
    // and 3). The 1x1 block at (1, 1) is entry 5, which is unwired, so nothing is sent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall size in the request is 3 x 4; each case narrows only the selection.
        matrix::SwitchRequest r = WholeWall(core::SrcRGB, 6, 1, 3, 4);
        r.selection = c.selection;
        EXPECT_EQ(PlanWith(registry, r), c.expected);
    }
}

// SourceList on AV maps list indices 1..4 to entries 0..3. List index 5 is the quad source, which
// takes its sub-signal minus 1, where 0 gives nothing. List indices 0 and 6 give nothing.
// StoredSource maps AV..AV4 to entries 0..3 and the quad AV5 by its sub-signal. On DVI it maps DVI
// to 0 and HDMI to 1. The None rule gives no entry.
TEST(Model9EntryChoice, FromTheWindowsChoices) {
    struct Case {
        matrix::Model9Rule rule;
        int type;
        int sourceListIndex, selectedSource, subSignal;
        int expected;  // -1: no entry
    } cases[] = {
        {matrix::Model9Rule::SourceList, MatrixAV, 1, core::SrcNone, 0, 0},
        {matrix::Model9Rule::SourceList, MatrixAV, 4, core::SrcNone, 0, 3},
        {matrix::Model9Rule::SourceList, MatrixAV, 5, core::SrcAV, 2, 1},   // quad, "AV2"
        {matrix::Model9Rule::SourceList, MatrixAV, 5, core::SrcAV, 4, 3},   // quad, "AV4"
        {matrix::Model9Rule::SourceList, MatrixAV, 5, core::SrcAV, 0, -1},  // quad, "NULL"
        {matrix::Model9Rule::SourceList, MatrixAV, 0, core::SrcAV3, 0, -1}, // VGA in the list
        {matrix::Model9Rule::SourceList, MatrixAV, 6, core::SrcAV3, 0, -1}, // S-video
        {matrix::Model9Rule::StoredSource, MatrixAV, 1, core::SrcAV, 0, 0},
        {matrix::Model9Rule::StoredSource, MatrixAV, 1, core::SrcAV4, 0, 3},
        {matrix::Model9Rule::StoredSource, MatrixAV, 1, core::SrcAV5, 3, 2},  // quad, "AV3"
        {matrix::Model9Rule::StoredSource, MatrixAV, 1, core::SrcAV5, 0, -1},
        {matrix::Model9Rule::StoredSource, MatrixAV, 2, core::SrcDVI, 0, -1},
        {matrix::Model9Rule::StoredSource, MatrixDVI, 1, core::SrcDVI, 0, 0},
        {matrix::Model9Rule::StoredSource, MatrixDVI, 1, core::SrcHDMI, 0, 1},
        {matrix::Model9Rule::StoredSource, MatrixDVI, 1, core::SrcAV, 1, -1},
        {matrix::Model9Rule::None, MatrixAV, 1, core::SrcAV, 0, -1},
    };
    for (const Case& c : cases) {
        matrix::SwitchRequest r;
        r.sourceListIndex = c.sourceListIndex;
        r.selectedSource = c.selectedSource;
        r.subSignalIndex = c.subSignal;
        // -1 in the expected column stands for an empty result, through value_or.
        EXPECT_EQ(matrix::Model9Entry(c.rule, c.type, r).value_or(-1), c.expected)
            << int(c.rule) << " " << c.type << " " << c.sourceListIndex << " " << c.selectedSource << " " << c.subSignal;
    }
}

// With board 9 and a protocol that has the choice, screen s uses AV entry 4s + e or DVI entry 2s +
// e. With s = r * 3 + c, screen (1, 0) is s = 3, so AV3 (e = 2) records entries 2 and 14. Without
// the choice, entries follow the cell index, 0 and 1.
TEST_F(MatrixSwitch, Model9EntryChoiceInTheWalk) {
    matrix::ProtocolRegistry registry;
    registry.Add(MatrixAV, 4, Family::FfAaFrame, {Tagged, {}});     // source list
    registry.Add(MatrixAV, 30, Family::F8SumFrame, {Tagged, {}});   // stored source
    registry.Add(MatrixDVI, 2, Family::LenBatchFrame, {Tagged, {}});
    registry.Add(MatrixDVI, 4, Family::FfAaFrame, {Tagged, {}});    // no entry choice
    struct Case {
        const char* name;
        int board, type, code, source, sourceListIndex, selectedSource, subSignal;
        const char* expected;
    } cases[] = {
        {"AV3 from the source list: entries 4s + 2", 9, MatrixAV, 4, core::SrcAV3, 3, core::SrcAV, 0,
         "map AV[2] = 5\nmap AV[14] = 5\nL1: \"i5o13\"\nsleep 100\nL1: \"i5o43\"\nsleep 100\n"},
        {"quad with sub-signal AV2: entries 4s + 1", 9, MatrixAV, 4, core::SrcAV5, 5, core::SrcAV5, 2,
         "map AV[1] = 5\nmap AV[13] = 5\nL1: \"i5o12\"\nsleep 100\nL1: \"i5o42\"\nsleep 100\n"},
        {"quad with sub-signal NULL: nothing", 9, MatrixAV, 4, core::SrcAV5, 5, core::SrcAV5, 0, ""},
        {"a source the choice does not know: nothing", 9, MatrixAV, 4, core::SrcAV, 0, core::SrcAV, 1, ""},
        {"the chosen entry decides which screens take part", 9, MatrixAV, 4, core::SrcAV4, 4, core::SrcAV, 0,
         "map AV[3] = 5\nL1: \"i5o14\"\nsleep 100\n"},
        {"stored source AV2", 9, MatrixAV, 30, core::SrcAV2, 1, core::SrcAV2, 0,
         "map AV[1] = 5\nmap AV[13] = 5\nL1: \"i5o12\"\nsleep 100\nL1: \"i5o42\"\nsleep 100\n"},
        {"DVI2 from the stored source: entries 2s + 1", 9, MatrixDVI, 2, core::SrcHDMI, 1, core::SrcHDMI, 0,
         "map DVI[1] = 5\nmap DVI[7] = 5\nL1: \"i5o62\"\nsleep 100\nL1: \"i5o92\"\nsleep 100\n"},
        {"a DVI protocol without the choice: one entry per screen", 9, MatrixDVI, 4, core::SrcHDMI, 1,
         core::SrcHDMI, 0, "map DVI[0..1] = 5\nL1: \"i5o61\"\nsleep 100\nL1: \"i5o62\"\nsleep 100\n"},
        {"another controller model: one entry per screen", 5, MatrixAV, 4, core::SrcAV3, 3, core::SrcAV3, 0,
         "map AV[0..1] = 5\nL1: \"i5o11\"\nsleep 100\nL1: \"i5o12\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        // The board model decides whether the entry choice applies; the "another controller model"
        // case uses 5.
        core::App().BoardSel = uint8_t(c.board);
        core::App().Setting.Col = 3;  // s = r * Col + c, whatever the wall-size window shows
        core::App().Matrix[c.type].Company = c.code;
        // Screen (0, 0): AV entries 0..3, DVI 0..1; screen (1, 0), s = 3: AV 12..15, DVI 6..7.
        Wire(MatrixAV, {11, 12, 13, 14});
        // Entry 15 is left unwired (0), so choosing entry 3 includes only screen (0, 0).
        Wire(MatrixAV, {41, 42, 43, 0}, 12);
        Wire(MatrixDVI, {61, 62});
        Wire(MatrixDVI, {91, 92}, 6);
        matrix::SwitchRequest r = WholeWall(c.source, 5, 1, 2, 1);
        r.sourceListIndex = c.sourceListIndex;
        r.selectedSource = c.selectedSource;
        r.subSignalIndex = c.subSignal;
        EXPECT_EQ(PlanWith(registry, r), c.expected);
    }
}

// Live emitters of the kinds the families need, on the dispatch's walk.
TEST_F(MatrixSwitch, WalkHooksForBatchListAndWholeWallForms) {
    matrix::ProtocolRegistry registry;
    // Keypad form: every selected wired screen, duplicates included.
    registry.Add(MatrixDVI, 13, Family::KeypadSequenceCommand,
                 {Tagged, [](matrix::SwitchCall& call) {
                      matrix::SwitchCall::WalkHooks hooks;
                      hooks.screen = [&](const matrix::SwitchCall::Screen& s) {
                          // The tag carries both the output and the entry index, so the transcript
                          // shows the duplicate output 7 sent for entries 0 and 1.
                          call.SendText(QStringLiteral("k%1@%2").arg(s.output).arg(s.entry).toLatin1());
                          call.Delay();
                      };
                      call.Walk(hooks);
                  }});
    // Batch flushed at the wall's last cell, selected or not; records the input - 1.
    registry.Add(MatrixAV, 11, Family::BinarySumFrame,
                 {Tagged, [](matrix::SwitchCall& call) {
                      QByteArray batch;
                      matrix::SwitchCall::WalkHooks hooks;
                      // batch and the hooks live in this lambda's frame, so they stay valid for
                      // the whole synchronous Walk call.
                      hooks.newOutput = [&](int output) { batch += QByteArray::number(output); };
                      hooks.afterCell = [&](const matrix::SwitchCall::Cell& cell) {
                          // Sending and waiting only at the wall's last cell gives one batched
                          // send and one wait per switch, even when that cell is outside the
                          // selection.
                          if (!cell.last) return;
                          if (!batch.isEmpty()) call.SendText(batch);
                          call.Delay();
                      };
                      call.Walk(hooks);
                  }});
    // Whole-wall form: the whole map, one command, no wait.
    registry.Add(MatrixVGA, 22, Family::AsciiTieCommand,
                 {Tagged, [](matrix::SwitchCall& call) {
                      // A 1x1 wall also counts as whole. RecordWholeWall then writes every entry,
                      // including the unwired entry 2, and the single "all" send has no wait after
                      // it.
                      if (call.WholeWallSelected()) {
                          call.RecordWholeWall();
                          call.SendText("all");
                          return;
                      }
                      // A partial selection falls back to one command per output.
                      matrix::PerOutputLive(call, Tagged);
                  }});
    // Records the input's low eight bits.
    registry.Add(MatrixAV, 18, Family::AsciiHexCommand, {Tagged, {}});
    struct Case {
        const char* name;
        int type, code, source, input;
        int rows, cols;
        core::ScreenRect selection;
        const char* expected;
    } cases[] = {
        {"no duplicate test", MatrixDVI, 13, core::SrcDVI, 4, 2, 2, Rect(0, 0, 1, 1),
         "map DVI[0..1] = 4\nmap DVI[3] = 4\nL1: \"k7@0\"\nsleep 100\nL1: \"k7@1\"\nsleep 100\nL1: \"k8@3\"\nsleep 100\n"},
        {"flush at the last cell although it is not selected", MatrixAV, 11, core::SrcAV, 4, 2, 2, Rect(0, 0, 0, 1),
         "map AV[0..1] = 3\nL1: \"7\"\nsleep 100\n"},
        {"a wait at the last cell even with an empty batch", MatrixAV, 11, core::SrcAV, 4, 2, 2, Rect(1, 0, 1, 0),
         "sleep 100\n"},
        {"whole wall: every screen records, wired or not", MatrixVGA, 22, core::SrcVGA, 4, 2, 2, Rect(0, 0, 1, 1),
         "map VGA[0..3] = 4\nL1: \"all\"\n"},
        {"a one-screen wall counts as the whole wall", MatrixVGA, 22, core::SrcVGA, 4, 1, 1, Rect(0, 0, 0, 0),
         "map VGA[0] = 4\nL1: \"all\"\n"},
        {"part of the wall: per output", MatrixVGA, 22, core::SrcVGA, 4, 2, 2, Rect(0, 0, 1, 0),
         "map VGA[0] = 4\nL1: \"i4o7\"\nsleep 100\n"},
        {"input mod 256 recorded", MatrixAV, 18, core::SrcAV, 266, 1, 2, Rect(0, 0, 0, 1),
         "map AV[0..1] = 10\nL1: \"i266o7\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        core::App().Matrix[c.type].Company = c.code;
        // The same four-entry wiring serves every case; 2x2 walls use all four entries, and the
        // 1x2 wall uses entries 0 and 1.
        Wire(c.type, {7, 7, 0, 8});
        matrix::SwitchRequest r = WholeWall(c.source, c.input, 1, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(PlanWith(registry, r), c.expected);
    }
}

// The config gives protocol 1, ID 2, InputMax 300 and a 250 ms delay. The DVI flag puts the send
// on link 4. Entries 0 and 1 share output 260, so there is one send and one wait. Input 258 is
// recorded in both. Unwired entry 2 keeps its preset 9, and entry 3 lies outside the 1x3 wall and
// keeps its fresh value.
TEST_F(MatrixSwitch, MatrixControlRecordsThenSendsAndWaits) {
    core::App().Matrix[MatrixDVI] = {1, 0, 2, 300, 250};
    core::App().Links.DVIMatrixUseComOnly = 1;
    core::App().MatrixSwitchType = 1;
    Wire(MatrixDVI, {260, 260, 0});
    core::App().MatrixInputMap[MatrixDVI][2] = 9;
    std::vector<std::pair<int, QString>> sent;
    matrix::MatrixControl(WholeWall(core::SrcDVI, 258, 2, 1, 3),
                          [&](int link, const QByteArray& bytes) {
                              // HexBytes gives the space-separated uppercase pairs that the
                              // expected frame is written in.
                              sent.emplace_back(link, matrix::HexBytes(bytes));
                              return true;
                          });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 4);
    EXPECT_EQ(sent[0].second, "C5 B1 02 A5 06 25 52 01 02 01 04 2C");
    EXPECT_EQ(seams.sleeper.waits, std::vector<int>{250});
    EXPECT_EQ(core::App().MatrixInputMap[MatrixDVI][0], 258);
    EXPECT_EQ(core::App().MatrixInputMap[MatrixDVI][1], 258);
    EXPECT_EQ(core::App().MatrixInputMap[MatrixDVI][2], 9) << "unwired screen keeps its entry";
    EXPECT_EQ(core::App().MatrixInputMap[MatrixDVI][3], 1);
}

// Without a registry argument, the default catalogue decides. AV 1 and 4 and VGA 60 are built.
// Index 0, VGA 75, DVI 58 (the DVI list size) and -1 are not.
TEST_F(MatrixSwitch, OneOutputCommandOnlyForBuiltProtocols) {
    struct Case {
        int type, code;
        bool exists;
    } cases[] = {
        {MatrixAV, 1, true}, {MatrixVGA, 60, true}, {MatrixAV, 0, false},  {MatrixVGA, 75, false},
        {MatrixAV, 4, true}, {MatrixDVI, 58, false}, {MatrixYUV, -1, false},
    };
    for (const Case& c : cases) {
        const matrix::CommandContext ctx =
            matrix::MakeCommandContext(core::App(), core::MatrixSignalType(c.type), c.code, 1, core::SrcVGA);
        EXPECT_EQ(matrix::MatrixSwitchCommand(ctx, 2, 3).has_value(), c.exists) << c.type << " " << c.code;
    }
    // A context with a switch type outside 0..2 or a negative delay, as a caller might build it.
    matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), MatrixAV, 1, 1, core::SrcAV);
    // Setting the fields directly bypasses MakeCommandContext. Even so, switch type 9 still builds
    // a command, and the -3 ms delay is planned as a zero wait.
    ctx.switchType = 9;
    ctx.delayMs = -3;
    EXPECT_EQ(matrix::MatrixSwitchCommand(ctx, 2, 3)->Text().toStdString(),
              "L1: C5 B1 01 A2 04 15 52 02 03 13\nsleep 0\n");
}

// MakeCommandContext copies the stored config and the Setting rows and columns as they are. It
// takes the address from its argument, turns the -10 ms delay into 0 and switch type 200 into 1,
// and with MatrixUseComOnly set, puts the VGA switch on link 3.
TEST_F(MatrixSwitch, ContextOfTheLiveSwitch) {
    core::App().Matrix[MatrixVGA] = {47, 3, 9, 64, -10};
    core::App().Links.MatrixUseComOnly = 1;
    core::App().MatrixSwitchType = 200;
    core::App().Setting.Row = 10;
    core::App().Setting.Col = 12;
    const matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), MatrixVGA, 47, 5, core::SrcRGB);
    EXPECT_EQ(ctx.link, 3);
    EXPECT_EQ(ctx.delayMs, 0);
    EXPECT_EQ(ctx.switchType, 1);
    EXPECT_EQ(ctx.address, 5);
    EXPECT_EQ(ctx.config.ID, 9);
    EXPECT_EQ(ctx.config.Type, 3);
    EXPECT_EQ(ctx.source, core::SrcRGB);
    EXPECT_EQ(ctx.settingRows, 10);
    EXPECT_EQ(ctx.settingCols, 12);
}

}  // namespace
