/*
 * Builds the list line of one timed event: the repeat text, the address text and the command text,
 * joined by blanks, then " NO.", the event index and a trailing blank. Every part picks its
 * Chinese or English words from the same cn flag, which TimerEntryText derives from the language
 * number.
 */
#include "timer/TimerEntryText.h"

#include <array>

namespace timer {

namespace {

// Index 0 is Sunday, matching wDayOfWeek; Weekday gives an empty string above 6, which leaves two
// blanks side by side in the line.
const std::array<const char*, 7> kWeekdaysCn = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
const std::array<const char*, 7> kWeekdaysEn = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

QString Num(unsigned v) { return QString::number(v); }

QString Weekday(uint16_t day, bool cn) {
    if (day > 6) return {};
    return QString::fromUtf8(cn ? kWeekdaysCn[day] : kWeekdaysEn[day]);
}

// Units in Chinese and in English; the English words carry their own blank.
struct Units {
    const char* second;
    const char* minute;
    const char* hour;
    const char* day;
    const char* month;
};
const Units kUnitsCn = {"秒", "分", "时", "日", "月"};
const Units kUnitsEn = {"Second ", "Minute ", "Hour ", "Day ", "Month "};

QString RepeatPart(const core::TimerEntry& e, bool cn) {
    const Units& u = cn ? kUnitsCn : kUnitsEn;
    auto U = [](const char* s) { return QString::fromUtf8(s); };
    // The seconds, minutes-and-seconds and full time texts nest, so each coarser repeat mode
    // prefixes the finer one.
    const QString s = Num(e.wSecond) + U(u.second);
    const QString ms = Num(e.wMinute) + U(u.minute) + s;
    const QString hms = Num(e.wHour) + U(u.hour) + ms;
    const QString w = Weekday(e.wDayOfWeek, cn);
    switch (e.RepeatTimeSel) {
    case 0:
        // The one-shot form spells out the whole moment with unpadded numbers, e.g. "8:5:3", and
        // puts the weekday between the date and the time.
        return U(cn ? "不重复" : "Not repeat") + " " + Num(e.wYear) + "-" + Num(e.wMonth) + "-" + Num(e.wDay) + " " + w +
               " " + Num(e.wHour) + ":" + Num(e.wMinute) + ":" + Num(e.wSecond);
    case 1: return U(cn ? "每分钟重复" : "Every Minute") + " " + s;
    case 2: return U(cn ? "每小时重复" : "Every Hour") + " " + ms;
    case 3: return U(cn ? "每天重复" : "Every Day") + " " + hms;
    case 4: return U(cn ? "每周重复" : "Every Week") + " " + w + " " + hms;
    case 5: return U(cn ? "每月重复" : "Every Month") + " " + Num(e.wDay) + U(u.day) + hms;
    case 6: return U(cn ? "每年重复" : "Every Year") + " " + Num(e.wMonth) + U(u.month) + Num(e.wDay) + U(u.day) + hms;
    default: return {};
    }
}

// Two uppercase hex digits, e.g. 10 gives "0A".
QString Hex2(uint8_t v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

QString Address(uint8_t v, int cmdForm) {
    // Forms other than 2 keep only the low nibble in one digit, so 0x12 shows as "2".
    return cmdForm == 2 ? Hex2(v) : QString::number(v & 0x0F, 16).toUpper();
}

QString AddressPart(const core::TimerEntry& e, bool cn, int cmdForm) {
    auto A = [cmdForm](uint8_t v) { return Address(v, cmdForm); };
    // The start address is written low byte first. The end address is written high then low in
    // Chinese, and low then high in English.
    const QString start = A(e.ucWallStartL) + A(e.ucWallStartH);
    if (cn)
        return QStringLiteral("起始地址(") + start + QStringLiteral(") 结束地址(") + A(e.ucWallEndH) + A(e.ucWallEndL) + ")";
    return QStringLiteral("Start Address(") + start + QStringLiteral(") End address(") + A(e.ucWallEndL) +
           A(e.ucWallEndH) + ")";
}

QString CommandPart(const core::TimerEntry& e, bool cn) {
    switch (e.ucCommand) {
    case 0x10:
        // Any nonzero parameter of the power command means on.
        if (e.ucCommandParameter != 0) return cn ? QStringLiteral("开机") : QStringLiteral("PowerOn");
        return cn ? QStringLiteral("关机") : QStringLiteral("PowerOff");
    // A plan recall shows its parameter in decimal, e.g. "Plan[3]"; other commands show both bytes
    // in hex, e.g. "20[05]".
    case 0xCA: return (cn ? QStringLiteral("预案[") : QStringLiteral("Plan[")) + Num(e.ucCommandParameter) + "]";
    default: return Hex2(e.ucCommand) + "[" + Hex2(e.ucCommandParameter) + "]";
    }
}

}  // namespace

QString TimerEntryText(const core::TimerEntry& e, int language, int cmdForm) {
    // Checking the mode here returns an empty line before any part is built.
    if (e.RepeatTimeSel < 0 || e.RepeatTimeSel > 6) return {};
    const bool cn = language == 0;
    return RepeatPart(e, cn) + " " + AddressPart(e, cn, cmdForm) + " " + CommandPart(e, cn) + " NO." +
           Num(e.wIndex) + " ";
}

}  // namespace timer
