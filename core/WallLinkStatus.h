#pragma once
// Status-bar texts of the wall link (panels 0, 1 and 2) as the serial
// settings window writes them: Chinese for language 0, else English.

#include <QString>
#include <array>

namespace core {

// The baud rate of a baud ordinal as text ("9600"); empty when out of range.
QString BaudText(int baudOrdinal);

std::array<QString, 3> WallLinkStatusTexts(int language, int portNo, int baudOrdinal, bool open);

}  // namespace core
