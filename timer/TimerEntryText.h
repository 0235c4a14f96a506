#pragma once
// The line the timer window's list shows for one timed event: repeat mode
// and moment, screen range, command, and "NO." with the event's number and
// a blank, from which the window's delete reads the number back.

#include <QString>

#include "core/AppState.h"

namespace timer {

// Chinese when language is 0, English for any other value. The addresses are
// two hex digits with cmdForm 2, else the low digit only. A repeat mode
// outside 0..6 gives an empty line.
QString TimerEntryText(const core::TimerEntry& entry, int language, int cmdForm);

}  // namespace timer
