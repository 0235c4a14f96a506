#include "plans/PlanActions.h"

#include "core/EndCuts.h"
#include "core/Links.h"
#include "plans/PlanBoardFrames.h"
#include "plans/PlanKeys.h"
#include "plans/PlanRecall.h"
#include "plans/PlanSave.h"
#include "plans/RecallTimeline.h"
#include "plans/RemoteRecallFrame.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"

namespace plans {

namespace {

// The key work of a recall (LoadPlanKeys) or a save (SavePlanKeys).
using PlanKeyWork = void (*)(platform::IniFile& ini, core::AppState& state, int plan, int rows, int cols);

// What a recall and a save do first: the plan's keys for the wall the window
// shows, in one settings operation, then the grid shows the sources again.
// Returns that wall.
RecallWall PlanKeysOfWall(core::AppState& state, PlanWindow& window, int plan, PlanKeyWork keys) {
    const RecallWall wall = ClampedWall(window.Wall());
    {
        platform::SettingsFile ini(state.SettingIniPath);
        keys(ini, state, plan, wall.rows, wall.cols);
    }
    window.ShowSources();
    return wall;
}

}  // namespace

bool MatrixRecallyPlan(core::AppState& state, PlanWindow& window, const matrix::LinkWriter& writer) {
    const int plan = state.CurrentPlan;
    // Once the program ends no recall starts.
    if (!ValidPlan(plan) || state.PlanSaved[plan] == 0 || !platform::ProgramEnd::StepsGoOn()) return false;
    const RecallWall wall = PlanKeysOfWall(state, window, plan, LoadPlanKeys);
    matrix::RunTranscript(PlanMatrixRecall(state, wall), writer);
    return true;
}

void RecallFromPlanList(core::AppState& state, PlanWindow& window, int index, const matrix::LinkWriter& writer) {
    if (!ValidPlan(index)) return;
    state.CurrentPlan = uint8_t(index);
    if (state.PlanSaved[index] == 0) {
        if (state.Setting.Language == 0)
            platform::messages().Show(QStringLiteral("没有保存此预案"), QStringLiteral("错误提示"));
        else
            platform::messages().Show(QStringLiteral("Do not save this plan!"), QStringLiteral("Error"));
        return;
    }
    matrix::Transcript pause;
    pause.Sleep(MatrixToScreenPauseMs(state.Setting.MatrixToScreenTime));
    matrix::Transcript board;
    board.Send(1, BoardPlanFrame(state.Setting.CmdForm, kCmdPlanRecall, index));

    const int order = state.Setting.SwitchOrder;
    if (order == 0) {
        MatrixRecallyPlan(state, window, writer);
        matrix::RunTranscript(pause, writer);
    }
    matrix::RunTranscript(board, writer);
    if (order == 1) {
        matrix::RunTranscript(pause, writer);
        MatrixRecallyPlan(state, window, writer);
    }
}

void SavePlan(core::AppState& state, PlanWindow& window, int index, const matrix::LinkWriter& writer) {
    if (!ValidPlan(index)) return;
    // A save runs whole once begun, also when a stop signal comes meanwhile,
    // so that the matrices and the boards get the whole plan. Its keys are in
    // the document at once; a file another program holds gets them as soon
    // as it can be written, and what never lands the close tells.
    const platform::ProgramEnd::WholeSequence whole;
    if (!whole.Begun()) return;
    PlanKeysOfWall(state, window, index, SavePlanKeys);
    const matrix::Transcript commands = PlanSaveCommands(state, index);
    const std::vector<matrix::TranscriptStep>& steps = commands.Steps();
    // Cut at its bound after a stop signal: every link with sends left is
    // told at the end (after a fatal error nothing is).
    for (std::size_t i = matrix::RunTranscript(commands, writer); i < steps.size(); ++i)
        if (steps[i].kind == matrix::TranscriptStep::Kind::Send) core::NotePlanSaveCut(steps[i].link, index + 1);
}

void RemoteRecall(core::AppState& state, PlanWindow& window, RemoteRecallStream& stream, const QByteArray& package,
                  const platform::SerialLink::PackageInfo& info, const matrix::LinkWriter& writer) {
    if (!state.SerialMonitorOn) return;
    for (const uint8_t plan : stream.Plans(package, info)) {
        if (!platform::ProgramEnd::StepsGoOn()) return;
        state.CurrentPlan = plan;
        MatrixRecallyPlan(state, window, writer);
        if (!platform::PauseStep(kRecallPauseMs)) return;
    }
}

}  // namespace plans
