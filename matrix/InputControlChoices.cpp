/*
 * Maps signal types to their stored list keys, bounds stored list indexes, and picks sources and
 * the source list's layout from the model's source table.
 */
#include "matrix/InputControlChoices.h"

#include <vector>

#include "core/SourceTables.h"

namespace matrix {

QString InputListKey(core::MatrixSignalType type) {
    switch (type) {
    case core::MatrixVGA: return QStringLiteral("ComboBox1");
    case core::MatrixAV: return QStringLiteral("ComboBox2");
    case core::MatrixDVI: return QStringLiteral("ComboBox3");
    case core::MatrixYUV: return QStringLiteral("ComboBox4");
    }
    // A value outside the four handled types yields an empty key.
    return {};
}

int StoredListIndex(int stored, int count) {
    if (stored < 0 || count <= 0) return -1;
    // Example: stored 7 with count 5 falls back to entry 0; stored 3 keeps 3.
    return stored < count ? stored : 0;
}

int SourceAtListIndex(int boardSel, int index) {
    const std::vector<int> sources = core::BoardSources(boardSel);
    if (index < 0 || index >= int(sources.size())) return core::SrcNone;
    return sources[size_t(index)];
}

SourceListLayout SourceListLayoutFor(int boardSel, int matrixUse, int index) {
    SourceListLayout layout;
    // Other models, or model 9 with the matrices unused, keep the wide list and leave the
    // sub-signal list alone.
    if (boardSel != 9 || matrixUse == 0) return layout;
    if (index >= 1 && index <= 4)
        layout.subSignal = index;
    else if (index == 5)
        layout.width = kSourceListNarrow;
    return layout;
}

}  // namespace matrix
