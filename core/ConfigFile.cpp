/*
 * Converts parameter files of "Name:value" lines against the BoardParameters table. Names map to
 * command codes by searching the table in order. Entries without a file name are never matched or
 * listed. PlanConfigApply turns the lines into writes, and the byte functions move lines to and
 * from Latin-1 file contents.
 */
#include "core/ConfigFile.h"

#include "core/BoardParameters.h"
#include "core/DecimalDigits.h"

namespace core {

// The first entry whose file name equals name wins; the 0 returned for an unknown name tells
// PlanConfigApply to skip the line.
uint8_t GetCmdCode(const QString& name) {
    for (const BoardParameter& p : BoardParameters())
        if (p.FileName && name == QLatin1String(p.FileName)) return p.Code;
    return 0;
}

const QStringList& ConfigNames() {
    // Built once, on the first call, and kept for the rest of the run.
    static const QStringList names = [] {
        QStringList list;
        for (const BoardParameter& p : BoardParameters())
            if (p.FileName) list << QString::fromLatin1(p.FileName);
        return list;
    }();
    return names;
}

ConfigLine SplitConfigLine(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return {QString(), line};
    // Only the first colon splits: "A:1:2" gives name "A" and value text "1:2".
    return {line.left(colon), line.mid(colon + 1)};
}

ConfigApplyPlan PlanConfigApply(const QStringList& lines) {
    ConfigApplyPlan plan;
    for (const QString& line : lines) {
        const ConfigLine parts = SplitConfigLine(line);
        const uint8_t code = GetCmdCode(parts.Name);
        // Unknown names are counted and skipped, and so are lines without a colon, whose name is
        // empty.
        if (code == 0) {
            ++plan.Skipped;
            continue;
        }
        plan.Writes.push_back({code, ReadDigits(parts.ValueText).Value});
    }
    return plan;
}

QByteArray ConfigFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QStringList ConfigFileLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            lines << QString::fromLatin1(bytes.mid(start, i - start));
            // A CR followed directly by LF is a single break, so "a\r\nb" gives two lines, not
            // three.
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // Text after the last break becomes the final line. A trailing break leaves start at the end,
    // so it adds nothing.
    if (start < bytes.size()) lines << QString::fromLatin1(bytes.mid(start));
    return lines;
}

QString ConfigFileTarget(const QString& chosen) {
    // The check ignores case, so "X.CFG" is kept unchanged.
    return chosen.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive) ? chosen : chosen + QLatin1String(".cfg");
}

}  // namespace core
