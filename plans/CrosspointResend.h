#pragma once
// The plan recall of matrices without presets: every matrix output wired to
// a screen is switched again to the input that the plan holds for that
// screen, one output at a time, with the protocol's own switch command
// (MatrixSwitchCommand, the live switch's command for one output) and the
// matrix's delay after each command.
//
// The walk visits the cells of the R x C wall row by row, entry e = r C + c
// of the type's maps; an entry whose output is 0 or less is not wired. By
// default the first cell met decides an output's input (the sent list).
// The protocol's catalogue row (ProtocolRow::resend) names its walk, its
// command and, where it differs from the live switch's, its link:
//
//   every cell         no sent list
//   selection          only the grid's selected cells
//   first 16           only cells 0 .. 15
//   four per screen    model 9: the entries 4 (r Col + c) + j, each command once;
//                      else each command three times
//   entries per screen AvOutputsPerScreen entries per cell (model 9: A (r Col + c) + j,
//                      else e each time)
//   input-control      model 9: the four entries of each screen, as four per
//     choice           screen; else the plain walk
//   one command        the pairs (out - 1, in - 1) in one length-prefixed frame, one delay
//   two passes         every cell with the VGA device code, 1000 ms, with the RGB code
//   whole-wall tie     when the R x C plan inputs all agree, "in*N" and the
//                      letter, one delay
//   letters            the selected outputs as letters, "@", the input of the
//                      last wired selected cell, "!"; "@0!" for none
//
// Commands that differ from the live switch's: op 04 for every switch type;
// the tie letters "!", "&", "$"; the colon letters "M", "G", "A"; the
// seven-byte EB S 02 02 (out - 1) (in - 1) K with K = EB sent as 14; the
// live frame once, without the pre-frame; the output keys before the input
// keys. The prefix frame is never sent and MatrixInputMap never written.
// Where the live switch records the input counted from 0, the stored value
// is sent as the live switch sent it.

#include <vector>

#include "core/AppState.h"
#include "matrix/ProtocolRegistry.h"
#include "matrix/Transcript.h"
#include "plans/RecallWall.h"

namespace plans {

// Whether protocol `code` of `type` recalls a plan by re-sending its crosspoints.
bool IsResendProtocol(int type, int code);

// Re-send protocols of a type that have no command to re-send with (neither
// a switch command in the registry nor one of the recall's own): their recall
// step sends nothing.
std::vector<int> ResendCodesWithoutStep(int type, const matrix::ProtocolRegistry& registry = matrix::Protocols());

// The re-sent crosspoints of the type's matrix for the loaded plan, with the
// delays; empty for a protocol that does not re-send.
matrix::Transcript ResendCrosspoints(const core::AppState& state, int type, const RecallWall& wall,
                                     const matrix::ProtocolRegistry& registry = matrix::Protocols());

}  // namespace plans
