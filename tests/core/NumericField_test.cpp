/*
 * Checks how a numeric text box's text becomes a bar position, and which typed keys it lets
 * through. FilterNumericText keeps only ASCII digits, reads them as one number and clamps it to
 * the range. It beeps only when clamping down to the maximum, and reports empty when no digit is
 * left.
 */
#include "core/NumericField.h"

#include <gtest/gtest.h>

namespace {

TEST(NumericField, TextBecomesTheBarPosition) {
    struct Case {
        const char* text;
        int minimum, maximum;
        bool empty;
        int position;
        bool beep;
    } cases[] = {
        {"12", 0, 100, false, 12, false},
        {"12a", 0, 100, false, 12, false},
        {"a1b2", 0, 100, false, 12, false},
        {"0123", 0, 255, false, 123, false},
        {"0042", 0, 100, false, 42, false},
        {"150", 0, 100, false, 100, true},
        {"100", 0, 100, false, 100, false},
        {"", 0, 100, true, 0, false},
        {"abc", 0, 100, true, 0, false},
        {"-5", 0, 100, false, 5, false},
        {"0", 1, 100, false, 1, false},          // below the minimum: no beep
        {"99999999999999999999", 0, 255, false, 255, true},
        {"２", 0, 100, true, 0, false},          // only "0".."9" are digits
        {"254", 0, 254, false, 254, false},
        {"255", 0, 254, false, 254, true},
    };
    // For example "a1b2" keeps "12", "-5" loses its sign to give 5, and twenty nines clamp to 255
    // with a beep.
    for (const Case& c : cases) {
        const core::NumericText t = core::FilterNumericText(QString::fromUtf8(c.text), c.minimum, c.maximum);
        EXPECT_EQ(t.empty, c.empty) << c.text;
        if (!c.empty) {
            EXPECT_EQ(t.position, c.position) << c.text;
        }
        EXPECT_EQ(t.beep, c.beep) << c.text;
    }
}

TEST(NumericField, OnlyDigitsAndBackspacePass) {
    // A key passes only as a single ASCII digit or a backspace; longer strings and the empty
    // string are dropped.
    for (const char* passes : {"0", "5", "9", "\b"}) EXPECT_TRUE(core::NumericKeyPasses(passes)) << passes;
    for (const char* dropped : {"a", "-", " ", "\r", "\x16", "12", "", "/", ":"})
        EXPECT_FALSE(core::NumericKeyPasses(dropped)) << dropped;
}

}  // namespace
