/*
 * Checks when the roll schedule sends which group. NextRollTick takes the tick counter, the
 * current group position, the number of active groups and the interval spTime. It returns the new
 * tick and position, plus the group to send, if any. Poll takes one snapshot, calls NextRollTick
 * once per simulated second, carries tick and current from call to call, and records what each
 * sent group's transcript sends.
 */
#include "matrix/MatrixRollSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "matrix/MatrixRollControl.h"
#include "matrix/MatrixRollGroups.h"

namespace {

using matrix::MatrixRollConfig;
using matrix::NextRollTick;
using matrix::RollSnapshot;

// A configuration whose group i, when it has an entry, sends EXTRON i*1 on link 1.
std::unique_ptr<MatrixRollConfig> Config(int groupCount, std::initializer_list<int> marked,
                                         std::initializer_list<int> empty = {}) {
    auto c = std::make_unique<MatrixRollConfig>();
    c->GroupCount = groupCount;
    for (int i = 0; i < matrix::kRollGroups; ++i) {
        if (std::find(empty.begin(), empty.end(), i) == empty.end())
            matrix::AddRollEntry(c->Groups[i], matrix::RollExtron, matrix::RollVideo, 0, i, 1);
        // AddRollEntry marks the group, so Enable is cleared here and only the groups in `marked`
        // end up active.
        c->Groups[i].Enable = 0;
    }
    for (int i : marked) c->Groups[i].Enable = 1;
    return c;
}

// Runs `seconds` ticks from the start; each second that sends a group adds
// "t=<second>: <what the group sends>" (the group's text commands without
// their pauses; "nothing" for a group without entries).
struct Poll {
    explicit Poll(const MatrixRollConfig& config) : snapshot(std::make_unique<RollSnapshot>()) {
        matrix::TakeRollSnapshot(config, *snapshot);
    }
    std::string Run(int seconds, int spTime) {
        std::string out;
        for (int s = 0; s < seconds; ++s) {
            // r.Send indexes ActiveRollGroups, not the configuration, so position 1 means the
            // second marked group below GroupCount.
            const matrix::RollTickResult r = NextRollTick(tick, current, snapshot->ActiveRollCount, spTime);
            tick = r.RollTick;
            current = r.RollCurrent;
            ++second;
            if (!r.Send) continue;
            std::string sent;
            const matrix::Transcript t =
                matrix::RollGroupTranscript(snapshot->ActiveRollGroups[size_t(*r.Send)], core::LinkFlags{});
            for (const matrix::TranscriptStep& step : t.Steps())
                if (step.kind == matrix::TranscriptStep::Kind::Send) sent += step.bytes.toStdString() + " ";
            // Pauses are left out; a group with no entries still uses its turn and shows as
            // nothing.
            out += "t=" + std::to_string(second) + ": " + (sent.empty() ? std::string("nothing ") : sent);
        }
        return out;
    }
    void Restart() { tick = current = 0; }
    std::unique_ptr<RollSnapshot> snapshot;
    int tick = 0, current = 0, second = 0;
};

TEST(MatrixRollSchedule, MarkedGroupsInConfigurationOrderOneIntervalAfterTheStart) {
    const auto config = Config(3, {0, 2});
    Poll poll(*config);
    EXPECT_EQ(poll.snapshot->ActiveRollCount, 2);
    // With two active groups and an interval of 5, the first send comes at second 5, not at the
    // start, and the groups alternate.
    EXPECT_EQ(poll.Run(21, 5), "t=5: 0*1% t=10: 2*1% t=15: 0*1% t=20: 2*1% ");
}

TEST(MatrixRollSchedule, GroupsFromGroupCountOnAreNeverPolled) {
    const auto config = Config(3, {1, 3, 4});
    Poll poll(*config);
    // Only group 1 is below GroupCount 3, so it is the single active group and is sent every
    // second.
    EXPECT_EQ(poll.Run(3, 1), "t=1: 1*1% t=2: 1*1% t=3: 1*1% ");
}

TEST(MatrixRollSchedule, IntervalOfOneSendsEverySecond) {
    const auto config = Config(4, {0, 1, 3});
    Poll poll(*config);
    EXPECT_EQ(poll.Run(5, 1), "t=1: 0*1% t=2: 1*1% t=3: 3*1% t=4: 0*1% t=5: 1*1% ");
}

TEST(MatrixRollSchedule, MarkedGroupWithoutEntriesTakesItsTurnSilently) {
    const auto config = Config(3, {0, 1, 2}, {1});
    Poll poll(*config);
    EXPECT_EQ(poll.Run(8, 2), "t=2: 0*1% t=4: nothing t=6: 2*1% t=8: 0*1% ");
}

TEST(MatrixRollSchedule, SwitchingOffAndOnRestartsCountAndCycle) {
    const auto config = Config(3, {0, 1, 2});
    Poll poll(*config);
    EXPECT_EQ(poll.Run(7, 3), "t=3: 0*1% t=6: 1*1% ");
    // Restart clears tick and current, so the first send again waits a full interval and starts
    // with group 0; second is reset only so the printed times match.
    poll.Restart();
    poll.second = 0;
    EXPECT_EQ(poll.Run(7, 3), "t=3: 0*1% t=6: 1*1% ");
}

TEST(MatrixRollSchedule, TickByTick) {
    struct Case {
        const char* name;
        int tick, current, active, spTime;
        std::optional<int> send;
        int nextTick, nextCurrent;
    };
    // In every case a group is sent when tick plus one is a multiple of the interval: tick 2 with
    // spTime 3 gives 3, which sends current 0 and moves it to 1. The tick is never reset. Current
    // wraps to 0 after the last active group or when it is out of range. No active groups sends
    // nothing, and spTime 0 acts as 1.
    const Case cases[] = {
        {"before the interval", 0, 0, 2, 3, std::nullopt, 1, 0},
        {"on the interval", 2, 0, 2, 3, 0, 3, 1},
        {"last group wraps to 0", 5, 1, 2, 3, 1, 6, 0},
        {"one group", 9, 0, 1, 10, 0, 10, 0},
        {"no active group sends nothing", 0, 0, 0, 1, std::nullopt, 1, 0},
        {"interval 0 counts as 1", 4, 1, 3, 0, 1, 5, 2},
        {"current beyond the groups starts over", 0, 7, 2, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const matrix::RollTickResult r = NextRollTick(c.tick, c.current, c.active, c.spTime);
        EXPECT_EQ(r.Send, c.send) << c.name;
        EXPECT_EQ(r.RollTick, c.nextTick) << c.name;
        EXPECT_EQ(r.RollCurrent, c.nextCurrent) << c.name;
    }
}

}  // namespace
