/*
 * Tests the rectangle arithmetic of dragging a roaming window. DragModeAt picks move or resize
 * from where a press lands in the rectangle. DragRect applies a pointer position under that mode
 * within a grid. FitIntoPreview brings a stored rectangle inside a preview of a given size. Each
 * test is a table of cases, compared as text so a failure shows the whole rectangle.
 */
#include "wall/RoamDrag.h"

#include <gtest/gtest.h>

namespace {

using core::RoamRect;

// Prints as "left,top widthxheight", the form of the expected strings.
std::string Text(const RoamRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// In a 100 x 50 rectangle, x of 96 or more resizes the width and y of 46 or more resizes the
// height. A press that is also in the top or left band moves instead, so only the bottom-right
// corner resizes both.
TEST(RoamDrag, ModeOfAPressByEdgeBandsAndCorners) {
    // Rectangle 100 x 50; bands of 5 pixels.
    struct Case {
        int x, y;
        wall::RoamDragMode mode;
    } cases[] = {
        {50, 25, wall::DragMove},   {96, 25, wall::DragWidth},  {95, 25, wall::DragMove},
        {50, 46, wall::DragHeight}, {50, 45, wall::DragMove},   {96, 46, wall::DragBoth},
        {96, 2, wall::DragMove},    // top-right corner moves
        {2, 46, wall::DragMove},    // bottom-left corner moves
        {2, 25, wall::DragMove},    {50, 2, wall::DragMove},    {2, 2, wall::DragMove},
        {99, 49, wall::DragBoth},
    };
    for (const Case& c : cases) EXPECT_EQ(wall::DragModeAt(c.x, c.y, 100, 50), c.mode) << c.x << "," << c.y;
}

// A move keeps the grasp point: "move by 20,10" gives left 100 + 40 - 20 = 120 and top 50 + 30 -
// 20 = 60. On the 400 x 200 grid, a 100 x 50 rectangle stops at 300,150. A resize takes x or y as
// the new size, from 10 up to 400 - 100 = 300 wide or 200 - 50 = 150 high.
TEST(RoamDrag, MovesKeepTheGraspAndResizesKeepTenByTenInsideTheGrid) {
    const RoamRect r{100, 50, 100, 50};
    struct Case {
        const char* what;
        wall::RoamDragMode mode;
        RoamRect rect;
        int x, y, grabX, grabY;
        const char* result;
    } cases[] = {
        {"move by 20,10", wall::DragMove, r, 40, 30, 20, 20, "120,60 100x50"},
        {"move past the left and top", wall::DragMove, r, 0, 0, 150, 80, "0,0 100x50"},
        {"move past the right and bottom", wall::DragMove, r, 400, 300, 10, 10, "300,150 100x50"},
        {"full-width move", wall::DragMove, {0, 0, 400, 200}, 60, 60, 10, 10, "0,0 400x200"},
        {"width", wall::DragWidth, r, 150, 20, 0, 0, "100,50 150x50"},
        {"width never below 10", wall::DragWidth, r, -30, 20, 0, 0, "100,50 10x50"},
        {"width up to the right edge", wall::DragWidth, r, 900, 20, 0, 0, "100,50 300x50"},
        {"height", wall::DragHeight, r, 20, 75, 0, 0, "100,50 100x75"},
        {"height never below 10", wall::DragHeight, r, 20, 3, 0, 0, "100,50 100x10"},
        {"height up to the bottom edge", wall::DragHeight, r, 20, 500, 0, 0, "100,50 100x150"},
        {"both", wall::DragBoth, r, 150, 75, 0, 0, "100,50 150x75"},
        {"both clamped", wall::DragBoth, r, 1, 999, 0, 0, "100,50 10x150"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(wall::DragRect(c.mode, c.rect, c.x, c.y, c.grabX, c.grabY, 400, 200)), c.result) << c.what;
}

TEST(RoamDrag, StoredRectanglesAreFittedIntoThePreview) {
    struct Case {
        RoamRect stored;
        const char* fitted;
    } cases[] = {
        {{472, 32, 50, 50}, "472,32 50x50"},
        {{0, 0, 0, 0}, "0,0 10x10"},
        {{-5, -7, 20, 20}, "0,0 20x20"},
        {{550, 275, 50, 50}, "510,230 50x50"},
        {{9999, 9999, 9999, 9999}, "0,0 560x280"},
    };
    // In a 560 x 280 preview, {550,275,50,50} moves back to 560 - 50 = 510 and 280 - 50 = 230. A
    // zero size grows to 10 x 10, and an oversized rectangle becomes the whole preview.
    for (const Case& c : cases) EXPECT_EQ(Text(wall::FitIntoPreview(c.stored, 560, 280)), c.fitted);
}

}  // namespace
