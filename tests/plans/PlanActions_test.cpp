/*
 * Drives the plan actions end to end, with a FakeWindow and a Recorder standing in for the window
 * and the serial links. Each test builds state through the fixture and calls RecallFromPlanList,
 * SavePlan, MatrixRecallyPlan or RemoteRecall. It then checks the transcript of sends and waits,
 * any message shown, the current plan, the window's grid refresh count and the keys left in the
 * settings file. Recall and save both go through matrix preset frames, a board frame whose layout
 * follows SwitchOrder and CmdForm, and the plan keys in the file. A fatal error raised through
 * ProgramEnd is checked to cut a recall off at its next step.
 */
#include "plans/PlanActions.h"

#include <algorithm>
#include <chrono>

#include "PlanTestSupport.h"
#include "plans/PlanKeys.h"
#include "plans/PlanSave.h"
#include "plans/RecallTimeline.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "tests/support/TestFolder.h"
#include "tests/support/plans/LongestPlanSave.h"

namespace {

using namespace planstest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using testsupport::TestFolder;

class PlanActions : public ::testing::Test {
protected:
    // Every test points the state at its own temporary settings file and uses a 1 x 2 wall, so a
    // plan covers screen entries 0 and 1, and the window reports the same size.
    void SetUp() override {
        state->SettingIniPath = folder.SettingIniPath();
        state->Setting.Row = 1;
        state->Setting.Col = 2;
        window.wall = WallOf(1, 2);
    }
    QString Key(const QString& section, const QString& key) {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString(section, key, "<none>");
    }

    TestFolder folder;
    // FreshState fills every matrix input map with 1, which is the value a save writes for any
    // entry a test did not set.
    std::unique_ptr<core::AppState> state = FreshState();
    FakeWindow window;
    Recorder rec;
};

TEST_F(PlanActions, UnsavedPlanShowsTheMessageAndSendsNothing) {
    const struct {
        int language;
        const char* text;
        const char* caption;
    } cases[] = {
        {0, "没有保存此预案", "错误提示"},
        {1, "Do not save this plan!", "Error"},
        {2, "Do not save this plan!", "Error"},
    };
    // Wall_Mode starts at "0", so the final check shows that a refused recall never writes the
    // selected plan into the file.
    folder.SetKey("Wall", "Wall_Mode", "0");
    for (const auto& c : cases) {
        state->Setting.Language = c.language;
        // A matrix is configured, yet nothing is sent, because plan 3 is not marked saved.
        state->Matrix[MatrixVGA] = {1, 0, 7, 4, 100};
        rec.seams.messages.shown.clear();
        // CurrentPlan still moves to the selection even though the recall is refused.
        plans::RecallFromPlanList(*state, window, 3, rec.Writer());
        EXPECT_EQ(state->CurrentPlan, 3);
        ASSERT_EQ(rec.seams.messages.shown.size(), 1u);
        EXPECT_EQ(rec.seams.messages.shown[0].text, c.text);
        EXPECT_EQ(rec.seams.messages.shown[0].caption, c.caption);
        EXPECT_EQ(rec.seams.messages.shown[0].buttons, platform::MsgButtons::Ok);
    }
    EXPECT_EQ(rec.Text(), "");
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(Key("Wall", "Wall_Mode"), "0");
    // Timer and remote callers get no message at all.
    EXPECT_FALSE(plans::MatrixRecallyPlan(*state, window, rec.Writer()));
    EXPECT_EQ(rec.seams.messages.shown.size(), 1u);
}

TEST_F(PlanActions, NoEntrySelectedDoesNothing) {
    state->CurrentPlan = 4;
    state->PlanSaved.fill(1);
    // -1 stands for no selected entry and 16 is one past the sixteen plans. Both are ignored by
    // recall and save, even with every plan marked saved.
    for (int index : {-1, 16}) {
        plans::RecallFromPlanList(*state, window, index, rec.Writer());
        plans::SavePlan(*state, window, index, rec.Writer());
    }
    EXPECT_EQ(state->CurrentPlan, 4);
    EXPECT_EQ(rec.Text(), "");
    EXPECT_TRUE(rec.seams.messages.shown.empty());
    // Not even an empty settings file is created.
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()));
}

