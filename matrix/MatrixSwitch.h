#pragma once
// MatrixControl: switches one input of the matrix that the source selects to
// every output wired to a selected screen. It plans the switch as a
// transcript, records the routed inputs in MatrixInputMap, then runs the
// sends and waits.

#include <optional>

#include "core/AppState.h"
#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchContext.h"
#include "matrix/Transcript.h"
#include "matrix/TranscriptRunner.h"

namespace matrix {

// The whole live switch as a transcript. Empty (nothing sent, no map entry)
// for a source without a matrix (7, 9, 12, ...), a protocol code 0, outside
// the list or without a switch command (VGA 75), a protocol not built, and on
// controller model 9 when the protocol's entry choice finds no entry.
Transcript PlanMatrixSwitch(const core::AppState& state, const SwitchRequest& request,
                            const ProtocolRegistry& registry = Protocols());

// Plan with the shared state, record the map entries into it, run.
void MatrixControl(const SwitchRequest& request, const LinkWriter& writer);

// MatrixSwitchCommand: the command that switches `input` to `output` for the
// protocol ctx.code of ctx.type, exactly as the live switch sends it for that
// one output (sends, repeats, waits). nullopt when the protocol has no switch
// command or is not built; an empty transcript when this pair cannot be sent.
std::optional<Transcript> MatrixSwitchCommand(const CommandContext& ctx, int input, int output,
                                              const ProtocolRegistry& registry = Protocols());

}  // namespace matrix
