#pragma once
// FfAaFrame: one 6-byte frame per output,
//
//   FF address op input output AA
//
// The op byte depends on the member and the switch type. A delay follows
// every frame; "LW002" waits 3000 ms more after the last delay when the
// switch sent more than one frame. A number that does not fit its byte sends
// nothing: an output above 255 is skipped; an input or address above 255
// sends nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

class ProtocolRegistry;

struct FfAaMember {
    core::MatrixSignalType type;
    int code;
    BySwitchType op;
    int pauseAfterSeveral;  // ms after a switch of more than one frame (0: none)
};

const FfAaMember* FindFfAaMember(int type, int code);

struct FfAaHead {
    uint8_t address = 0;
    uint8_t op = 0;
    uint8_t input = 0;
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<FfAaHead> FfAaHeadOf(const FfAaMember& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray FfAaFrame(const FfAaHead& head, int output);

void RegisterFfAaFrame(ProtocolRegistry& registry);

}  // namespace matrix