TEST_F(PlanActions, SwitchOrderAndBoardFrameLayouts) {
    // A Sarvel VGA matrix, plan 1 (index 0) saved; 2000 ms between the parts.
    const std::string matrix =
        Lines({"L1: C5 B1 07 A3 03 11 00 01 BF", "sleep 500", "L1: C5 B1 07 A4 03 11 00 01 C0", "sleep 1000"});
    // SwitchOrder 0 sends the matrices, pauses, then sends the board frame. SwitchOrder 1 sends
    // the board frame first, with an extra 00 byte for CmdForm 1. SwitchOrder 2 and -1 send only
    // the board frame and leave keys and screens alone. CmdForm 2 gives the longer layout with 01
    // 01 FF FF, while CmdForm 0 and 3 give the same frame. The plan byte is the index plus one:
    // index 0 gives 01 and index 15 gives 10 hex.
    const struct {
        int switchOrder, cmdForm, plan;
        std::string run;
        bool loaded;
    } cases[] = {
        {0, 0, 0, matrix + Lines({"sleep 2000", "L1: FB B1 11 FF CA 01 AE"}), true},
        {0, 3, 0, matrix + Lines({"sleep 2000", "L1: FB B1 11 FF CA 01 AE"}), true},
        {1, 1, 0, Lines({"L1: FB B1 11 FF CA 01 00 AE", "sleep 2000"}) + matrix, true},
        {2, 2, 0, Lines({"L1: FB B1 01 01 FF FF CA 01 AE"}), false},
        {2, 2, 15, Lines({"L1: FB B1 01 01 FF FF CA 10 AE"}), false},
        {-1, 0, 15, Lines({"L1: FB B1 11 FF CA 10 AE"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.switchOrder) + " " + std::to_string(c.cmdForm) + " " + std::to_string(c.plan));
        // A new folder per case keeps one case's Wall_Mode key from showing up in the next.
        TestFolder fresh;
        state->SettingIniPath = fresh.SettingIniPath();
        state->Matrix[MatrixVGA] = {1, 0, 7, 4, 100};
        state->Setting.SwitchOrder = c.switchOrder;
        state->Setting.CmdForm = c.cmdForm;
        state->Setting.MatrixToScreenTime = 200;
        state->PlanSaved[c.plan] = 1;
        // Screens start at 3. A load then shows as screen 0 turning to SrcNone, the value read
        // when the new file holds no source key.
        state->ScreenSource.fill(3);
        window.shown = 0;
        rec.Clear();
        plans::RecallFromPlanList(*state, window, c.plan, rec.Writer());
        // Each case uses plan 0 or 15, so every case's transcript is checked in exactly one of the
        // two branches.
        if (c.plan == 0) {
            EXPECT_EQ(rec.Text(), c.run);
        }
        EXPECT_EQ(window.shown, c.loaded ? 1 : 0);
        EXPECT_EQ(state->ScreenSource[0], c.loaded ? core::SrcNone : 3);
        platform::IniFile ini(fresh.SettingIniPath());
        EXPECT_EQ(ini.ValueExists("Wall", "Wall_Mode"), c.loaded);
        if (c.plan == 15) {
            EXPECT_EQ(rec.Text(), c.run);
        }
    }
}

TEST_F(PlanActions, RecallWithoutMatricesReloadsKeysAndGridOnly) {
    // With Matrix_Use 0 no matrix frame is sent even though VGA and AV protocols are set, yet the
    // 2000 ms pause before the board frame remains.
    state->Matrix_Use = 0;
    state->Matrix[MatrixVGA] = {1, 0, 7, 4, 100};
    state->Matrix[MatrixAV] = {6, 0, 7, 4, 100};
    state->PlanSaved[2] = 1;
    // This key is plan 2, AV entry 1; the recall copies its value into MatrixInputMap.
    folder.SetKey("Matrix", plans::InputKey(2, MatrixAV, 1), "6");
    // A stored source of 10 loads as SrcDVI. The recall writes the loaded sources back to the
    // plain Source keys, where entry 0, which has no stored source, comes out as "12".
    folder.SetKey("Unit1", plans::SourceKey(2, 1), "10");
    plans::RecallFromPlanList(*state, window, 2, rec.Writer());
    // Plan index 2 appears as 03 in the board frame.
    EXPECT_EQ(rec.Text(), Lines({"sleep 2000", "L1: FB B1 11 FF CA 03 AE"}));
    EXPECT_EQ(state->MatrixInputMap[MatrixAV][1], 6);
    EXPECT_EQ(state->ScreenSource[1], core::SrcDVI);
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(Key("Wall", "Wall_Mode"), "2");
    EXPECT_EQ(Key("Unit1", "Source0"), "12");
    EXPECT_EQ(Key("Unit1", "Source1"), "10");
}

TEST_F(PlanActions, RecallOfAPlanBeyondTheSixteenDoesNothing) {
    state->PlanSaved.fill(1);
    state->Matrix[MatrixYUV] = {1, 0, 7, 4, 100};
    // CurrentPlan 16 is out of range, so MatrixRecallyPlan returns false without sending or
    // touching the file, even with a YPbPr matrix set and every plan marked saved.
    state->CurrentPlan = 16;
    EXPECT_FALSE(plans::MatrixRecallyPlan(*state, window, rec.Writer()));
    EXPECT_EQ(rec.Text(), "");
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()));
}

