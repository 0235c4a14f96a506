#pragma once
// The pop-window record table of a long-used wall: every window of two or
// more screens opened and closed in turn, as the program's own openings and
// closes leave it. Shared by the tests of the table and its benchmark.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/AppState.h"

namespace poptest {

using Key = std::pair<uint8_t, uint8_t>;   // start, end

// Every rectangle of two or more screens of a wall of rows x cols (at most
// 15 x 15), in turn: by top-left row, then column, then bottom-right row,
// then column.
std::vector<Key> Rectangles(int rows, int cols);

// The table such a wall leaves once every rectangle of two or more screens
// was opened ("开子窗口") and closed ("关子窗口") in turn, as far as the 1024
// records reach: every covered screen's record and the windows', all
// closed, each record's fields as the opening wrote them. The openings take
// the panel's ten sizes and five positions in turn, on a preview of the
// roaming window's size. s gets the table and its ListLeng.
//
// It runs the program's own opening (wall::OpenSubWindow) and close
// (wall::SendCloseCmd) in a run of their own: the program's end begun anew
// (running), the links made anew and closed (their frames go nowhere),
// recording seams, and a settings file of its own. So it is called outside
// a run of the program (before a test starts one), never during one. False
// when an opening did not run whole.
[[nodiscard]] bool WornTable(core::AppState& s, int rows, int cols);

}  // namespace poptest
