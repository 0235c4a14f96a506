/*
 * Checks the colour palette helpers: the write value and shown colour of each cell, the cell
 * rectangle in a panel of a given size, the tag that numbers a cell and its way back, and the
 * hover text.
 */
#include "wall/ColourPalette.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"

namespace {

using wall::PaletteRgb;

// One palette cell with its expected write triple and its shown colour.
struct CellCase {
    int row, column;
    PaletteRgb write, shown;
};

TEST(ColourPalette, WriteValuesAndColoursFollowEachRowsDirections) {
    // In these cases each channel is written as 128 plus or minus the column, with the sign fixed
    // per row. Row 0 is +,+,-, so column 31 gives 159,159,97. The shown channel is 255 at 128 or
    // above, else 255 - 2*(128 - v): 97 gives 193.
    const CellCase cases[] = {
        {0, 0, {128, 128, 128}, {255, 255, 255}},
        {0, 31, {159, 159, 97}, {255, 255, 193}},
        {1, 1, {129, 127, 129}, {255, 253, 255}},
        {2, 31, {159, 97, 97}, {255, 193, 193}},
        {3, 10, {118, 138, 138}, {235, 255, 255}},
        {4, 10, {118, 138, 118}, {235, 255, 235}},
        {5, 10, {118, 118, 138}, {235, 235, 255}},
        {6, 31, {97, 97, 97}, {193, 193, 193}},
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(wall::PaletteWriteValues(c.row, c.column), c.write) << c.row << "," << c.column;
        EXPECT_EQ(wall::PaletteDisplayColour(c.row, c.column), c.shown) << c.row << "," << c.column;
    }
}

TEST(ColourPalette, CellsOfTheFormsPanel) {
    // In a 953 x 265 panel, cells are 29 x 37 from (7, 4). Row 6, column 31 lands at 29*31+7,
    // 37*6+4.
    EXPECT_EQ(wall::PaletteCellRect(953, 265, 0, 0), QRect(7, 4, 29, 37));
    EXPECT_EQ(wall::PaletteCellRect(953, 265, 6, 31), QRect(29 * 31 + 7, 37 * 6 + 4, 29, 37));
    // A smaller panel gives smaller cells: 320 x 70 yields 10 x 10.
    EXPECT_EQ(wall::PaletteCellRect(320, 70, 1, 2), QRect(22, 11, 10, 10));
}

TEST(ColourPalette, TagsAndHoverText) {
    // Tag = row * 32 + column: row 2, column 31 gives 95.
    EXPECT_EQ(wall::PaletteTag(2, 31), 95);
    ASSERT_TRUE(wall::PaletteCellOfTag(95));
    EXPECT_EQ(wall::PaletteCellOfTag(95)->row, 2);
    EXPECT_EQ(wall::PaletteCellOfTag(95)->column, 31);
    EXPECT_FALSE(wall::PaletteCellOfTag(-1));
    // Tags below 0 or from 224 (7 rows of 32) have no cell.
    EXPECT_FALSE(wall::PaletteCellOfTag(224));
    // Blanks stand on both sides of each comma.
    EXPECT_EQ(wall::PaletteHoverText(wall::PaletteWriteValues(0, 31)), "RGB(159 , 159 , 97)");
}

}  // namespace
