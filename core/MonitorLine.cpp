/*
 * Turns a received package into one monitor line, either byte by byte through MonitorChar or as
 * hexadecimal pairs.
 */
#include "core/MonitorLine.h"

namespace core {

QChar MonitorChar(uint8_t b) {
    if (b < 0x20) return QChar(char16_t(0x2400 + b));
    if (b == 0x7F) return QChar(char16_t(0x2421));
    if (b >= 0x80 && b <= 0x9F) return QChar(char16_t(0xFFFD));
    return QChar(char16_t(b));
}

QString MonitorLine(const QByteArray& package, bool asText) {
    QString line;
    if (asText) {
        line.reserve(package.size());
        for (char c : package) line += MonitorChar(uint8_t(c));
        return line;
    }
    // Each byte is split into its high and low four bits, and each half indexes this digit table:
    // 0x4E gives "4E ".
    static const char kHex[] = "0123456789ABCDEF";
    line.reserve(package.size() * 3);
    for (char c : package) {
        const uint8_t b = uint8_t(c);
        line += QChar(kHex[b >> 4]);
        line += QChar(kHex[b & 0x0F]);
        line += u' ';
    }
    return line;
}

}  // namespace core
