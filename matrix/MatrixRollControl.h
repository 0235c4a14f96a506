#pragma once
// The commands of matrix polling, one per entry, by the entry's maker:
//
//   maker      command                                     link          pause
//   MAINVAN    F4 in 21 out 00 X S (X 21 for inputs        AV rule       21 ms
//              above 255, S the sum of bytes 1-5)
//   EXTRON     text in "*" out, then "%" video, "$" audio,  AV rule       21 ms
//              "!" audio and video; no terminator
//   CREATEK5   text in, "V" / "A" / "B", out, ".", CR       3 under the   100 ms
//                                                          common or the
//                                                          VGA flag, else 1
//
// The AV rule: link 2 under the common or the AV flag, else link 1. The
// device address is never sent. An entry that cannot be sent (an unknown
// maker, an unknown kind for the text makers, a number its field cannot
// carry: MAINVAN inputs 0..511 and outputs 0..255, text numbers 0..999)
// sends nothing and takes no pause.

#include "core/AppState.h"
#include "matrix/MatrixRollGroups.h"
#include "matrix/Transcript.h"

namespace matrix {

Transcript MatrixRollControl(int Name, int Type, int Addr, int In, int Out, const core::LinkFlags& flags);

// Every entry of the group in order, whatever its En.
Transcript RollGroupTranscript(const MatrixRollGroup& group, const core::LinkFlags& flags);

}  // namespace matrix
