/*
 * Checks the one-line text a timer entry is shown as: Chinese for language 0, English for language
 * 1, and for every repeat mode, CmdForm and kind of command. Each case starts from Sample and
 * compares whole strings. Spacing is therefore part of the expectation, such as the two spaces
 * after the English seconds or the empty weekday slot.
 */
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"
#include "timer/TimerEntryText.h"

namespace {

using core::TimerEntry;

// A power-on event on 2013-04-09 (a Tuesday) at 08:05:03, rows 1..3 and
// columns 2..4, entry 7.
TimerEntry Sample(int mode) {
    // Every case compares against this entry. Any change here has to be carried into each expected
    // string of both tests.
    TimerEntry e;
    e.bEnable = 1;
    e.wIndex = 7;
    e.wYear = 2013;
    e.wMonth = 4;
    e.wDay = 9;
    e.wDayOfWeek = 2;
    e.wHour = 8;
    e.wMinute = 5;
    e.wSecond = 3;
    // The cast lets the -1 case reach the entry as a negative mode.
    e.RepeatTimeSel = int8_t(mode);
    // With start 1,2 and end 3,4 both languages write the start low byte first (21). For the end,
    // the Chinese text writes the high byte first (34) while the English writes the low byte first
    // (43).
    e.ucWallStartH = 1;
    e.ucWallStartL = 2;
    e.ucWallEndH = 3;
    e.ucWallEndL = 4;
    // Command 0x10 with parameter 1 reads as power-on; the daily case below sets parameter 0 and
    // gets power-off.
    e.ucCommand = 0x10;
    e.ucCommandParameter = 1;
    return e;
}

// Each mode keeps only the parts its period needs: mode 1 shows seconds alone, mode 6 shows month
// down to seconds, and only mode 0 adds year and weekday. Modes 7 and -1 lie outside 0..6 and give
// an empty string in both languages.
TEST(TimerEntryText, EveryModeInBothLanguages) {
    struct Case {
        int mode;
        const char* chinese;
        const char* english;
    } cases[] = {
        {0, "不重复 2013-4-9 星期二 8:5:3 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(21) End address(43) PowerOn NO.7 "},
        {1, "每分钟重复 3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {2, "每小时重复 5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {3, "每天重复 8时5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Day 8Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {4, "每周重复 星期二 8时5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Week Tuesday 8Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {5, "每月重复 9日8时5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Month 9Day 8Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {6, "每年重复 4月9日8时5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Year 4Month 9Day 8Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {7, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timer::TimerEntryText(Sample(c.mode), 0, 0), QString::fromUtf8(c.chinese)) << c.mode;
        // The mode goes into the failure message so a failing row can be told apart.
        EXPECT_EQ(timer::TimerEntryText(Sample(c.mode), 1, 0), QString::fromUtf8(c.english)) << c.mode;
        // Traditional Chinese, and any other language, read the English line.
        EXPECT_EQ(timer::TimerEntryText(Sample(c.mode), 2, 0), QString::fromUtf8(c.english)) << c.mode;
    }
}

// Each case starts from the one-shot Sample and changes only the fields it is about, so the rest
// of the line stays the same as in the first test.
TEST(TimerEntryText, AddressesCommandsAndWeekdays) {
    struct Case {
        const char* what;
        std::function<void(TimerEntry&)> change;
        // With 2 each address byte becomes two hex digits: start 1,2 gives 0201 and a high byte
        // 0x1E gives 021E. Any other value keeps only the low hex digit, so 0x11 shows as 1.
        int cmdForm;
        const char* chinese;
        const char* english;
    } cases[] = {
        {"daily power-off at 23:59:58",
         [](TimerEntry& e) {
             e.RepeatTimeSel = 3;
             e.wHour = 23, e.wMinute = 59, e.wSecond = 58;
             // Parameter 0 with command 0x10 turns the text to power-off.
             e.ucCommandParameter = 0;
         },
         0, "每天重复 23时59分58秒 起始地址(21) 结束地址(34) 关机 NO.7 ",
         "Every Day 23Hour 59Minute 58Second  Start Address(21) End address(43) PowerOff NO.7 "},
        {"two digits with CmdForm 2", [](TimerEntry&) {}, 2,
         "不重复 2013-4-9 星期二 8:5:3 起始地址(0201) 结束地址(0304) 开机 NO.7 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(0201) End address(0403) PowerOn NO.7 "},
        {"the low digit only with any other CmdForm", [](TimerEntry& e) { e.ucWallStartH = 0x11; }, 1,
         "不重复 2013-4-9 星期二 8:5:3 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(21) End address(43) PowerOn NO.7 "},
        {"CmdForm 2 writes the whole byte", [](TimerEntry& e) { e.ucWallStartH = 0x1E, e.ucWallEndL = 0xAB; }, 2,
         "不重复 2013-4-9 星期二 8:5:3 起始地址(021E) 结束地址(03AB) 开机 NO.7 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(021E) End address(AB03) PowerOn NO.7 "},
        {"plan 16",
         [](TimerEntry& e) {
             // 0xCA is shown as a plan with its parameter in decimal (16), and wIndex 49 becomes
             // NO.49.
             e.ucCommand = 0xCA;
             e.ucCommandParameter = 16;
             e.wIndex = 49;
         },
         0, "不重复 2013-4-9 星期二 8:5:3 起始地址(21) 结束地址(34) 预案[16] NO.49 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(21) End address(43) Plan[16] NO.49 "},
        {"a loaded command",
         [](TimerEntry& e) {
             // A command without a name is written as its byte followed by its parameter in
             // brackets, both in hex: C6[0A].
             e.ucCommand = 0xC6;
             e.ucCommandParameter = 0x0A;
         },
         0, "不重复 2013-4-9 星期二 8:5:3 起始地址(21) 结束地址(34) C6[0A] NO.7 ",
         "Not repeat 2013-4-9 Tuesday 8:5:3 Start Address(21) End address(43) C6[0A] NO.7 "},
        {"weekday 9 has no name",
         [](TimerEntry& e) {
             e.RepeatTimeSel = 4;
             // Weekday 9 has no name, so the slot between the two spaces stays empty.
             e.wDayOfWeek = 9;
         },
         0, "每周重复  8时5分3秒 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Every Week  8Hour 5Minute 3Second  Start Address(21) End address(43) PowerOn NO.7 "},
        {"unchosen lists: 65535 and day 0",
         [](TimerEntry& e) {
             // An hour of 65535 is printed as the number itself, a weekday of 65535 gets no name,
             // and day 0 prints as 0.
             e.wDay = 0;
             e.wHour = 65535;
             e.wDayOfWeek = 65535;
         },
         0, "不重复 2013-4-0  65535:5:3 起始地址(21) 结束地址(34) 开机 NO.7 ",
         "Not repeat 2013-4-0  65535:5:3 Start Address(21) End address(43) PowerOn NO.7 "},
    };
    for (const Case& c : cases) {
        TimerEntry e = Sample(0);
        c.change(e);
        EXPECT_EQ(timer::TimerEntryText(e, 0, c.cmdForm), QString::fromUtf8(c.chinese)) << c.what;
        EXPECT_EQ(timer::TimerEntryText(e, 1, c.cmdForm), QString::fromUtf8(c.english)) << c.what;
    }
}

}  // namespace
