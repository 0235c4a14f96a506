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
// Protocol by protocol the recall differs:
//
//   every cell         no sent list: VGA 8, 31; AV 8, 107, 11
//   selection          only the grid's selected cells: VGA 56, 63; AV 6, 7, 48, 98; DVI 35, 56
//   first 16           only cells 0 .. 15: AV 53
//   four per screen    model 9: the entries 4 (r Col + c) + j, each command once;
//                      else each command three times: AV 5, 35, 92, 104, 113
//   entries per screen AvOutputsPerScreen entries per cell (model 9: A (r Col + c) + j,
//                      else e each time): AV 30, 89, 91, 93, 97, 99, 109
//   input-control      model 9: the four entries of each screen, as four per
//     choice           screen; else the plain walk: AV 33, 62, 68, 77, 78, 79, 94
//   one command        AITE (VGA 7): the pairs (out - 1, in - 1) in one frame, one delay
//   two passes         TRIOLION (VGA 9): every cell with the VGA code, 1000 ms, with the RGB code
//   whole-wall tie     VGA 22, 83, 90: when the R x C plan inputs all agree,
//                      "in*N" and the letter, one delay
//   letters            PR0404 (DVI 45): the selected outputs as letters, "@",
//                      the input of the last wired selected cell, "!"; "@0!" for none
//
// Commands that differ from the live switch's: VGA 8 op 04 for every switch
// type; VGA 22, 83, 90 letters "!", "&", "$"; VGA 72 letters "M", "G", "A"; VGA
// 9 and AV 11 their own seven bytes EB S 02 02 (out - 1) (in - 1) K with K = EB
// sent as 14; AV 8, 107 without the pre-frame; AV 22, 36, 84 once; DVI 13 the
// output keys before the input keys. DVI 10 goes on link 3 on the DVI flag,
// DVI 11 on link 2 on either flag. The prefix frame is never sent and
// MatrixInputMap never written. Where the live switch records the input
// counted from 0 (TRIOLION, AV LANMA3), the stored value is sent as the live
// switch sent it.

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
