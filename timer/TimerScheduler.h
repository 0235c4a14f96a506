#pragma once
// The timed-event scheduler: which of the 50 events are due at a moment of
// the PC clock. A pure function of the events, their arming state and the
// moment, so a test steps it tick by tick.
//
// Each repeat mode compares a key of the moment with the same key of the
// event (unsigned 32-bit arithmetic, months of 30 days, Sunday = weekday 0).
// An armed event fires when the moment's key reaches the event's key and is
// disarmed; it is armed again on a tick that finds the moment before the
// event (or both keys 0), so it fires once per period.

#include <QDateTime>
#include <array>
#include <cstdint>
#include <vector>

#include "core/AppState.h"

namespace timer {

// The moment, split once per tick.
struct ClockParts {
    int year = 0;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;    // 0 = Sunday .. 6 = Saturday
    bool operator==(const ClockParts&) const = default;
};

ClockParts SplitClock(const QDateTime& moment);

// A number that grows with every second of the calendar, never 0 for a real
// date; tells whether two moments lie in the same second.
int64_t TimerSecondStamp(const ClockParts& now);

// The compared keys of a repeat mode 0..6 (0 for any other mode).
uint32_t CurrentKey(int mode, const ClockParts& now);
uint32_t EventKey(const core::TimerEntry& entry);

// Arming state of every event (TimerArmed and the second each last fired).
struct TimerArming {
    std::array<uint8_t, core::kTimerCount> armed{};
    std::array<int64_t, core::kTimerCount> firedSecond{};
    bool operator==(const TimerArming&) const = default;
};

struct SchedulerResult {
    std::vector<int> fired;   // due events, in index order
    TimerArming arming;       // the state after this tick
};

// One tick over the 50 events. Only events whose bEnable is 1 take part.
// An event that fires is disarmed and not re-armed within the same second;
// a mode outside 0..6 is never due and keeps its flag.
SchedulerResult RunScheduler(const std::array<core::TimerEntry, core::kTimerCount>& entries,
                             const TimerArming& arming, const ClockParts& now);

}  // namespace timer
