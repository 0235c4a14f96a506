/*
 * Tests SubtitleTimeText on a fixed moment under the C time locale: the full text, and the empty
 * text it returns when a byte limit is too small.
 */
#include "wall/SubtitleTime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tests/support/QtPrint.h"

namespace {

// The C library's time locale for the test's lifetime.
class TimeLocale {
public:
    // The locale name is copied into a string before switching, because the pointer setlocale
    // returns can be overwritten by the next call.
    explicit TimeLocale(const char* name) : saved_(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, name); }
    ~TimeLocale() { std::setlocale(LC_TIME, saved_.c_str()); }

private:
    std::string saved_;
};

std::tm Moment() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_wday = 4;
    // tm_yday counts from zero, so 63 appears as 064 in the expected text.
    t.tm_yday = 63;
    // tm_gmtoff is the offset east of UTC in seconds; 8 * 3600 appears as +0800.
    t.tm_gmtoff = 8 * 3600;
    return t;
}

TEST(SubtitleTime, FormatsTheMomentInTheCLocale) {
    const TimeLocale c("C");
    EXPECT_EQ(wall::SubtitleTimeText(Moment()), "2026/03/05 14:07:09 Thursday 本年第064天 +0800");
}

TEST(SubtitleTime, TextThatDoesNotFitIsEmpty) {
    const TimeLocale c("C");
    const QString full = wall::SubtitleTimeText(Moment());
    const std::size_t bytes = size_t(full.toUtf8().size());
    EXPECT_EQ(wall::SubtitleTimeText(Moment(), bytes + 1), full);
    // A limit equal to the UTF-8 byte count already gives empty text; the limit must be at least
    // one byte more.
    EXPECT_EQ(wall::SubtitleTimeText(Moment(), bytes), "");
    EXPECT_EQ(wall::SubtitleTimeText(Moment(), 0), "");
}

}  // namespace
