/*
 * Checks the monitor's line budget. Each added line costs its length plus a fixed per-line cost,
 * and Add returns how many of the oldest whole lines it pushed out to stay within the budget.
 */
#include "core/MonitorBudget.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MonitorBudget, TheOldestWholeLinesLeaveFirstOnlyPastTheBudget) {
    // Budget 100, 10 more per line.
    struct Case {
        const char* name;
        std::vector<qsizetype> lengths;
        std::vector<int> leaving;   // after each line
        int lines;
        qsizetype used;
    } cases[] = {
        {"fits exactly", {40, 30, 0}, {0, 0, 0}, 3, 100},
        {"one over: the oldest goes", {40, 30, 1}, {0, 0, 1}, 2, 51},
        {"a long line pushes several out", {10, 10, 10, 70}, {0, 0, 0, 2}, 2, 100},
        {"a line longer than the budget stays alone, whole", {10, 500, 5}, {0, 1, 1}, 1, 15},
        {"the newest line always stays", {500}, {0}, 1, 510},
    };
    // Trace for "a long line": 20+20+20 = 60, then 80 makes 140, so the two oldest leave and 20+80
    // = 100 remains. A line above the budget still stays, because the newest line is never
    // dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::MonitorBudget budget(100, 10);
        std::vector<int> leaving;
        for (qsizetype length : c.lengths) leaving.push_back(budget.Add(length));
        EXPECT_EQ(leaving, c.leaving);
        EXPECT_EQ(budget.Lines(), c.lines);
        EXPECT_EQ(budget.Used(), c.used);
    }
}

TEST(MonitorBudget, ClearStartsAgain) {
    core::MonitorBudget budget(100, 10);
    budget.Add(80);
    budget.Clear();
    EXPECT_EQ(budget.Lines(), 0);
    EXPECT_EQ(budget.Used(), 0);
    EXPECT_EQ(budget.Add(80), 0);
}

}  // namespace
