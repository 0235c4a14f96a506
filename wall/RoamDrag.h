#pragma once
// Dragging the roaming window's rectangle over its preview: which edge or
// corner a press grasps, where the rectangle goes while the mouse moves, and
// how a rectangle from stored numbers is fitted into the preview. Pure.

#include "core/RoamFrame.h"

namespace wall {

// 1 width, 2 height, 3 width and height, 4 move.
enum RoamDragMode { DragWidth = 1, DragHeight = 2, DragBoth = 3, DragMove = 4 };

// Width of the bands along the edges that resize.
constexpr int kDragBand = 5;
// Smallest width and height a resize leaves.
constexpr int kMinRoamSize = 10;

// The mode of a press at (x, y) inside a rectangle of width w and height h.
RoamDragMode DragModeAt(int x, int y, int w, int h);

// The rectangle after the mouse moved to (x, y), a point inside the
// rectangle `r` as it stands; (grabX, grabY) is where a move grasped it.
// The result stays inside a preview of gridWidth x gridHeight.
core::RoamRect DragRect(RoamDragMode mode, const core::RoamRect& r, int x, int y, int grabX, int grabY, int gridWidth,
                  int gridHeight);

// A rectangle placed from stored numbers, fitted into the preview: width and
// height 10 .. grid size, left and top 0 .. grid size - size.
core::RoamRect FitIntoPreview(const core::RoamRect& r, int gridWidth, int gridHeight);

}  // namespace wall
