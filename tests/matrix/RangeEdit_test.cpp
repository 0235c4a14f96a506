/*
 * Checks FilterRangeEdit against a table of typed texts. Non-digits are dropped and leading zeros
 * are stripped. A value outside 1..maximum is clamped and beeps. Text with no digits gives empty
 * text and no value.
 */
#include "matrix/RangeEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(RangeEdit, FilterOfThePollingFields) {
    struct Case {
        const char* text;
        int maximum;
        const char* shown;
        std::optional<int> value;
        bool beep;
    };
    const Case cases[] = {
        {"5", 100, "5", 5, false},
        {"100", 100, "100", 100, false},
        {"0", 3600, "1", 1, true},
        {"000", 255, "1", 1, true},
        {"5000", 3600, "3600", 3600, true},
        {"101", 100, "100", 100, true},
        {"99999999999999999999", 255, "255", 255, true},
        {"1a2", 255, "12", 12, false},
        {"007", 255, "7", 7, false},
        {"", 100, "", std::nullopt, false},
        {"abc", 100, "", std::nullopt, false},
        {"-3", 255, "3", 3, false},
    };
    // "1a2" loses its letter, and 12 fits under 255, so there is no beep. "0" is raised to 1 and
    // beeps.
    for (const Case& c : cases) {
        const matrix::RangeEditResult r = matrix::FilterRangeEdit(QString::fromUtf8(c.text), c.maximum);
        EXPECT_EQ(r.Text, QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(r.Value, c.value) << c.text;
        EXPECT_EQ(r.Beep, c.beep) << c.text;
    }
}

}  // namespace
