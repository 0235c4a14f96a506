/*
 * Builds a benchmark settings file in memory as INI text with CRLF line ends, then writes it to
 * `path` in one go. The file holds every section of the largest wall, with all plans filled in.
 * The `line` lambda writes each key and counts it, so the return value is the number of keys
 * written; section headers are not counted. With no pop records the count is 78226, and each pop
 * record adds 9 more.
 */
#include "bench/support/LargeSettingsFile.h"

#include <QByteArray>
#include <QFile>

#include "wall/PopWindows.h"

namespace benchsupport {

QString InputKey(int plan, const char* type, int screen) {
    return QStringLiteral("Wall_Mode%1Matrix_%2_InputStr%3").arg(plan).arg(QLatin1String(type)).arg(screen);
}

QString SourceKey(int plan, int screen) { return QStringLiteral("Wall_Mode%1Source%2").arg(plan).arg(screen); }

int WriteLargeSettingsFile(const QString& path, int popRecords, const PopValue& popValue) {
    QByteArray text;
    int keys = 0;
    // Every key written through this lambda adds one to the count that the function returns.
    auto line = [&](const QString& key, int value) {
        text += key.toUtf8() + '=' + QByteArray::number(value) + "\r\n";
        ++keys;
    };
    text += "[SETTING]\r\n";
    for (const char* k : {"Language", "CmdDelayTime10Ms", "MatrixToScreenTime", "SwitchOrder", "Began", "Row", "Col"})
        line(k, 30);
    text += "[System]\r\n";
    line("BoardSel", 5);
    text += "[Matrix]\r\n";
    for (const char* t : kTypes)
        for (int k = 0; k < kScreens; ++k) line(QStringLiteral("Matrix_%1_OutputStr%2").arg(t).arg(k), k + 1);
    for (int p = 0; p < kPlans; ++p)
        for (const char* t : kTypes)
            for (int k = 0; k < kScreens; ++k) line(InputKey(p, t, k), (k + p) % 64 + 1);
    text += "[Wall]\r\nWall_Mode=0\r\n";
    // "Wall_Mode=0" goes into the text directly rather than through `line`, so it is counted here
    // by hand.
    ++keys;
    for (int p = 0; p < kPlans; ++p) line(QStringLiteral("Wall_Mode%1_En").arg(p), 1);
    text += "[Unit1]\r\n";
    for (int k = 0; k < kScreens; ++k) line(QStringLiteral("Source%1").arg(k), 1);
    for (int p = 0; p < kPlans; ++p)
        for (int k = 0; k < kScreens; ++k) line(SourceKey(p, k), p % 8);
    text += "[WallColor]\r\n";
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 30; ++r) line(QStringLiteral("H%1V%2").arg(c).arg(r), 16777215);
    text += "[WallPopList]\r\n";
    line("ListLeng", popRecords);
    text += "[WallPop]\r\n";
    for (int i = 0; i < popRecords; ++i)
        for (int f = 0; f < 9; ++f) line(wall::PopKey(i, wall::kPopFields[f]), popValue(i, f));
    for (int n = 0; n < 50; ++n) {
        text += "[NO." + QByteArray::number(n) + "]\r\n";
        for (int f = 0; f < 16; ++f) line(QStringLiteral("TimerSystem.Field%1").arg(f), f);
    }
    QFile file(path);
    // On an open failure nothing is written and the function returns -1 rather than a key count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    file.write(text);
    return keys;
}

}  // namespace benchsupport
