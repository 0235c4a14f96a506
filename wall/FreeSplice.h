#pragma once
// Free splicing: the wall's size and one unit's start and size in
// millimetres become the unit's start and size in percent of the wall.

#include <QString>
#include <array>
#include <optional>

#include "wall/PictureCommands.h"

namespace platform {
class IniFile;
}

namespace wall {

enum : uint8_t {
    CmdSpliceHPos = 0xA3,
    CmdSpliceVPos = 0xA4,
    CmdSpliceHSize = 0xA5,
    CmdSpliceVSize = 0xA6,
    CmdSpliceSwitch = 0xA7,
    CmdSpliceHStart = 0xA8,
    CmdSpliceVStart = 0xA9,
    CmdSpliceHSpan = 0xAA,
    CmdSpliceVSpan = 0xAB,
};

// The six texts in the order wall width, wall height, unit horizontal
// start, unit vertical start, unit horizontal size, unit vertical size.
using AnomalyTexts = std::array<QString, 6>;

// The writes of an apply, in sending order (horizontal start, horizontal
// span, vertical start, vertical span), or nothing when the entry is
// refused: a text without digits, a number above 32 bits, a wall width or
// height of 0, or a start or size larger than the wall. Characters other
// than digits are skipped.
std::optional<std::array<BoardOp, 4>> FreeSpliceWrites(const AnomalyTexts& texts);

// The refusal's message by Language.
struct FreeSpliceError {
    QString text;
    QString caption;
};
FreeSpliceError FreeSpliceErrorFor(int language);

// [Anomaly] Hs, Vs, Hst, Vst, Hsc, Vsc: the texts as the operator typed them.
AnomalyTexts LoadAnomalyTexts(const platform::IniFile& ini);
void StoreAnomalyTexts(platform::IniFile& ini, const AnomalyTexts& texts);

}  // namespace wall
