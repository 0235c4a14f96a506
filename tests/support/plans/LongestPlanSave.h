#pragma once
// How long plan saves pause: the pauses of a transcript, and the protocol
// of a matrix type whose plan save pauses longest.

#include <functional>

#include "matrix/Transcript.h"

namespace planstest {

// The pauses of a transcript, in ms.
int PausesMs(const matrix::Transcript& t);

// The protocol of matrix type `type` whose plan save (PlanSaveCommands with
// the matrices in use, any of the 16 plans) pauses longest, among those
// `keep` accepts (every one where none is given); 0 when none is kept.
int ProtocolWithLongestPlanSave(int type, const std::function<bool(int code)>& keep = {});

}  // namespace planstest
