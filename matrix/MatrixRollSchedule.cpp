/*
 * Advances the once-a-second polling count and, on each multiple of spTime, picks the next active
 * group in turn.
 */
#include "matrix/MatrixRollSchedule.h"

#include <algorithm>

namespace matrix {

RollTickResult NextRollTick(int rollTick, int rollCurrent, int activeRollCount, int spTime) {
    RollTickResult r;
    r.RollTick = rollTick + 1;
    r.RollCurrent = rollCurrent;
    // Example: spTime 10 sends on ticks 10, 20, 30, 40; with 3 active groups they go 0, 1, 2, 0.
    if (r.RollTick % std::max(spTime, 1) != 0) return r;
    if (activeRollCount <= 0) {
        // With no active group nothing is sent and the position resets.
        r.RollCurrent = 0;
        return r;
    }
    if (r.RollCurrent < 0 || r.RollCurrent >= activeRollCount) r.RollCurrent = 0;
    r.Send = r.RollCurrent;
    if (++r.RollCurrent >= activeRollCount) r.RollCurrent = 0;
    return r;
}

}  // namespace matrix
