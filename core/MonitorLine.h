#pragma once
// Lines of the serial monitor: one received package as one line of text.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace core {

// The bytes as characters (asText) or as upper-case hexadecimal pairs, each
// followed by one blank ("41 0D ").
QString MonitorLine(const QByteArray& package, bool asText);

// One byte as a character: the Latin-1 character of its code, except that
// control characters, which would break or hide the line, show as a symbol:
// 00..1F as the control pictures U+2400..U+241F (CR as U+240D, LF as U+240A),
// 7F as U+2421, and 80..9F as U+FFFD.
QChar MonitorChar(uint8_t byte);

}  // namespace core
