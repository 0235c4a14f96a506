#pragma once
// Fixed96BaFrame: one 8-byte frame per output,
//
//   start address 01 04 mode output-1 input-1 check
//
// "MVIIBR": start 96, check 00; the AV member takes the call's address, the
// VGA, DVI and YPbPr members the type's stored address. "PROV": start BA,
// the call's address, check the sum of offsets 0..6 mod 256. A delay follows
// every frame. A number a field cannot carry sends nothing: an output outside
// 1..256 is skipped; an input outside 1..256 or an address above 255 sends
// nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

class ProtocolRegistry;

struct Fixed96BaMember {
    core::MatrixSignalType type;
    int code;
    uint8_t start;         // 96 or BA
    bool storedAddress;    // the type's stored ID in place of the call's address
    BySwitchType mode;
    bool sumCheck;         // offset 7: the sum of offsets 0..6, else 00
};

const Fixed96BaMember* FindFixed96BaMember(int type, int code);

struct Fixed96BaHead {
    uint8_t start = 0x96;
    uint8_t address = 0;
    uint8_t mode = 0;
    uint8_t input = 0;  // input - 1
    bool sumCheck = false;
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<Fixed96BaHead> Fixed96BaHeadOf(const Fixed96BaMember& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray Fixed96BaFrame(const Fixed96BaHead& head, int output);

void RegisterFixed96BaFrame(ProtocolRegistry& registry);

}  // namespace matrix
