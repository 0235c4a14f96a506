#include "core/FreeSendFrame.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace {

using testsupport::Hex;

TEST(FreeSendFrame, DigitsInPairs) {
    struct Case {
        QString text;
        bool noDigits;
        const char* hex;
    } cases[] = {
        {"FB B0 11 11 41 01 AE", false, "FB B0 11 11 41 01 AE"},
        {"fb:b0-1", false, "FB B0"},      // odd last digit dropped
        {"7", false, ""},                 // one digit: nothing built
        {"xyz", true, ""},
        {"", true, ""},
        {"  ", true, ""},
        {"0x41", false, "04"},            // x is dropped, not a prefix: 0 4 1 -> 04
        {"aBcD", false, "AB CD"},
        {QString::fromUtf8("Ａ1 2ｇ3"), false, "12"},   // wide letters are no digits
    };
    for (const Case& c : cases) {
        const core::FreeSendFrame f = core::ParseFreeSendText(c.text);
        EXPECT_EQ(f.NoDigits, c.noDigits) << c.text.toStdString();
        EXPECT_FALSE(f.TooLong) << c.text.toStdString();
        EXPECT_EQ(Hex(f.Bytes), c.hex) << c.text.toStdString();
    }
}

TEST(FreeSendFrame, AtMostOneBufferOfBytes) {
    const QString full = QString("AB").repeated(core::kFreeSendMaxBytes);
    core::FreeSendFrame f = core::ParseFreeSendText(full);
    EXPECT_FALSE(f.TooLong);
    EXPECT_EQ(f.Bytes.size(), core::kFreeSendMaxBytes);
    // A dangling digit after a full buffer builds no byte.
    f = core::ParseFreeSendText(full + "1");
    EXPECT_FALSE(f.TooLong);
    EXPECT_EQ(f.Bytes.size(), core::kFreeSendMaxBytes);
    f = core::ParseFreeSendText(full + "12");
    EXPECT_TRUE(f.TooLong);
    EXPECT_TRUE(f.Bytes.isEmpty());
}

}  // namespace
