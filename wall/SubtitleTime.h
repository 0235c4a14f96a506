#pragma once
// The subtitle editor's time text: the local time formatted with the C
// library's strftime and the locale of LC_TIME.

#include <QString>
#include <cstddef>
#include <ctime>

namespace wall {

constexpr const char* kSubtitleTimePattern = "%Y/%m/%d %X %A 本年第%j天 %z";

// The moment formatted into a buffer of bufferSize bytes; empty when the
// text does not fit.
QString SubtitleTimeText(const std::tm& moment, std::size_t bufferSize = 256);

}  // namespace wall
