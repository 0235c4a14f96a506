/*
 * Builds the matrix transcript of a plan recall from AppState. PlanMatrixRecall runs
 * PlanRecallStep for each signal type. Each step chooses a preset recall or a crosspoint re-send
 * from the type's protocol code through RecallKindOf.
 */
#include "plans/PlanRecall.h"

#include "plans/CrosspointResend.h"
#include "plans/PresetCommands.h"
#include "plans/RecallTimeline.h"

namespace plans {

RecallKind RecallKindOf(int type, int code) {
    // Preset is tried first, so a protocol that qualifies for both uses its preset recall.
    if (HasPresetRecall(type, code)) return RecallKind::Preset;
    if (IsResendProtocol(type, code)) return RecallKind::Resend;
    return RecallKind::Nothing;
}

matrix::Transcript PlanRecallStep(const core::AppState& state, int type, const RecallWall& wall) {
    matrix::Transcript steps;
    if (type < 0 || type >= core::kMatrixTypes) return steps;
    const int code = state.Matrix[type].Company;
    // Protocol 0 gives an empty step with no pause.
    if (code == 0) return steps;
    switch (RecallKindOf(type, code)) {
    case RecallKind::Preset:
        if (const std::optional<matrix::Transcript> preset = PresetRecallCommand(state, type, state.CurrentPlan))
            steps.Append(*preset);
        break;
    case RecallKind::Resend: steps.Append(ResendCrosspoints(state, type, ClampedWall(wall))); break;
    case RecallKind::Nothing: break;
    }
    // The pause is added even when the chosen kind sent nothing.
    if (type != core::MatrixYUV) steps.Sleep(kMatrixStepPauseMs);
    return steps;
}

matrix::Transcript PlanMatrixRecall(const core::AppState& state, const RecallWall& wall) {
    matrix::Transcript steps;
    if (state.Matrix_Use != 1 || state.CurrentPlan >= core::kPlanCount) return steps;
    for (int type : {core::MatrixVGA, core::MatrixAV, core::MatrixDVI, core::MatrixYUV})
        steps.Append(PlanRecallStep(state, type, wall));
    return steps;
}

}  // namespace plans
