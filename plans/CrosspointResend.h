#pragma once
// The plan recall of matrices without presets: every matrix output wired to
// a screen is switched again to the input that the plan holds for that
// screen, with the protocol's own switch command.

#include <vector>

#include "core/AppState.h"
#include "matrix/Transcript.h"
#include "plans/RecallWall.h"

namespace plans {

// Whether protocol `code` of `type` recalls a plan by re-sending its crosspoints.
bool IsResendProtocol(int type, int code);

// Re-send protocols of a type whose re-send is not built: their recall step
// sends nothing (and keeps its closing pause).
std::vector<int> ResendCodesWithoutStep(int type);

// The re-sent crosspoints of the type's matrix for the loaded plan, each
// command with the matrix's delay; empty for a protocol that does not re-send.
matrix::Transcript ResendCrosspoints(const core::AppState& state, int type, const RecallWall& wall);

}  // namespace plans
