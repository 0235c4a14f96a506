#pragma once
// The matrix part of a plan recall: the steps VGA, AV, DVI and YPbPr, each
// bringing its matrix to the loaded plan by a preset-recall command, by
// re-sending the plan's crosspoints, or not at all, as its protocol decides.
// Every step but YPbPr ends with kMatrixStepPauseMs when its protocol is not
// 0, whatever it sent (the whole timeline: RecallTimeline.h). The recall never
// sends the matrix prefix frame and records nothing in MatrixInputMap.

#include "core/AppState.h"
#include "matrix/Transcript.h"
#include "plans/RecallWall.h"

namespace plans {

enum class RecallKind { Nothing, Preset, Resend };

// How protocol `code` of `type` recalls a plan.
RecallKind RecallKindOf(int type, int code);

// The recall step of one signal type for CurrentPlan.
matrix::Transcript PlanRecallStep(const core::AppState& state, int type, const RecallWall& wall);

// The four steps in order, when the matrices are in use (Matrix_Use exactly
// 1); empty otherwise. CurrentPlan must be 0 .. 15.
matrix::Transcript PlanMatrixRecall(const core::AppState& state, const RecallWall& wall);

}  // namespace plans
