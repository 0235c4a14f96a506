#pragma once
// Reading the input source of every selected screen, one screen at a time
// (board command 0x30), into the shared state and "Setting.ini".

#include <functional>

#include "core/BoardFrame.h"
#include "core/ReadBack.h"

namespace core {

struct AppState;

// For every screen of the wall inside the selection, row by row: asks that
// screen alone, and on an answer stores its source in ScreenSource and
// [Unit1] "Source"<k> and calls cellChanged(row, col). A screen that never
// answers, or reports a number that stands for no source, keeps its source
// and makes the result false. StopRead is tested after every screen (then
// false at once); otherwise CmdDelayTime10Ms ms pass before the next screen.
// Once the channel is halted no screen is asked and no wait made (false).
bool ReadMainSources(ReadChannel& channel, AppState& state, const ScreenRect& selection,
                     const std::function<void(int row, int col)>& cellChanged);

}  // namespace core
