/*
 * Pure geometry for the roaming rectangle: DragModeAt turns a press position into a mode, DragRect
 * applies each mouse position under that mode, and FitIntoPreview clamps stored numbers. No state
 * is held between calls.
 */
#include "wall/RoamDrag.h"

#include <algorithm>

namespace wall {

RoamDragMode DragModeAt(int x, int y, int w, int h) {
    // Bands are measured inside the rectangle: with w 100, x 96 leaves 4 < 5, so the press is on
    // the right band.
    const bool right = w - x < kDragBand;
    const bool bottom = h - y < kDragBand;
    const bool left = x < kDragBand;
    const bool top = y < kDragBand;
    // Order matters: the top-right and bottom-left corners and the left and top bands match none
    // of the three resize tests and fall through to a move.
    if (right && !top && !bottom) return DragWidth;
    if (!left && !right && bottom) return DragHeight;
    if (right && bottom) return DragBoth;
    return DragMove;
}

core::RoamRect DragRect(RoamDragMode mode, const core::RoamRect& r, int x, int y, int grabX, int grabY, int gridWidth,
                  int gridHeight) {
    core::RoamRect n = r;
    if (mode == DragMove) {
        // A move keeps the grab offset: the new left is the old left plus x - grabX, clamped at 0,
        // then pulled back so the right edge stays inside the grid.
        n.left = std::max(x + r.left - grabX, 0);
        n.top = std::max(y + r.top - grabY, 0);
        if (n.left + n.width > gridWidth) n.left = gridWidth - n.width;
        if (n.top + n.height > gridHeight) n.top = gridHeight - n.height;
        return n;
    }
    if (mode == DragWidth || mode == DragBoth) {
        // In resize modes x and y are read as the new width and height, since the point is
        // relative to the rectangle's corner.
        n.width = std::max(x, kMinRoamSize);
        if (n.left + n.width > gridWidth) n.width = gridWidth - n.left;
    }
    if (mode == DragHeight || mode == DragBoth) {
        n.height = std::max(y, kMinRoamSize);
        if (n.top + n.height > gridHeight) n.height = gridHeight - n.top;
    }
    return n;
}

core::RoamRect FitIntoPreview(const core::RoamRect& r, int gridWidth, int gridHeight) {
    core::RoamRect n;
    // The upper bounds are at least kMinRoamSize so clamp's bounds never cross: a grid of 6 still
    // gives size 10 and left 0.
    n.width = std::clamp(r.width, kMinRoamSize, std::max(gridWidth, kMinRoamSize));
    n.height = std::clamp(r.height, kMinRoamSize, std::max(gridHeight, kMinRoamSize));
    n.left = std::clamp(r.left, 0, std::max(gridWidth - n.width, 0));
    n.top = std::clamp(r.top, 0, std::max(gridHeight - n.height, 0));
    return n;
}

}  // namespace wall
