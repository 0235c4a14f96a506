/*
 * Reads the login argument from the settings file and checks it before anything uses it: 24 hex
 * digits that decode to 12 printable bytes.
 */
#include "camera/DisplayLoginArgument.h"

#include <algorithm>

#include "camera/DisplayFrames.h"
#include "platform/IniFile.h"

namespace camera {

const char kDisplayLoginSection[] = "DisplayLogin";
const char kDisplayLoginKey[] = "Argument";

namespace {
bool HexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
}  // namespace

std::optional<QByteArray> DecodeDisplayLoginArgument(const QString& value) {
    // The length and digit check runs before fromHex because QByteArray::fromHex skips invalid
    // characters instead of failing.
    if (value.size() != 2 * kDisplayLoginArgumentLength || !std::all_of(value.begin(), value.end(), HexDigit))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
    // The frame builder's own check (12 bytes, all 0x20..0x7E) also validates the decoded bytes,
    // so both use the same rule.
    if (!DisplayLoginFrame(bytes)) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadDisplayLoginArgument(const QString& settingIniPath) {
    const platform::IniFile ini(settingIniPath);
    // A missing key reads as the default, which fails the length check and gives nullopt.
    return DecodeDisplayLoginArgument(ini.ReadString(kDisplayLoginSection, kDisplayLoginKey, QString()));
}

}  // namespace camera
