/*
 * Checks the fan on/off temperature gap check for each outcome and the empty-value message in each
 * language.
 */
#include "wall/FanTemperature.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"

namespace {

using wall::FanGap;

TEST(FanTemperature, GapCheck) {
    struct Case {
        const char* on;
        const char* off;
        FanGap expected;
    };
    // A gap of 10 passes, while 5 or 0 is too small. Off above on is its own outcome. Either text
    // empty gives Empty, whatever the other holds.
    const Case cases[] = {
        {"50", "40", FanGap::Ok},       {"100", "0", FanGap::Ok},         {"45", "40", FanGap::TooSmall},
        {"40", "40", FanGap::TooSmall}, {"30", "40", FanGap::OffAboveOn}, {"", "40", FanGap::Empty},
        {"50", "", FanGap::Empty},
    };
    for (const Case& c : cases) EXPECT_EQ(wall::CheckFanGap(c.on, c.off), c.expected) << c.on << " / " << c.off;
}

TEST(FanTemperature, EmptyMessageByLanguage) {
    // Language 0 gives the Chinese text, 1 the English.
    EXPECT_EQ(wall::EmptyTemperatureMessage(0), "温度值不能为空,请重新设置!");
    EXPECT_EQ(wall::EmptyTemperatureMessage(1), "Temperature value is empty, please set it again!");
}

}  // namespace
