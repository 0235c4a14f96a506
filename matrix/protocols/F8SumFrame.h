#pragma once
// F8SumFrame: one frame per output, beginning F8 and ending in an additive
// check. No switch type. Three forms:
//
//   "REA", 7 bytes:    F8 01 (input-1)/32 (input-1)%32 output-1 address-1 check
//                      check = the sum of offsets 0..5, AND 7F
//   9 bytes:           F8 input 00 81 output 00 00 check FF
//                      check = the sum of offsets 1..6 mod 256 (no address)
//   "LWAD2", 8 bytes:  F8 input-low input-high 81 output 00 address check
//                      check = the sum of offsets 1..6 mod 256
//
// "ADT" and "XTA002" send a pre-frame before each frame, the 9-byte frame
// with input 00 and 80 at offset 3, followed by 100 ms. A delay follows every
// frame. A number that does not fit its field sends nothing: such an output
// is skipped; such an input or address sends nothing at all ("REA" carries
// the address - 1, so address 0 sends nothing).

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

enum class F8Form {
    Rea,        // 7 bytes
    Nine,       // 9 bytes
    NinePre,    // 9 bytes after a pre-frame and 100 ms
    LowFirst,   // 8 bytes, the input low byte first
};

struct F8SumMember {
    core::MatrixSignalType type;
    int code;
    F8Form form;
};

const F8SumMember* FindF8SumMember(int type, int code);

constexpr int kF8PreFramePauseMs = 100;

struct F8SumHead {
    F8Form form = F8Form::Nine;
    int input = 0;
    uint8_t address = 0;  // "REA": address - 1
};

// The fixed bytes of a call, nullopt when the address or the input does not fit.
std::optional<F8SumHead> F8SumHeadOf(const F8SumMember& member, const CommandContext& ctx, int input);
// The frame for one output, empty when the output does not fit.
QByteArray F8SumFrame(const F8SumHead& head, int output);
// The pre-frame of "ADT" and "XTA002": F8 00 00 80 output 00 00 80+output FF;
// empty when the output does not fit.
QByteArray F8PreFrame(int output);

void RegisterF8SumFrame(ProtocolRegistry& registry);

}  // namespace matrix
