#pragma once
// The colour palette of 7 rows by 32 columns: what a cell writes to the
// boards, the colour it is painted in, and where it lies on its panel.

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace wall {

constexpr int PaletteRows = 7;
constexpr int PaletteColumns = 32;
constexpr int PaletteCells = PaletteRows * PaletteColumns;

struct PaletteRgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const PaletteRgb&) const = default;
};

// A cell's tag: row * 32 + column.
inline int PaletteTag(int row, int column) { return row * PaletteColumns + column; }
// The row and column of a tag; nothing for a tag outside the palette.
struct PaletteCell {
    int row = 0;
    int column = 0;
};
std::optional<PaletteCell> PaletteCellOfTag(int tag);

// The bytes a press on the cell sends: a rising channel 128 + column, a
// falling one 128 - column.
PaletteRgb PaletteWriteValues(int row, int column);
// The colour the cell shows: a rising channel 255, a falling one 255 - 2 * column.
PaletteRgb PaletteDisplayColour(int row, int column);
// The cell's rectangle on a panel of the given size.
QRect PaletteCellRect(int panelWidth, int panelHeight, int row, int column);
// "RGB(r , g , b)".
QString PaletteHoverText(const PaletteRgb& rgb);

}  // namespace wall
