/*
 * Formats a moment with strftime in the local 8-bit encoding and converts the result back.
 */
#include "wall/SubtitleTime.h"

#include <QByteArray>
#include <vector>

namespace wall {

QString SubtitleTimeText(const std::tm& moment, std::size_t bufferSize) {
    if (bufferSize == 0) return QString();
    // strftime works in the locale's encoding, so the UTF-8 pattern is converted first.
    const QByteArray pattern = QString::fromUtf8(kSubtitleTimePattern).toLocal8Bit();
    std::vector<char> buffer(bufferSize, '\0');
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), pattern.constData(), &moment);
    if (n == 0) return QString();
    return QString::fromLocal8Bit(buffer.data(), qsizetype(n));
}

}  // namespace wall
