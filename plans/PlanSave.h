#pragma once
// The commands of a plan save: when the matrices are in use, each matrix
// whose protocol keeps presets is told to store plan n (VGA, AV, DVI, each
// followed by kSavePauseMs when its protocol is not 0, then YPbPr);
// kSavePauseMs for a YPbPr protocol whatever Matrix_Use says; then the
// boards' save frame on the wall link (RecallTimeline.h).

#include "core/AppState.h"
#include "matrix/Transcript.h"

namespace plans {

// The sends and waits of saving plan `plan` (0 .. 15); empty for any other plan.
matrix::Transcript PlanSaveCommands(const core::AppState& state, int plan);

}  // namespace plans
