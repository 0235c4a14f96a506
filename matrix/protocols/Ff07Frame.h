#pragma once
// Ff07Frame: one 7-byte frame per output,
//
//   FF 07 address 02 input-1 output-1 check
//
// "ODIN" carries the call's address, "CH001" a fixed byte per type (AV 00,
// VGA 03, DVI 01). The check makes the seven bytes add up to 0 mod 256. No
// switch type. A delay follows every frame. A number that does not fit its
// byte sends nothing: an output outside 1..256 is skipped; an input outside
// 1..256 or an address above 255 sends nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

struct Ff07Member {
    core::MatrixSignalType type;
    int code;
    int fixedAddress;  // offset 2, or -1 for the call's address
};

const Ff07Member* FindFf07Member(int type, int code);

struct Ff07Head {
    uint8_t address = 0;
    uint8_t input = 0;  // input - 1
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<Ff07Head> Ff07HeadOf(const Ff07Member& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray Ff07Frame(const Ff07Head& head, int output);

void RegisterFf07Frame(ProtocolRegistry& registry);

}  // namespace matrix
