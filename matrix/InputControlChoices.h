#pragma once
// The input-control window's choices: the keys it keeps in section "Unit14"
// of "Setting.ini", what a stored list index selects, the source at a
// position of the model's source list, and the source list's width that
// uncovers the sub-signal list of controller model 9.

#include <QString>

#include "core/AppState.h"

namespace matrix {

// [Unit14] key of a type's matrix-input list. The lists run VGA, AV, DVI,
// YPbPr: "ComboBox1" VGA, "ComboBox2" AV, "ComboBox3" DVI, "ComboBox4" YPbPr.
QString InputListKey(core::MatrixSignalType type);

// The entry a stored index selects in a list of `count` entries: the index
// itself below count, else entry 0; a negative index (or an empty list)
// selects nothing (-1).
int StoredListIndex(int stored, int count);

// The source at a position of the model's source list; SrcNone (no source)
// for a position outside the list.
int SourceAtListIndex(int boardSel, int index);

constexpr int kSourceListWide = 265;
constexpr int kSourceListNarrow = 105;   // uncovers the sub-signal list

// The source list's width for the source chosen at `index`, and the entry of
// the sub-signal list ("NULL", "AV1".."AV4") that goes with it (-1: leave it).
// Controller model 9 with the matrices in use: AV1..AV4 (1..4) select the
// same entry; the quad source (5) narrows the list.
struct SourceListLayout {
    int width = kSourceListWide;
    int subSignal = -1;
};
SourceListLayout SourceListLayoutFor(int boardSel, int matrixUse, int index);

}  // namespace matrix
