/*
 * Checks the text forms of received bytes for the monitor and the status bar clock text.
 * MonitorLine writes each byte either as two hex digits and a space, or as exactly one character;
 * StatusClockText drops the time only at exact midnight.
 */
#include "core/MonitorLine.h"
#include "core/StatusClock.h"

#include <gtest/gtest.h>

namespace {

TEST(MonitorLine, HexAndText) {
    struct Case {
        QByteArray bytes;
        bool asText;
        QString line;
    } cases[] = {
        {QByteArray("\x41\x0D"), false, "41 0D "},
        {QByteArray("\x00\xFF\x7F", 3), false, "00 FF 7F "},
        {QByteArray("Recall."), true, "Recall."},
        {QByteArray("A\r\nB", 4), true, QString::fromUtf8("A\u240D\u240AB")},
        {QByteArray("\x00\x1F\x7F", 3), true, QString::fromUtf8("\u2400\u241F\u2421")},
        {QByteArray("\x80\x9F\xA0\xB5\xFF"), true, QString::fromUtf8("\uFFFD\uFFFD\u00A0\u00B5\u00FF")},
        {QByteArray(), true, ""},
        {QByteArray(), false, ""},
    };
    // In text form, control bytes become control pictures (0x00 to U+2400, 0x7F to U+2421), 0x80
    // to 0x9F become U+FFFD, and the rest read as Latin-1.
    for (const Case& c : cases) EXPECT_EQ(core::MonitorLine(c.bytes, c.asText), c.line) << c.line.toStdString();
    // Every byte is one character, and no character breaks the line.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString line = core::MonitorLine(all, true);
    EXPECT_EQ(line.size(), 256);
    for (QChar ch : line) {
        EXPECT_NE(ch.category(), QChar::Other_Control) << int(ch.unicode());
        EXPECT_NE(ch.category(), QChar::Separator_Line) << int(ch.unicode());
        EXPECT_NE(ch.category(), QChar::Separator_Paragraph) << int(ch.unicode());
    }
}

TEST(StatusClock, DateAndTimeOrTheDateAloneAtMidnight) {
    EXPECT_EQ(core::StatusClockText(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))), "2026-03-04 05:06:07");
    EXPECT_EQ(core::StatusClockText(QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0))), "2026-03-04");
    // One millisecond past midnight is no longer midnight, so the time is shown even though its
    // seconds read 00:00:00.
    EXPECT_EQ(core::StatusClockText(QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0, 1))), "2026-03-04 00:00:00");
}

}  // namespace
