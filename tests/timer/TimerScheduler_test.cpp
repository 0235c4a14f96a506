/*
 * Checks the scheduler that decides on each tick which timer slots fire. RunScheduler takes the
 * entries, the armed flags from the previous tick and the clock split by SplitClock, and returns
 * new flags plus the fired slots. The cases show a slot arming on a tick before its moment within
 * the period. It then fires on the first tick at or past that moment while armed, which clears the
 * flag. Keys count months as 30 days and weekdays from Sunday as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/QtPrint.h"
#include "timer/TimerScheduler.h"

namespace {

using core::TimerEntry;
using timer::ClockParts;
using timer::RunScheduler;
using timer::TimerArming;

// An enabled event: mode, date (year, month, day), weekday, time.
TimerEntry Event(int mode, int year, int month, int day, int weekday, int h, int m, int s) {
    TimerEntry e;
    // Only bEnable 1 counts; the free-slot test shows 0 and 2 alike never fire.
    e.bEnable = 1;
    e.RepeatTimeSel = int8_t(mode);
    e.wYear = uint16_t(year);
    e.wMonth = uint16_t(month);
    e.wDay = uint16_t(day);
    e.wDayOfWeek = uint16_t(weekday);
    e.wHour = uint16_t(h);
    e.wMinute = uint16_t(m);
    e.wSecond = uint16_t(s);
    return e;
}

ClockParts At(const char* moment) {
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(moment), "yyyy-MM-dd hh:mm:ss");
    // A mistyped moment gives an invalid QDateTime; this marks the case failed but still splits
    // it.
    EXPECT_TRUE(t.isValid()) << moment;
    return timer::SplitClock(t);
}

// One tick per moment, the event in slot 0; one letter per tick: F fired,
// A armed after the tick, - neither.
std::string Ticks(const TimerEntry& e, const std::vector<const char*>& moments, uint8_t armedAtStart = 0) {
    std::array<TimerEntry, core::kTimerCount> entries{};
    // Only slot 0 is filled, so each letter speaks for that slot alone.
    entries[0] = e;
    TimerArming arming;
    arming.armed[0] = armedAtStart;
    std::string out;
    for (const char* m : moments) {
        const auto r = RunScheduler(entries, arming, At(m));
        // Flags carry from tick to tick, so each letter depends on the ticks before it.
        arming = r.arming;
        // Firing is checked first, so a tick that fires shows F even though its flag is then
        // clear.
        out += !r.fired.empty() ? 'F' : arming.armed[0] ? 'A' : '-';
    }
    return out;
}

struct Case {
    const char* what;
    TimerEntry event;
    std::vector<const char*> ticks;
    const char* expect;
    // Slot 0's flag before the first tick; 1 stands for a slot armed in an earlier run.
    uint8_t armedAtStart = 0;
};

TEST(TimerScheduler, EveryModeArmsFiresOnceAndWaitsForItsNextPeriod) {
    // Tracing the first case: 10:00:10 and :29 arm, :30 fires, the repeated :30 and the rest of
    // that minute stay idle, 10:01:00 arms again and 10:01:30 fires, giving AAF---AF.
    const Case cases[] = {
        {"minute at :30",
         Event(1, 0, 0, 0, 0, 0, 0, 30),
         {"2026-03-03 10:00:10", "2026-03-03 10:00:29", "2026-03-03 10:00:30", "2026-03-03 10:00:30",
          "2026-03-03 10:00:31", "2026-03-03 10:00:59", "2026-03-03 10:01:00", "2026-03-03 10:01:30"},
         "AAF---AF"},
        {"minute at :30, started after it",
         Event(1, 0, 0, 0, 0, 0, 0, 30),
         {"2026-03-03 10:00:45", "2026-03-03 10:00:59", "2026-03-03 10:01:00", "2026-03-03 10:01:30"},
         "--AF"},
        {"hour at 15:00; a moment missed while armed fires late",
         Event(2, 0, 0, 0, 0, 0, 15, 0),
         {"2026-03-03 09:10:00", "2026-03-03 09:15:00", "2026-03-03 09:15:00", "2026-03-03 09:59:59",
          "2026-03-03 10:00:00", "2026-03-03 10:15:01", "2026-03-03 10:15:02"},
         "AF--AF-"},
        {"day at 08:00:00, started at 09:00: first the next morning",
         Event(3, 0, 0, 0, 0, 8, 0, 0),
         {"2026-03-03 09:00:00", "2026-03-03 23:59:59", "2026-03-04 00:00:00", "2026-03-04 07:59:59",
          "2026-03-04 08:00:00", "2026-03-04 08:00:01"},
         "--AAF-"},
        {"week on Tuesday 08:05:03 (Sunday is 0)",
         Event(4, 0, 0, 0, 2, 8, 5, 3),
         {"2026-03-03 09:00:00", "2026-03-07 12:00:00", "2026-03-08 00:00:00", "2026-03-10 08:05:02",
          "2026-03-10 08:05:03", "2026-03-10 08:05:04"},
         "--AAF-"},
        {"month on the 15th at 10:00:00",
         Event(5, 0, 0, 15, 0, 10, 0, 0),
         {"2026-03-20 10:00:00", "2026-04-01 00:00:00", "2026-04-15 09:59:59", "2026-04-15 10:00:00",
          "2026-04-16 10:00:00", "2026-05-01 00:00:00", "2026-05-15 10:00:00"},
         "-AAF-AF"},
        {"year on April 9th 08:05:03",
         Event(6, 0, 4, 9, 0, 8, 5, 3),
         {"2026-04-09 08:05:03", "2026-12-31 23:59:59", "2027-01-01 00:00:00", "2027-04-09 08:05:03",
          "2027-04-09 08:05:04"},
         "--AF-"},
        {"year on April 1st fires already on March 31st",
         Event(6, 0, 4, 1, 0, 8, 0, 0),
         {"2026-03-31 07:59:59", "2026-03-31 08:00:00", "2026-04-01 08:00:00", "2026-04-01 08:00:01"},
         "AF--"},
        {"a slot armed before (its event deleted while armed) fires on the first tick past its moment",
         Event(3, 0, 0, 0, 0, 8, 0, 0),
         {"2026-03-03 09:00:00", "2026-03-03 09:00:01"},
         "F-",
         1},
    };
    for (const Case& c : cases) EXPECT_EQ(Ticks(c.event, c.ticks, c.armedAtStart), c.expect) << c.what;
}

TEST(TimerScheduler, OneShotByYear) {
    // Mode 0 keys carry the year. An event in a later year therefore arms now, while one in an
    // earlier year fires only if it was armed before the year turned.
    const Case cases[] = {
        {"this year, armed before its moment",
         Event(0, 2026, 4, 9, 4, 8, 5, 3),
         {"2026-01-01 00:00:00", "2026-04-09 08:05:02", "2026-04-09 08:05:03", "2026-04-09 08:05:04"},
         "AAF-"},
        {"this year, its moment passed before start-up: never",
         Event(0, 2026, 4, 9, 4, 8, 5, 3),
         {"2026-05-01 00:00:00", "2026-12-31 23:59:59", "2027-01-01 00:00:00", "2027-04-09 08:05:03"},
         "----"},
        {"a later year only arms, then fires in its year",
         Event(0, 2027, 4, 9, 5, 8, 5, 3),
         {"2026-06-01 00:00:00", "2026-12-31 23:59:59", "2027-01-01 00:00:00", "2027-04-09 08:05:03"},
         "AAAF"},
        {"an earlier year fires at once when armed",
         Event(0, 2026, 12, 31, 4, 23, 59, 59),
         {"2026-12-31 23:59:58", "2027-01-01 00:00:00", "2027-01-01 00:00:01"},
         "AF-"},
        {"an earlier year never arms",
         Event(0, 2025, 1, 1, 3, 0, 0, 0),
         {"2026-01-01 00:00:00", "2026-01-01 00:00:01"},
         "--"},
        {"the 31st and the 1st give one key",
         Event(0, 2026, 4, 1, 3, 8, 0, 0),
         {"2026-03-31 07:59:59", "2026-03-31 08:00:00"},
         "AF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ticks(c.event, c.ticks, c.armedAtStart), c.expect) << c.what;
}

// Key 0 is also the period's first moment, so the first tick at it arms and the next tick in the
// same second fires. The eight ticks left in that second do nothing.
TEST(TimerScheduler, AZeroKeyFiresOnceInItsSecond) {
    // Ten ticks a second.
    std::vector<const char*> ticks = {"2026-03-08 23:59:59"};
    for (int i = 0; i < 10; ++i) ticks.push_back("2026-03-09 00:00:00");
    ticks.push_back("2026-03-09 00:00:01");
    // In the new minute only the minute mode arms and fires again, since the hour, day and week
    // keys at 00:01:00 are past zero.
    ticks.push_back("2026-03-09 00:01:00");
    ticks.push_back("2026-03-09 00:01:00");
    const Case cases[] = {
        {"every minute at :00", Event(1, 0, 0, 0, 0, 0, 0, 0), ticks, "-AF---------AF"},
        {"every hour at 00:00", Event(2, 0, 0, 0, 0, 0, 0, 0), ticks, "-AF-----------"},
        {"every day at 00:00:00", Event(3, 0, 0, 0, 0, 0, 0, 0), ticks, "-AF-----------"},
        // 2026-03-08 is a Sunday: the week's key 0 is Sunday midnight.
        {"every week on Sunday 00:00:00", Event(4, 0, 0, 0, 0, 0, 0, 0),
         {"2026-03-07 23:59:59", "2026-03-08 00:00:00", "2026-03-08 00:00:00", "2026-03-08 00:00:00",
          "2026-03-08 00:00:01", "2026-03-09 00:00:00"},
         "-AF---"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ticks(c.event, c.ticks), c.expect) << c.what;
}

// A mode outside 0..6, or bEnable other than 1, never fires and leaves the flag as given, 1 or 0,
// across all three ticks, even a year later.
TEST(TimerScheduler, ModesOutsideTheTableAndFreeSlotsNeverFireAndKeepTheirFlag) {
    const std::vector<const char*> ticks = {"2026-03-03 07:00:00", "2026-03-03 08:00:00", "2027-03-03 09:00:00"};
    for (int mode : {7, -1, 100}) {
        EXPECT_EQ(Ticks(Event(mode, 2026, 3, 3, 2, 8, 0, 0), ticks, 1), "AAA") << mode;
        EXPECT_EQ(Ticks(Event(mode, 2026, 3, 3, 2, 8, 0, 0), ticks, 0), "---") << mode;
    }
    for (int enable : {0, 2}) {
        TimerEntry e = Event(3, 0, 0, 0, 0, 8, 0, 0);
        e.bEnable = uint16_t(enable);
        EXPECT_EQ(Ticks(e, ticks, 1), "AAA") << enable;
        EXPECT_EQ(Ticks(e, ticks, 0), "---") << enable;
    }
}

TEST(TimerScheduler, EventsDueOnOneTickFireInIndexOrder) {
    std::array<TimerEntry, core::kTimerCount> entries{};
    entries[5] = Event(3, 0, 0, 0, 0, 8, 0, 0);
    entries[2] = Event(1, 0, 0, 0, 0, 0, 0, 0);
    // At 08:00 this slot's key is 0, below its 30:00 moment, so it stays armed and out of fired.
    entries[9] = Event(2, 0, 0, 0, 0, 0, 30, 0);  // not due
    TimerArming arming;
    arming.armed[2] = arming.armed[5] = arming.armed[9] = 1;
    const auto r = RunScheduler(entries, arming, At("2026-03-03 08:00:00"));
    // fired lists the due slots in ascending index order.
    EXPECT_EQ(r.fired, (std::vector<int>{2, 5}));
    EXPECT_EQ(r.arming.armed[2], 0);
    EXPECT_EQ(r.arming.armed[5], 0);
    EXPECT_EQ(r.arming.armed[9], 1);
}

TEST(TimerScheduler, KeysCountThirtyDayMonthsAndSundayZero) {
    // Year keys count each month as 30 days: March 31 is 3*30+31 = 121 and April 1 is 4*30+1 =
    // 121, so both share one key. Mode 0 does the same for January 31 and February 1.
    EXPECT_EQ(timer::CurrentKey(6, At("2026-03-31 08:00:00")), timer::CurrentKey(6, At("2026-04-01 08:00:00")));
    EXPECT_EQ(timer::CurrentKey(0, At("2026-01-31 00:00:00")), timer::CurrentKey(0, At("2026-02-01 00:00:00")));
    EXPECT_EQ(At("2026-03-08 12:00:00").weekday, 0);
    EXPECT_EQ(At("2026-03-07 12:00:00").weekday, 6);
    // Week keys start at Sunday 00:00:00, so one second into Sunday is key 1.
    EXPECT_EQ(timer::CurrentKey(4, At("2026-03-08 00:00:01")), 1u);
    // Month keys count the day of month in whole days: the 8th at midnight is 8*24*3600 = 691200.
    EXPECT_EQ(timer::CurrentKey(5, At("2026-03-08 00:00:00")), 8u * 24 * 3600);
    // Stored fields outside their ranges wrap in 32 bits instead of failing.
    TimerEntry e = Event(6, 0, 65535, 65535, 0, 65535, 65535, 65535);
    // The year key built from the stored fields as ((((month*30 + day)*24 + hour)*60 + minute)*60
    // + second), with every field 65535 and computed in uint32_t.
    const uint32_t expect = ((((65535u * 30 + 65535u) * 24 + 65535u) * 60 + 65535u) * 60 + 65535u);
    EXPECT_EQ(timer::EventKey(e), expect);
}

}  // namespace
