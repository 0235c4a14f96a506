/*
 * Checks the verdict CheckPlanName gives a new plan name against the list entries. An exact match
 * is a duplicate. An empty name, or one holding a control or line-separator character, counts as
 * empty, and this wins over a match with an empty entry. Anything else is accepted, leading spaces
 * included.
 */
#include "plans/PlanNames.h"

#include <gtest/gtest.h>

namespace {

using plans::NameVerdict;

TEST(PlanNames, Verdicts) {
    const QStringList entries = {"模式1", "模式2", "", "Night"};
    const struct {
        const char* name;
        NameVerdict verdict;
    } cases[] = {
        {"模式1", NameVerdict::Duplicate},
        {"Night", NameVerdict::Duplicate},
        {"night", NameVerdict::Accept},   // compared exactly
        {"模式17", NameVerdict::Accept},
        {"  有", NameVerdict::Accept},
        {"", NameVerdict::Empty},         // also when an entry is empty
        {"Day\nNight", NameVerdict::Empty},
        {"Day\r", NameVerdict::Empty},
        {"a\tb", NameVerdict::Empty},
        {"a\x7F", NameVerdict::Empty},
    };
    for (const auto& c : cases) EXPECT_EQ(plans::CheckPlanName(QString::fromUtf8(c.name), entries), c.verdict) << c.name;
    // U+2028 is built with QChar and appended, rather than written into the UTF-8 table above.
    EXPECT_EQ(plans::CheckPlanName(QString("a") + QChar(0x2028), entries), NameVerdict::Empty);
}

}  // namespace
