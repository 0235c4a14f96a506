#pragma once
// What the windows tell a plan recall or save about the wall: the size of
// the matrix keys and loops (the wall-size window's lists, which may show a
// size not yet confirmed) and the wall grid's selection.

#include "core/BoardFrame.h"

namespace plans {

struct RecallWall {
    int rows = 0;                 // R: ComboBox1 of the wall-size window + 1 (0 .. 30)
    int cols = 0;                 // C: ComboBox2 + 1 (0 .. 30)
    core::ScreenRect selection;   // StringGrid1's selection, cells counted from 0
};

// R and C kept within 0 .. 30.
RecallWall ClampedWall(const RecallWall& wall);

}  // namespace plans