TEST_F(PlanActions, SaveOfTheWorkedExample) {
    // VGA Sarvel at address 1; plan 3 saved.
    state->Matrix[MatrixVGA] = {1, 0, 1, 4, 100};
    state->MatrixInputMap[MatrixVGA][1] = 5;
    state->ScreenSource[1] = core::SrcRGB;
    // The save sends the two matrix frames 500 ms apart, waits another 500 ms, then sends the
    // board frame with C9, where a recall uses CA.
    plans::SavePlan(*state, window, 2, rec.Writer());
    EXPECT_EQ(rec.Text(), Lines({"L1: C5 B1 01 A3 03 10 00 03 BA", "sleep 500", "L1: C5 B1 01 A4 03 10 00 03 BB",
                                 "sleep 500", "L1: FB B1 11 FF C9 03 AE"}));
    EXPECT_EQ(state->CurrentPlan, 2);
    EXPECT_EQ(state->PlanSaved[2], 1);
    // A save also refreshes the window's grid once.
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(Key("Wall", "Wall_Mode"), "2");
    EXPECT_EQ(Key("Wall", "Wall_Mode2_En"), "1");
    EXPECT_EQ(Key("Matrix", "Wall_Mode2Matrix_VGA_InputStr1"), "5");
    // SrcRGB is stored as 1.
    EXPECT_EQ(Key("Unit1", "SrcMode2Source1"), "1");
}

