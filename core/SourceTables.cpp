/*
 * Holds the per-model source lists and names and the mapping between source numbers and board
 * codes, with a range guard on every lookup. The name tables are built once, on first use, from
 * shared defaults plus each model's overrides; the short table then replaces the rows of models 3
 * and 6 whole. Lists end at the value 12, and every reader stops there.
 */
#include "core/SourceTables.h"

#include <vector>

namespace core {

namespace {

using Row = std::array<int8_t, kSourceCount>;

// Rows shorter than kSourceCount are padded with zeros after their 12, which is why readers stop
// at 12 rather than at the array end: model 0 gives the list 0, 2.
const std::array<Row, kModelCount> kBoardSourceTable = {{
    {0, 2, 12},
    {0, 2, 3, 10, 11, 12},
    {0, 2, 10, 11, 12},
    {0, 2, 3, 10, 11, 12},
    {0, 2, 3, 4, 7, 8, 10, 11, 12},
    {0, 2, 7, 8, 10, 11, 12},
    {0, 1, 2, 3, 4, 5, 10, 11, 12},
    {0, 2, 8, 10, 11, 12},
    {0, 2, 8, 10, 12},
    {0, 2, 3, 4, 5, 6, 7, 10, 11, 12},
    {0, 1, 2, 3, 7, 8, 10, 11, 12},
    {0, 1, 2, 8, 9, 10, 11, 12},
    {0, 1, 2, 3, 7, 8, 9, 10, 11, 12},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
}};

// An unknown model gets this row, whose first entry is the end mark, so its list is empty.
const Row kNoSources = {12};

using Names = std::array<const char*, kSourceCount>;

Names LongDefaults() {
    // Source 12 has an empty name.
    return {"VGA", "RGBHV", "AV", "AV2", "AV3", "AV4", "AV5", "SVIDEO", "YPBPR", "YPBPR2", "DVI", "HDMI", ""};
}

Names ShortDefaults() {
    return {"VGA", "RGB", "AV", "AV2", "AV3", "AV4", "AV5", "SV", "YUV", "YUV2", "DVI", "HDMI", ""};
}

// The names in which a model differs from the defaults; the short and the
// long table differ in the same places with the same names, but for models
// 3 and 6, whose short rows are given whole.
struct Override {
    int source;
    const char* name;
};

std::vector<Override> ModelOverrides(int model) {
    switch (model) {
        case 2: return {{11, "DP"}};
        case 3: return {{1, "VGA2"}, {2, "AV1"}};
        case 4: return {{2, "AV1"}, {10, "DVI1"}, {11, "DVI2"}};
        case 6: return {{0, "VGA1"}, {1, "VGA2"}, {2, "AV1"}, {10, "DVI1"}, {11, "HDMI1"}};
        case 7: return {{10, "HDMI1"}, {11, "HDMI2"}};
        case 8: return {{10, "DVI1"}, {11, "DVI2"}};
        case 9: return {{2, "AV1"}, {6, "QUAD"}, {10, "DVI1"}, {11, "DVI2"}};
        case 10: return {{2, "AV1"}};
        case 11:
        case 12:
        case 13: return {{2, "AV1"}, {10, "DVI1"}, {11, "DVI2"}};
        default: return {};
    }
}

std::array<Names, kModelCount> BuildLong() {
    std::array<Names, kModelCount> table;
    for (int m = 0; m < kModelCount; ++m) {
        table[m] = LongDefaults();
        // Overrides replace names by source index; a model without a case keeps the defaults.
        for (const Override& o : ModelOverrides(m)) table[m][o.source] = o.name;
    }
    return table;
}

std::array<Names, kModelCount> BuildShort() {
    std::array<Names, kModelCount> table;
    for (int m = 0; m < kModelCount; ++m) {
        table[m] = ShortDefaults();
        for (const Override& o : ModelOverrides(m)) table[m][o.source] = o.name;
    }
    // Set after the override loop, so these rows replace the overridden short names of models 3
    // and 6 wholly.
    table[3] = {"VGA", "", "AV1", "AV2", "", "", "", "", "", "", "DVI", "HDMI", ""};
    table[6] = {"VGA1", "VGA2", "AV1", "AV2", "AV3", "AV4", "", "", "", "", "DVI1", "HDMI1", ""};
    return table;
}

const std::array<Names, kModelCount>& LongTable() {
    // Built on the first call and shared by every later one.
    static const auto table = BuildLong();
    return table;
}

const std::array<Names, kModelCount>& ShortTable() {
    static const auto table = BuildShort();
    return table;
}

constexpr std::array<uint8_t, kSourceCount> kSourceToBoardCode = {12, 13, 0, 1, 2, 3, 4, 9, 11, 16, 14, 15, 0};
constexpr std::array<uint8_t, 18> kBoardCodeToSource = {2, 3, 4, 5, 6, 0, 0, 0, 0, 7, 0, 8, 0, 1, 10, 11, 9, 0};

bool IsSource(int source) { return source >= 0 && source < kSourceCount; }

}  // namespace

bool IsKnownModel(int boardSel) { return boardSel >= 0 && boardSel < kModelCount; }

const std::array<int8_t, kSourceCount>& BoardSourceRow(int boardSel) {
    return IsKnownModel(boardSel) ? kBoardSourceTable[boardSel] : kNoSources;
}

std::vector<int> BoardSources(int boardSel) {
    std::vector<int> sources;
    for (int8_t s : BoardSourceRow(boardSel)) {
        if (s == 12) break;
        sources.push_back(s);
    }
    return sources;
}

QString SourceShortName(int boardSel, int source) {
    if (!IsKnownModel(boardSel) || !IsSource(source)) return {};
    // fromLatin1 reads the table's text, which is then cut to 5 characters here and to 7 in the
    // long names.
    return QString::fromLatin1(ShortTable()[boardSel][source]).left(5);
}

QString SourceLongName(int boardSel, int source) {
    if (!IsKnownModel(boardSel) || !IsSource(source)) return {};
    return QString::fromLatin1(LongTable()[boardSel][source]).left(7);
}

uint8_t SourceToBoardCode(int source) { return IsSource(source) ? kSourceToBoardCode[source] : 0; }

// Codes 0..17 index the table; a negative or larger code gives -1.
int BoardCodeToSource(int code) {
    return code >= 0 && code < int(kBoardCodeToSource.size()) ? kBoardCodeToSource[code] : -1;
}

// Gives 0 both for the first entry and for a source the model lacks: for model 0, source 2 gives 1
// and source 3 gives 0.
int SourceListIndex(int boardSel, int source) {
    if (!IsSource(source)) return 0;
    const auto& row = BoardSourceRow(boardSel);
    for (int i = 0; i < kSourceCount && row[i] != 12; ++i)
        if (row[i] == source) return i;
    return 0;
}

QString WallCellText(int boardSel, int row, int col, int source) {
    // Row and column are shown counted from 1: model 0, row 0, col 2, source 2 gives "1:3  AV".
    return QString("%1:%2  %3").arg(row + 1).arg(col + 1).arg(SourceShortName(boardSel, source));
}

}  // namespace core
