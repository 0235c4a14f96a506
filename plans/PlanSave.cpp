/*
 * Assembles the sends and pauses of a plan save: preset save commands per matrix type when the
 * matrices are in use, then the boards' save frame on link 1.
 */
#include "plans/PlanSave.h"

#include "plans/PlanBoardFrames.h"
#include "plans/PlanKeys.h"
#include "plans/PresetCommands.h"
#include "plans/RecallTimeline.h"

namespace plans {

matrix::Transcript PlanSaveCommands(const core::AppState& state, int plan) {
    matrix::Transcript steps;
    if (!ValidPlan(plan)) return steps;
    if (state.Matrix_Use == 1) {
        for (int type : {core::MatrixVGA, core::MatrixAV, core::MatrixDVI}) {
            steps.Append(PresetSaveCommand(state, type, plan));
            if (state.Matrix[type].Company != 0) steps.Sleep(kSavePauseMs);
        }
        steps.Append(PresetSaveCommand(state, core::MatrixYUV, plan));
    }
    // This pause sits outside the Matrix_Use check, so it comes even when no YPbPr command was
    // added.
    if (state.Matrix[core::MatrixYUV].Company != 0) steps.Sleep(kSavePauseMs);
    steps.Send(1, BoardPlanFrame(state.Setting.CmdForm, kCmdPlanSave, plan));
    return steps;
}

}  // namespace plans
