#pragma once
// Walls for plan recalls in tests and benchmarks.

#include "plans/RecallWall.h"

namespace planstest {

// A wall of rows x cols with every screen selected.
inline plans::RecallWall WallOf(int rows, int cols) {
    plans::RecallWall wall;
    wall.rows = rows;
    wall.cols = cols;
    wall.selection.Right = cols - 1;
    wall.selection.Bottom = rows - 1;
    return wall;
}

}  // namespace planstest
