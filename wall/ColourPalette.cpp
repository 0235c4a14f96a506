/*
 * Computes each palette cell's values from its row and column. kRising says, per row, which
 * channels rise and which fall along the columns. The write and display helpers turn that into
 * bytes. Cells out of range give zero values, and tags outside 0 to 223 give no cell.
 */
#include "wall/ColourPalette.h"

#include <array>

namespace wall {

namespace {

// Direction of red, green and blue per row: true rises with the column.
constexpr std::array<std::array<bool, 3>, PaletteRows> kRising = {{
    {true, true, false},
    {true, false, true},
    {true, false, false},
    {false, true, true},
    {false, true, false},
    {false, false, true},
    {false, false, false},
}};

// For column 31, a rising channel writes 159 and a falling one writes 97; for column 0, both write
// 128.
uint8_t WriteChannel(bool rising, int column) { return uint8_t(rising ? 128 + column : 128 - column); }
// For column 31, a falling channel shows 255 - 62 = 193; column 0 shows 255 in every channel.
uint8_t DisplayChannel(bool rising, int column) { return uint8_t(rising ? 255 : 255 - 2 * column); }

bool Inside(int row, int column) { return row >= 0 && row < PaletteRows && column >= 0 && column < PaletteColumns; }

}  // namespace

std::optional<PaletteCell> PaletteCellOfTag(int tag) {
    if (tag < 0 || tag >= PaletteCells) return std::nullopt;
    // Tag 70 gives row 2, column 6.
    return PaletteCell{tag / PaletteColumns, tag % PaletteColumns};
}

PaletteRgb PaletteWriteValues(int row, int column) {
    if (!Inside(row, column)) return {};
    const auto& r = kRising[size_t(row)];
    return {WriteChannel(r[0], column), WriteChannel(r[1], column), WriteChannel(r[2], column)};
}

PaletteRgb PaletteDisplayColour(int row, int column) {
    if (!Inside(row, column)) return {};
    const auto& r = kRising[size_t(row)];
    return {DisplayChannel(r[0], column), DisplayChannel(r[1], column), DisplayChannel(r[2], column)};
}

QRect PaletteCellRect(int panelWidth, int panelHeight, int row, int column) {
    const int w = panelWidth / PaletteColumns;
    const int h = panelHeight / PaletteRows;
    // The cell is offset by a quarter of its width and an eighth of its height, with no range
    // check. On a 640 x 350 panel, cell (1, 2) is 20 x 50 at (45, 56).
    return {w * column + w / 4, h * row + h / 8, w, h};
}

QString PaletteHoverText(const PaletteRgb& rgb) {
    return QStringLiteral("RGB(%1 , %2 , %3)").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

}  // namespace wall
