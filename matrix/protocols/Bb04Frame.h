#pragma once
// Bb04Frame: one 7-byte frame per output,
//
//   BB 04 address op input output 55
//
// The DVI member takes the type's stored address, the others the call's. The
// op byte depends on the member and the switch type. A delay follows every
// frame. A number that does not fit its byte sends nothing: an output above
// 255 is skipped; an input or address above 255 sends nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

class ProtocolRegistry;

struct Bb04Member {
    core::MatrixSignalType type;
    int code;
    bool storedAddress;  // the type's stored ID in place of the call's address
    BySwitchType op;
};

const Bb04Member* FindBb04Member(int type, int code);

struct Bb04Head {
    uint8_t address = 0;
    uint8_t op = 0;
    uint8_t input = 0;
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<Bb04Head> Bb04HeadOf(const Bb04Member& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray Bb04Frame(const Bb04Head& head, int output);

void RegisterBb04Frame(ProtocolRegistry& registry);

}  // namespace matrix
