/*
 * Edits polling groups in place and copies the groups taking part into a snapshot; each function
 * bounds counts by the fixed table sizes, so an out-of-range Count never indexes past the arrays.
 */
#include "matrix/MatrixRollGroups.h"

#include <algorithm>

namespace matrix {

void TakeRollSnapshot(const MatrixRollConfig& config, RollSnapshot& snapshot) {
    // Slots beyond the new count keep earlier copies; only ActiveRollCount tells how many are
    // valid.
    snapshot.ActiveRollCount = 0;
    const int groups = std::clamp(config.GroupCount, 0, kRollGroups);
    for (int i = 0; i < groups; ++i)
        if (config.Groups[i].Enable != 0) snapshot.ActiveRollGroups[snapshot.ActiveRollCount++] = config.Groups[i];
}

int RollEntryCount(const MatrixRollGroup& group) { return std::clamp(group.Count, 0, kRollEntries); }

bool AddRollEntry(MatrixRollGroup& group, int name, int type, int addr, int in, int out) {
    const int n = RollEntryCount(group);
    if (n >= kRollEntries) return false;
    group.Enable = 1;
    // The new entry's index equals its position, matching the renumbering RemoveRollEntry does.
    group.Entries[n] = SubRollEntry{1, n, name, type, addr, in, out};
    group.Count = n + 1;
    return true;
}

bool RemoveRollEntry(MatrixRollGroup& group, int position) {
    const int n = RollEntryCount(group);
    if (position < 0 || position >= n) return false;
    for (int j = position; j + 1 < n; ++j) {
        group.Entries[j] = group.Entries[j + 1];
        group.Entries[j].index = j;
    }
    // The vacated last slot is reset to default values.
    group.Entries[n - 1] = SubRollEntry{};
    group.Count = n - 1;
    return true;
}

}  // namespace matrix
