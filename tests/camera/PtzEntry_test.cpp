/*
 * Checks the entry-field reader, the modulo-255 key value and the speed cap.
 */
#include "camera/PtzEntry.h"

#include <gtest/gtest.h>

namespace {

using Kind = camera::EntryValue::Kind;

// Any text that is not all digits, such as "12a" or "-1", is classed TooLarge; leading zeros do
// not count toward the size.
TEST(PtzEntry, EntryTexts) {
    struct Case {
        const char* text;
        Kind kind;
        int number;
    } cases[] = {
        {"", Kind::Empty, 0},
        {"0", Kind::Number, 0},
        {"0000012", Kind::Number, 12},
        {"2147483647", Kind::Number, 2147483647},
        {"00000000000000002147483647", Kind::Number, 2147483647},
        {"2147483648", Kind::TooLarge, 0},
        {"99999999999999999999999", Kind::TooLarge, 0},
        {"12a", Kind::TooLarge, 0},
        {"-1", Kind::TooLarge, 0},
    };
    for (const auto& c : cases) {
        const camera::EntryValue v = camera::ReadEntry(QString::fromLatin1(c.text));
        EXPECT_EQ(v.kind, c.kind) << c.text;
        // The number matters only for the Number kind, so it is checked only then.
        if (c.kind == Kind::Number) {
            EXPECT_EQ(v.number, c.number) << c.text;
        }
    }
}

TEST(PtzEntry, ValuesAreTakenModulo255) {
    EXPECT_EQ(camera::KeyValue(12), 12);
    EXPECT_EQ(camera::KeyValue(254), 254);
    EXPECT_EQ(camera::KeyValue(255), 0);
    // 300 - 255 = 45, and 255 itself wraps to 0.
    EXPECT_EQ(camera::KeyValue(300), 45);
    EXPECT_EQ(camera::KeyValue(2147483647), 2147483647 % 255);
}

TEST(PtzEntry, SpeedCapOnlyWithTheAvTargetAndTheFrameProtocols) {
    for (int protocol : {5, 92, 113}) {
        // A speed over 63 is cut to 63 only when the second argument is true and the protocol is
        // 5, 92 or 113.
        EXPECT_EQ(camera::CappedSpeed(100, true, protocol), 63) << protocol;
        EXPECT_EQ(camera::CappedSpeed(63, true, protocol), 63) << protocol;
        EXPECT_EQ(camera::CappedSpeed(12, true, protocol), 12) << protocol;
        EXPECT_EQ(camera::CappedSpeed(100, false, protocol), 100) << protocol;
    }
    for (int protocol : {16, 0, 28}) EXPECT_EQ(camera::CappedSpeed(100, true, protocol), 100) << protocol;
}

}  // namespace
