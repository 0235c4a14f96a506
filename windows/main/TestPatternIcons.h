#pragma once
// Small pictures of the board's test patterns, for the buttons that call
// them up. Painted in code from the pattern number alone.

#include <QPixmap>
#include <QSize>

// Pattern numbers as the test-pattern command sends them: 1 grid, 2..5 16,
// 32, 64 and 256 grey steps, 6 colour bar, 7 black, 8 white, 9 red,
// 10 green, 11 blue, 12 cyan, 13 yellow, 14 purple, 15 greyscale ramp.
// A null pixmap for 0 (pattern off) and for any number without a picture.
QPixmap TestPatternPixmap(int pattern, QSize size);
