#pragma once
// Matrix polling groups: up to 100 groups of up to 100 switch entries, the
// groups that take part marked, one group sent every spTime seconds.

#include <array>
#include <cstdint>

namespace matrix {

constexpr int kRollGroups = 100;
constexpr int kRollEntries = 100;
constexpr int kRollMaxSeconds = 3600;

// Makers and switch kinds of a polling entry (codes of the polling window's
// lists, not protocol list indexes).
enum RollMaker { RollMainvan = 0, RollExtron = 1, RollCreatek5 = 2 };
enum RollKind { RollVideo = 0, RollAudio = 1, RollAudioVideo = 2 };

struct SubRollEntry {
    int En = 0;      // entry on (only the low byte counts; sent either way)
    int index = 0;   // the entry's position in its group
    int Name = 0;    // RollMaker
    int Type = 0;    // RollKind
    int Addr = 0;    // device address, stored, never sent
    int In = 0;
    int Out = 0;
};

struct MatrixRollGroup {
    uint8_t Enable = 0;   // the group takes part
    int Count = 0;        // entries in use, 0 .. kRollEntries
    std::array<SubRollEntry, kRollEntries> Entries{};
};

struct MatrixRollConfig {
    std::array<MatrixRollGroup, kRollGroups> Groups{};
    int GroupCount = 1;   // groups in use, 1 .. kRollGroups
    int spTime = 10;      // seconds between groups, 1 .. kRollMaxSeconds
};

// The groups taking part, copied when polling starts, in configuration order.
struct RollSnapshot {
    std::array<MatrixRollGroup, kRollGroups> ActiveRollGroups{};
    int ActiveRollCount = 0;
};

// Copies of the groups 0 .. GroupCount - 1 whose Enable is set.
void TakeRollSnapshot(const MatrixRollConfig& config, RollSnapshot& snapshot);

// Appends an entry (En 1, index = its position) and marks the group as
// taking part; false, with nothing changed, when the group is full.
bool AddRollEntry(MatrixRollGroup& group, int name, int type, int addr, int in, int out);

// Removes the entry at position; the entries after it move up one place, in
// order, keeping their En and taking their new index. False when there is
// no entry there.
bool RemoveRollEntry(MatrixRollGroup& group, int position);

// The entries in use of a group, whatever its Count holds.
int RollEntryCount(const MatrixRollGroup& group);

}  // namespace matrix
