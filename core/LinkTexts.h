#pragma once
// What the operator is told about the serial links while the program runs,
// and on standard error what the program's end cut on them, in the window
// language (0 Simplified Chinese, 1 English, 2 Traditional Chinese; other
// values English).

#include <QString>

namespace core {

struct EndCut;

// "the wall link" for link 1, "matrix link n" for links 2..5.
QString LinkName(int language, int link);

// Packages handed to the link were refused: not sent.
QString LinkSendRefusedText(int language, int link, int portNo);

// The link received more than was taken in time: the oldest packages went.
QString LinkReceiveDroppedText(int language, int link, int portNo);

// What the program's end cut on link n (core/EndCuts), as one line.
QString LinkCutAtEndText(int language, int link, int portNo, const EndCut& cut);

}  // namespace core
