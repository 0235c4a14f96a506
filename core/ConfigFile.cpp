#include "core/ConfigFile.h"

#include <array>

#include "core/DecimalDigits.h"

namespace core {

namespace {

struct NamedCode {
    const char* name;
    uint8_t code;
};

// Table order is search order.
constexpr std::array<NamedCode, kConfigNameCount> kCmdCodes = {{
    {"CmdVidoBrightness", 0x41},
    {"CmdVidoContrast", 0x40},
    {"CmdVidoSharpness", 0x44},
    {"CmdVidoSaturation", 0x42},
    {"CmdVido3DNR", 0x45},
    {"CmdVidoHue", 0x43},
    {"CmdHPosition", 0x80},
    {"CmdVPosition", 0x81},
    {"CmdRGBClock", 0x52},
    {"CmdRGBPhase", 0x53},
    {"CmdSysHscale", 0x9B},
    {"CmdSysVscale", 0x9C},
    {"CmdSysRedisplay", 0x9A},
    {"CmdPIPHPos", 0x65},
    {"CmdPIPVPos", 0x66},
    {"CmdPIPHSize", 0x67},
    {"CmdPIPVSize", 0x68},
    {"CmdBackLight", 0xB3},
    {"CmdFanRun", 0xB4},
    {"CmdNosignalMode", 0xBC},
    {"CmdImageOrientaionFLip", 0x70},
    {"CmdDlpColorWx", 0xE2},
    {"CmdDlpColorRx", 0xD0},
    {"CmdDlpColorGx", 0xD3},
    {"CmdDlpColorBx", 0xD6},
    {"CmdDlpColorCx", 0xD9},
    {"CmdDlpColorMx", 0xDC},
    {"CmdDlpColorYx", 0xDF},
    {"CmdDlpColorWy", 0xE3},
    {"CmdDlpColorRy", 0xD1},
    {"CmdDlpColorGy", 0xD4},
    {"CmdDlpColorBy", 0xD7},
    {"CmdDlpColorCy", 0xDA},
    {"CmdDlpColorMy", 0xDD},
    {"CmdDlpColorYy", 0xE0},
    {"CmdDlpColorWg", 0xE4},
    {"CmdDlpColorRg", 0xD2},
    {"CmdDlpColorGg", 0xD5},
    {"CmdDlpColorBg", 0xD8},
    {"CmdDlpColorCg", 0xDB},
    {"CmdDlpColorMg", 0xDE},
    {"CmdDlpColorYg", 0xE1},
    {"CmdPIPSource", 0x61},
}};

}  // namespace

uint8_t GetCmdCode(const QString& name) {
    for (const NamedCode& c : kCmdCodes)
        if (name == QLatin1String(c.name)) return c.code;
    return 0;
}

const QStringList& ConfigNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const NamedCode& c : kCmdCodes) list << QString::fromLatin1(c.name);
        return list;
    }();
    return names;
}

ConfigLine SplitConfigLine(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return {QString(), line};
    return {line.left(colon), line.mid(colon + 1)};
}

ConfigApplyPlan PlanConfigApply(const QStringList& lines) {
    ConfigApplyPlan plan;
    for (const QString& line : lines) {
        const ConfigLine parts = SplitConfigLine(line);
        const uint8_t code = GetCmdCode(parts.Name);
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
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) lines << QString::fromLatin1(bytes.mid(start));
    return lines;
}

QString ConfigFileTarget(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive) ? chosen : chosen + QLatin1String(".cfg");
}

}  // namespace core
