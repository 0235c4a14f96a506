#pragma once
// A disabled test of this test program run in a process of its own, with
// variables of its environment set (ChildRun: what it says, how it ended).

#include <QCoreApplication>
#include <QString>
#include <utility>
#include <vector>

#include "tests/support/ChildRun.h"

namespace testsupport {

class DisabledTestRun : public ChildRun {
public:
    // test: its full name ("Suite.DISABLED_Name"); ignored: signals it
    // starts with ignored, as under nohup.
    DisabledTestRun(const QString& test, const std::vector<std::pair<const char*, QString>>& variables,
                    const std::vector<int>& ignored = {})
        : ChildRun(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test}, variables, ignored) {}
};

}  // namespace testsupport
