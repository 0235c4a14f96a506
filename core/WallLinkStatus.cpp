/*
 * Builds the wall link's three status-bar texts: port number, baud rate and open state. Language 0
 * gets Chinese and every other language, 2 included, gets English.
 */
#include "core/WallLinkStatus.h"

#include "platform/SerialLineSettings.h"

namespace core {

QString BaudText(int baudOrdinal) {
    const int rate = platform::BaudRate(baudOrdinal);
    // Any rate not above zero gives empty text, so the baud label then stands alone.
    return rate > 0 ? QString::number(rate) : QString();
}

std::array<QString, 3> WallLinkStatusTexts(int language, int portNo, int baudOrdinal, bool open) {
    const bool chinese = language == 0;
    return {
        (chinese ? QStringLiteral("串口: COM") : QStringLiteral("Serial: COM")) + QString::number(portNo),
        (chinese ? QStringLiteral("波特率: ") : QStringLiteral("Baud: ")) + BaudText(baudOrdinal),
        chinese ? (open ? QStringLiteral("串口状态: 打开") : QStringLiteral("串口状态: 打开失败"))
                : (open ? QStringLiteral("Com Satus: Open") : QStringLiteral("Com Satus: failure")),
    };
}

}  // namespace core
