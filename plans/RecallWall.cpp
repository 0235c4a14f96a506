/*
 * Keeps a wall's rows and columns within the state's limits, negatives becoming 0, and leaves the
 * selection as given.
 */
#include "plans/RecallWall.h"

#include <algorithm>

#include "core/AppState.h"

namespace plans {

RecallWall ClampedWall(const RecallWall& wall) {
    RecallWall clamped = wall;
    clamped.rows = std::clamp(wall.rows, 0, core::kMaxRows);
    clamped.cols = std::clamp(wall.cols, 0, core::kMaxCols);
    return clamped;
}

}  // namespace plans
