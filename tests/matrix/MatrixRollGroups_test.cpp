/*
 * Checks appending and removing entries in a roll group, and copying a configuration's marked
 * groups into a snapshot. Entries are laid out as {En, index, Name, Type, Addr, In, Out}. Loaded
 * builds a group with given En values, and Entries prints each entry below Count as index:En:In,
 * so a whole table compares as one string.
 */
#include "matrix/MatrixRollGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using matrix::MatrixRollGroup;

// "index:En:In" of each entry in use.
std::string Entries(const MatrixRollGroup& g) {
    std::string out;
    for (int j = 0; j < g.Count; ++j) {
        const matrix::SubRollEntry& e = g.Entries[j];
        out += std::to_string(e.index) + ":" + std::to_string(e.En) + ":" + std::to_string(e.In) + " ";
    }
    return out;
}

std::unique_ptr<MatrixRollGroup> Loaded(std::initializer_list<int> ens) {
    auto g = std::make_unique<MatrixRollGroup>();
    int j = 0;
    for (int en : ens) {
        // In is 10 plus the position, so after a removal the In values show which entries moved
        // up.
        g->Entries[j] = {en, j, 0, 0, 0, 10 + j, 1};
        ++j;
    }
    g->Count = j;
    return g;
}

TEST(MatrixRollGroups, AddAppendsAnEntryAndMarksTheGroup) {
    auto g = std::make_unique<MatrixRollGroup>();
    // AddRollEntry takes Name, Type, Addr, In and Out; it sets En to 1, sets index to the new
    // position and sets the group's Enable to 1.
    ASSERT_TRUE(matrix::AddRollEntry(*g, -1, -1, 7, 3, 4));
    ASSERT_TRUE(matrix::AddRollEntry(*g, 2, 1, 0, 5, 6));
    EXPECT_EQ(g->Enable, 1);
    EXPECT_EQ(g->Count, 2);
    const matrix::SubRollEntry& e = g->Entries[0];
    EXPECT_EQ(std::to_string(e.En) + " " + std::to_string(e.index) + " " + std::to_string(e.Name) + " " +
                  std::to_string(e.Type) + " " + std::to_string(e.Addr) + " " + std::to_string(e.In) + " " +
                  std::to_string(e.Out),
              "1 0 -1 -1 7 3 4");
    EXPECT_EQ(Entries(*g), "0:1:3 1:1:5 ");
}

TEST(MatrixRollGroups, AddToAFullGroupChangesNothing) {
    auto g = Loaded({});
    for (int j = 0; j < matrix::kRollEntries; ++j) ASSERT_TRUE(matrix::AddRollEntry(*g, 0, 0, 0, j, 1));
    // Enable is cleared first, so the failed add can show it does not set it again; Count and the
    // last entry stay as they were.
    g->Enable = 0;
    EXPECT_FALSE(matrix::AddRollEntry(*g, 0, 0, 0, 500, 1));
    EXPECT_EQ(g->Count, matrix::kRollEntries);
    EXPECT_EQ(g->Enable, 0);
    EXPECT_EQ(g->Entries[99].In, 99);
}

TEST(MatrixRollGroups, RemoveTakesOnlyTheChosenEntry) {
    struct Case {
        const char* name;
        std::initializer_list<int> ens;
        int position;
        bool removed;
        std::string after;
    };
    // Removal shifts later entries up and renumbers index to their new positions, keeping each
    // entry's En. For example, removing position 1 from In 10..13 leaves 10, 12 and 13 at indexes
    // 0..2. Positions outside 0..Count-1 return false and change nothing.
    const Case cases[] = {
        {"entries loaded with En 0 stay", {0, 0, 0, 0}, 1, true, "0:0:10 1:0:12 2:0:13 "},
        {"mixed En keep theirs", {1, 0, 1, 0}, 0, true, "0:0:11 1:1:12 2:0:13 "},
        {"the last entry", {1, 1, 1}, 2, true, "0:1:10 1:1:11 "},
        {"the only entry", {0}, 0, true, ""},
        {"beyond Count", {1, 1}, 2, false, "0:1:10 1:1:11 "},
        {"negative position", {1, 1}, -1, false, "0:1:10 1:1:11 "},
    };
    for (const Case& c : cases) {
        auto g = Loaded(c.ens);
        EXPECT_EQ(matrix::RemoveRollEntry(*g, c.position), c.removed) << c.name;
        EXPECT_EQ(Entries(*g), c.after) << c.name;
    }
}

TEST(MatrixRollGroups, SnapshotCopiesMarkedGroupsBelowGroupCount) {
    auto config = std::make_unique<matrix::MatrixRollConfig>();
    config->GroupCount = 5;
    for (int i : {1, 3, 4, 6}) {
        config->Groups[i].Enable = 1;
        matrix::AddRollEntry(config->Groups[i], 0, 0, 0, i, 1);
    }
    auto snapshot = std::make_unique<matrix::RollSnapshot>();
    matrix::TakeRollSnapshot(*config, *snapshot);
    // Group 6 is marked but is not below GroupCount 5, so only groups 1, 3 and 4 are copied, in
    // configuration order.
    ASSERT_EQ(snapshot->ActiveRollCount, 3);
    EXPECT_EQ(snapshot->ActiveRollGroups[0].Entries[0].In, 1);
    EXPECT_EQ(snapshot->ActiveRollGroups[1].Entries[0].In, 3);
    EXPECT_EQ(snapshot->ActiveRollGroups[2].Entries[0].In, 4);

    // Later changes wait for the next start.
    config->Groups[1].Entries[0].In = 77;
    // The snapshot holds copies, so editing the configuration after TakeRollSnapshot does not
    // reach it.
    EXPECT_EQ(snapshot->ActiveRollGroups[0].Entries[0].In, 1);
}

}  // namespace
