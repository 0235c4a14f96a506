#pragma once
// Switching the selected screens on: one command for the whole selection,
// or screen by screen with a pause after each when PowerDelayTime10Ms is set.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/BoardFrame.h"

namespace wall {

constexpr uint8_t CmdPower = 0x10;

// The power-on frames: one for the selection, or, per screen, one addressed
// to that screen alone, rows from top to bottom and columns left to right.
std::vector<QByteArray> PowerOnFrames(int cmdForm, const core::ScreenRect& selection, bool perScreen);

// The box after a power-on screen by screen: text and caption.
struct PowerOnMessage {
    QString text;
    QString caption;
};
PowerOnMessage PowerOnMessageFor(int language);

// Power-on of the grid's selection on the wall link; per screen, each frame
// is followed by PowerDelayTime10Ms x 10 ms and the last by the message.
// Once the program ends (a stop, the close, a fatal error) it ends at its
// next pause, or within it, without the message.
void PowerOnSelection();

}  // namespace wall
