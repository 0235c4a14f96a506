#pragma once
// Parameter files: lines "Name:value" (value in decimal, lines ended by CR LF)
// that hold board parameters read back from the screens, to be written to
// other screens later.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace core {

constexpr int kConfigNameCount = 43;

// The board command code of a parameter name (exact, case-sensitive, the
// names of BoardParameters); 0 for a name not in the table.
uint8_t GetCmdCode(const QString& name);
// The 43 names in table order.
const QStringList& ConfigNames();

// A line split at its first colon; without a colon the name is empty and the
// whole line is the value text.
struct ConfigLine {
    QString Name;
    QString ValueText;
};
ConfigLine SplitConfigLine(const QString& line);

// What applying the lines sends: one write per line with a known name, the
// value being the digits of its value text (saturating at 32 bits, 0 when
// there is none); lines with an unknown name are counted, not sent.
struct ConfigWrite {
    uint8_t Code = 0;
    uint32_t Value = 0;
};
struct ConfigApplyPlan {
    std::vector<ConfigWrite> Writes;
    int Skipped = 0;
};
ConfigApplyPlan PlanConfigApply(const QStringList& lines);

// File contents: each line followed by CR LF, one byte per character (Latin-1).
QByteArray ConfigFileBytes(const QStringList& lines);
// Lines of a file: broken at CR LF, LF or CR; a break at the very end adds no
// empty line.
QStringList ConfigFileLines(const QByteArray& bytes);

// The file a chosen name stands for: ".cfg" appended unless it ends so already.
QString ConfigFileTarget(const QString& chosen);

}  // namespace core