TEST_F(PlanActions, SaveCommandsPausesAndBoardFrames) {
    // Save commands go out in type order VGA, AV, DVI, YPbPr, each followed by a 500 ms pause,
    // even for a protocol with no save command. With Matrix_Use 0 the other types send nothing,
    // but a nonzero YPbPr protocol still costs its 500 ms. AV code 20 adds its own 200 ms before
    // the common 500 ms. The board frame layout follows CmdForm, as in the recall.
    const struct {
        const char* name;
        int use, vga, av, dvi, yuv, cmdForm;
        std::string run;
    } cases[] = {
        {"without matrices a YPbPr protocol still pauses", 0, 1, 2, 1, 1, 0,
         Lines({"sleep 500", "L1: FB B1 11 FF C9 01 AE"})},
        {"without matrices or a YPbPr protocol", 0, 1, 2, 1, 0, 1, Lines({"L1: FB B1 11 FF C9 01 00 AE"})},
        {"every type", 1, 2, 20, 15, 1, 2,
         Lines({"L1: 96 07 11 03 00 01 B2", "sleep 500", "L1: BB 06 02 01 00 00 00 09", "sleep 200", "sleep 500",
                "L1: \"Save1\"", "sleep 500", "L1: C5 B1 07 A6 03 10 00 01 C1", "sleep 500",
                "L1: FB B1 01 01 FF FF C9 01 AE"})},
        {"protocols without a save still pause", 1, 5, 3, 12, 2, 3,
         Lines({"sleep 500", "sleep 500", "sleep 500", "sleep 500", "L1: FB B1 11 FF C9 01 AE"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->Matrix_Use = c.use;
        state->Matrix[MatrixVGA] = {c.vga, 0, 7, 4, 100};
        state->Matrix[MatrixAV] = {c.av, 0, 7, 4, 100};
        state->Matrix[MatrixDVI] = {c.dvi, 0, 7, 4, 100};
        state->Matrix[MatrixYUV] = {c.yuv, 0, 7, 4, 100};
        state->Setting.CmdForm = c.cmdForm;
        rec.Clear();
        plans::SavePlan(*state, window, 0, rec.Writer());
        EXPECT_EQ(rec.Text(), c.run);
    }
}

// The longest plan save there is (each matrix type on the protocol whose
// save pauses longest, any plan) fits in the time a save goes on after a
// stop signal, so that a stop never cuts a save short by its pauses alone.
TEST_F(PlanActions, TheLongestSaveFitsInTheTimeASaveGoesOnAfterAStop) {
    // Starts from a default AppState, with each type set to the protocol that
    // ProtocolWithLongestPlanSave picks for it.
    core::AppState longest;
    longest.Matrix_Use = 1;
    for (int type = 0; type < core::kMatrixTypes; ++type) longest.Matrix[type].Company = ProtocolWithLongestPlanSave(type);
    int longestMs = 0;
    // Every plan is tried, because a protocol's pauses can vary with the plan, for instance one
    // that sends one byte per package.
    for (int plan = 0; plan < core::kPlanCount; ++plan)
        longestMs = std::max(longestMs, PausesMs(plans::PlanSaveCommands(longest, plan)));
    EXPECT_GT(longestMs, 4 * plans::kSavePauseMs) << "every type's longest save counted";
    // kWholeSequenceRunsOn is a chrono duration, so the millisecond total is wrapped before the
    // comparison.
    EXPECT_LE(std::chrono::milliseconds(longestMs), platform::ProgramEnd::kWholeSequenceRunsOn);
}

// A remote recall of a saved plan with a YPbPr Sarvel matrix shows as its
// preset frame; every frame found waits 200 ms.
class RemoteRecall : public PlanActions {
protected:
    // Frames are only acted on with SerialMonitorOn set. Code 1 on YPbPr at address 7 gives the A6
    // recall frame seen in the cases.
    void SetUp() override {
        PlanActions::SetUp();
        state->SerialMonitorOn = true;
        state->Matrix[MatrixYUV] = {1, 0, 7, 4, 100};
        state->PlanSaved.fill(1);
    }
};

// A frame is ten bytes: the 8-byte header, built with an explicit length so its embedded bytes are
// kept, then the plan index byte, then '.' as the end mark.
QByteArray Frame(uint8_t plan) { return QByteArray("\xFA\xF5Recall", 8) + char(plan) + '.'; }

TEST_F(RemoteRecall, Scan) {
    // The plan byte is the index itself: Frame(3) recalls plan 3, whose matrix frame carries 04. A
    // byte above 15 still sets CurrentPlan and still waits 200 ms, but sends nothing. Bytes before
    // a frame are skipped. A frame missing its '.' or ending in another mark is ignored, and
    // CurrentPlan stays at 9.
    const struct {
        const char* name;
        QByteArray package;
        int currentPlan;
        std::string run;
        bool monitor = true;
    } cases[] = {
        {"one frame", Frame(3), 3, Lines({"L1: C5 B1 07 A6 03 11 00 04 A3", "sleep 200"})},
        {"two frames", Frame(0) + Frame(15), 15,
         Lines({"L1: C5 B1 07 A6 03 11 00 01 C2", "sleep 200", "L1: C5 B1 07 A6 03 11 00 10 D1", "sleep 200"})},
        {"garbage around", QByteArray("\x01\xFA\xF5Rec", 6) + Frame(1) + QByteArray("\xFA\xF5", 2), 1,
         Lines({"L1: C5 B1 07 A6 03 11 00 02 C3", "sleep 200"})},
        {"cut at the end", QByteArray("ab") + Frame(1).left(9), 9, ""},
        {"wrong end mark", QByteArray("\xFA\xF5Recall\x02!", 10), 9, ""},
        {"monitor off", Frame(2), 9, "", false},
        {"plan byte above 15", Frame(0x20) + Frame(4), 4,
         Lines({"sleep 200", "L1: C5 B1 07 A6 03 11 00 05 C6", "sleep 200"})},
        {"plan byte above 15 stays current", Frame(0xFA), 0xFA, Lines({"sleep 200"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // CurrentPlan starts at 9, a value no case's frame carries, so an ignored package shows as
        // an unchanged 9.
        state->CurrentPlan = 9;
        state->SerialMonitorOn = c.monitor;
        rec.Clear();
        // A new stream per case keeps leftover bytes from the previous package out of this one.
        plans::RemoteRecallStream stream;
        plans::RemoteRecall(*state, window, stream, c.package, {}, rec.Writer());
        EXPECT_EQ(state->CurrentPlan, c.currentPlan);
        EXPECT_EQ(rec.Text(), c.run);
    }
}

TEST_F(RemoteRecall, UnsavedPlanOnlyWaits) {
    state->PlanSaved.fill(0);
    plans::RemoteRecallStream stream;
    // Plan 5 is unsaved. CurrentPlan still moves and the 200 ms wait still happens, but nothing is
    // sent and no settings file is created.
    plans::RemoteRecall(*state, window, stream, Frame(5), {}, rec.Writer());
    EXPECT_EQ(state->CurrentPlan, 5);
    EXPECT_EQ(rec.Text(), "sleep 200\n");
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()));
}

// After a fatal error (here during a wait) a recall ends at
// its next step: no further wait or send, no keys loaded, no further plan.
TEST_F(PlanActions, AHaltEndsARecallAtItsNextStep) {
    const std::string firstMatrixStep = Lines({"L1: C5 B1 07 A3 03 11 00 01 BF", "sleep 500"});
    const std::string matrix = firstMatrixStep + Lines({"L1: C5 B1 07 A4 03 11 00 01 C0", "sleep 1000"});
    // haltAtWait counts waits from 1. With the matrices first, the keys and grid are already
    // loaded by the first wait. With the board frame first, a halt before the matrices leaves them
    // unloaded. In the remote case, the halt inside plan 0 also stops plan 1's frame, so
    // CurrentPlan ends at 0.
    const struct {
        const char* name;
        int switchOrder;
        bool remote;     // two remote recall frames, plans 0 and 1
        int haltAtWait;
        std::string run;
        bool loaded;
    } cases[] = {
        {"matrices first, between two matrix frames", 0, false, 1, firstMatrixStep, true},
        {"matrices first, in the pause before the board frame", 0, false, 3, matrix + Lines({"sleep 2000"}), true},
        {"board first, in the pause before the matrices", 1, false, 1,
         Lines({"L1: FB B1 11 FF CA 01 AE", "sleep 2000"}), false},
        {"remote, inside the first plan", 0, true, 1, firstMatrixStep, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder fresh;
        state->SettingIniPath = fresh.SettingIniPath();
        state->Matrix[MatrixVGA] = {1, 0, 7, 4, 100};
        state->Setting.SwitchOrder = c.switchOrder;
        state->Setting.MatrixToScreenTime = 200;
        state->PlanSaved[0] = state->PlanSaved[1] = 1;
        state->SerialMonitorOn = true;
        state->CurrentPlan = 9;
        window.shown = 0;
        rec.Clear();
        int waits = 0;
        // Replaces the fixture's sleep hook. It still records the wait and then raises the fatal
        // error on the chosen one, so that wait is the last line of the run.
        rec.seams.sleeper.onSleep = [&](int ms) {
            rec.run.Sleep(ms);
            if (++waits == c.haltAtWait) platform::ProgramEnd::FatalErrorCame();
        };
        if (c.remote) {
            plans::RemoteRecallStream stream;
            plans::RemoteRecall(*state, window, stream, Frame(0) + Frame(1), {}, rec.Writer());
        } else {
            plans::RecallFromPlanList(*state, window, 0, rec.Writer());
        }
        // Called once the recall has ended, so the next case runs its sends and waits again.
        platform::ProgramEnd::BeginRun();
        EXPECT_EQ(rec.Text(), c.run);
        EXPECT_EQ(state->CurrentPlan, 0);
        EXPECT_EQ(window.shown, c.loaded ? 1 : 0);
        platform::IniFile ini(fresh.SettingIniPath());
        EXPECT_EQ(ini.ValueExists("Wall", "Wall_Mode"), c.loaded);
    }
}

}  // namespace
