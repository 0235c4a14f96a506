#pragma once
// LenBatchFrame: one frame carries every output of a switch, each paired with
// the input:
//
//   start address 01 LEN mode (output-1 input-1)... check
//
// start: 96, or BA for "XZ001". LEN = 2n + 2 for n pairs (mode, pairs and
// check). "Norvik" pairs the output - 1 with the input itself. check: the sum
// of every byte before it mod 256 (members marked no96 send 6A for a sum of
// 96), or 00 for "RL-B", "AITE" and "Tolvar".
//
// Most members put a whole switch into one frame; a switch of more than 126
// outputs (where LEN would pass 255) goes out as several complete frames of
// at most 126 outputs. A delay follows every frame; a switch with no output
// sends no frame but still waits the delay once. "Ostrel" sends frames of 20
// outputs (mode A0), each with its own check, and nothing at all, not even
// the delay, when there is no output.
//
// A number a field cannot carry is never sent truncated: an output outside
// 1..256 is left out; an input or address that does not fit sends nothing
// at all.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/AppState.h"
#include "matrix/SwitchContext.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

class ProtocolRegistry;

enum class LenBatchCheck {
    Sum,       // the sum of offsets 0 .. last pair
    SumNo96,   // the same, 6A in place of a sum of 96
    Zero,      // always 00
};

struct LenBatchMember {
    core::MatrixSignalType type;
    int code;
    uint8_t start;
    BySwitchType mode;
    bool inputItself;  // the pair carries the input, not input - 1
    LenBatchCheck check;
    int framePairs;  // outputs per frame: 126, or 20 for "Ostrel"
};

constexpr int kLenBatchMaxPairs = 126;
constexpr int kOstrelFramePairs = 20;

// The member row of a protocol, nullptr for a protocol that is no member.
const LenBatchMember* FindLenBatchMember(int type, int code);

struct LenBatchPair {
    uint8_t output = 0;
    uint8_t input = 0;
};

struct LenBatchHead {
    uint8_t start = 0x96;
    uint8_t address = 0;
    uint8_t mode = 0;
    LenBatchCheck check = LenBatchCheck::Sum;
};

// The fixed bytes of a call, nullopt when the address does not fit.
std::optional<LenBatchHead> LenBatchHeadOf(const LenBatchMember& member, const CommandContext& ctx);
// The input byte of the pairs (input - 1, or the input for "Norvik"), and
// the output byte (output - 1); nullopt when the number does not fit.
std::optional<uint8_t> LenBatchInputByte(const LenBatchMember& member, int input);
std::optional<uint8_t> LenBatchOutputByte(int output);

// One complete frame with these pairs (LEN and the check from them).
QByteArray LenBatchFrame(const LenBatchHead& head, const std::vector<LenBatchPair>& pairs);

void RegisterLenBatchFrame(ProtocolRegistry& registry);

}  // namespace matrix
