#pragma once
// The polling clock: one call per second while polling is on.

#include <optional>

namespace matrix {

struct RollTickResult {
    std::optional<int> Send;   // position in ActiveRollGroups of the group to send now
    int RollTick = 0;          // seconds counted since polling started
    int RollCurrent = 0;       // position of the next group to send
};

// The tick after (rollTick, rollCurrent): the count goes up by one first, so
// the first group goes out one whole interval after the start; whenever the
// count is a multiple of spTime the group at rollCurrent is sent and
// rollCurrent moves on, back to 0 after the last active group. Polling
// starts (and starts again) from rollTick 0 and rollCurrent 0. An spTime
// below 1 counts as 1; a rollCurrent outside the active groups as 0.
RollTickResult NextRollTick(int rollTick, int rollCurrent, int activeRollCount, int spTime);

}  // namespace matrix
