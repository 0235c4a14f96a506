#pragma once
// F2XorFrame: one 8-byte frame per output,
//
//   F2 input-high input-low 22 output address 00 xor
//
// The input always takes two bytes, high byte first. "ZHIMIN" carries 2A in
// place of 22 and 00 in place of the address. xor: the xor of offsets 1..6.
// No switch type. A delay follows every frame; the AV members "SISO",
// "HOKUTO2" and "ACV" send each frame twice, 30 ms apart, then the delay.
// A number that does not fit its field sends nothing: an output above 255 is
// skipped; an input above 65535 or an address above 255 sends nothing at all.
// MatrixPrefixFrame is this frame with input 0, output 0 and address 1.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

struct F2XorMember {
    core::MatrixSignalType type;
    int code;
    bool zhimin;  // 2A at offset 3, 00 in place of the address
    bool twice;   // each frame twice, 30 ms apart
};

const F2XorMember* FindF2XorMember(int type, int code);

constexpr int kF2RepeatPauseMs = 30;

struct F2XorHead {
    uint8_t kind = 0x22;
    uint8_t address = 0;
    int input = 0;
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<F2XorHead> F2XorHeadOf(const F2XorMember& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray F2XorFrame(const F2XorHead& head, int output);

void RegisterF2XorFrame(ProtocolRegistry& registry);

}  // namespace matrix
