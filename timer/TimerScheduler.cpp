/*
 * Gives each repeat mode a comparison key, built from the split clock and from the event's fields,
 * and runs one scheduling tick over all events. An enabled event that is armed fires once the
 * moment's key reaches its key. An unarmed event is armed while the moment's key is still before
 * its key. firedSecond stops re-arming within the second of firing, and the caller carries
 * TimerArming between ticks.
 */
#include "timer/TimerScheduler.h"

namespace timer {

namespace {

uint32_t DayKey(uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
    // Months count as 30 days. For example, month 1, day 1 at 0:00:00 gives ((31*24)*60)*60 =
    // 2678400.
    return (((month * 30u + day) * 24u + hour) * 60u + minute) * 60u + second;
}

uint32_t Key(int mode, uint32_t month, uint32_t weekday, uint32_t day, uint32_t hour, uint32_t minute,
             uint32_t second) {
    switch (mode) {
    case 0:
    case 6: return DayKey(month, day, hour, minute, second);
    // Every-minute events compare seconds alone, so an event at second 0 has key 0.
    case 1: return second;
    case 2: return minute * 60u + second;
    case 3: return (hour * 60u + minute) * 60u + second;
    case 4: return ((weekday * 24u + hour) * 60u + minute) * 60u + second;
    case 5: return ((day * 24u + hour) * 60u + minute) * 60u + second;
    default: return 0;
    }
}

}  // namespace

ClockParts SplitClock(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    // Qt counts Monday as 1 and Sunday as 7, so the % 7 makes Sunday 0 and leaves the other days
    // as they are.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek() % 7};
}

int64_t TimerSecondStamp(const ClockParts& n) {
    // The factors 13 and 32 exceed the month and day ranges, so two different seconds never share
    // a stamp.
    return ((((int64_t(n.year) * 13 + n.month) * 32 + n.day) * 24 + n.hour) * 60 + n.minute) * 60 + n.second;
}

uint32_t CurrentKey(int mode, const ClockParts& n) {
    return Key(mode, uint32_t(n.month), uint32_t(n.weekday), uint32_t(n.day), uint32_t(n.hour), uint32_t(n.minute),
               uint32_t(n.second));
}

uint32_t EventKey(const core::TimerEntry& e) {
    return Key(e.RepeatTimeSel, e.wMonth, e.wDayOfWeek, e.wDay, e.wHour, e.wMinute, e.wSecond);
}

SchedulerResult RunScheduler(const std::array<core::TimerEntry, core::kTimerCount>& entries,
                             const TimerArming& arming, const ClockParts& now) {
    SchedulerResult r;
    r.arming = arming;
    const int64_t stamp = TimerSecondStamp(now);
    for (int i = 0; i < core::kTimerCount; ++i) {
        const core::TimerEntry& e = entries[i];
        if (e.bEnable != 1) continue;
        const int mode = e.RepeatTimeSel;
        if (mode < 0 || mode > 6) continue;
        const bool a = arming.armed[i] != 0;
        const uint32_t cur = CurrentKey(mode, now);
        const uint32_t evt = EventKey(e);
        bool due = false;
        bool arm = false;
        // A one-shot event from a past year only fires if it is still armed. One in a future year
        // only arms.
        if (mode == 0 && e.wYear < now.year) {
            due = a;
        } else if (mode == 0 && e.wYear > now.year) {
            arm = !a;
        } else if (mode == 0) {
            due = cur >= evt && a;
            arm = !a && cur < evt;
        } else {
            due = cur >= evt && a;
            // Keys 0 and 0 cannot satisfy cur < evt. For an every-minute event at second 0, the
            // tick at second 0 arms it, and the next tick finds it armed and due.
            arm = !a && (cur < evt || (cur == 0 && evt == 0));
        }
        // Fired in this very second: wait for the next one (a key of 0 would
        // otherwise re-arm the event within its own second).
        if (arm && arming.firedSecond[i] == stamp) arm = false;
        if (arm) r.arming.armed[i] = 1;
        // due needs a and arm needs !a, so at most one of the two holds for an event.
        if (due) {
            r.arming.armed[i] = 0;
            r.arming.firedSecond[i] = stamp;
            r.fired.push_back(i);
        }
    }
    return r;
}

}  // namespace timer
