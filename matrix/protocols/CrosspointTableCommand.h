#pragma once
// CrosspointTableCommand: the switch of DVI "LKV344", a four-by-four matrix
// addressed by crosspoint codes, not numbers. Each crosspoint (output, input)
// has a two-character code from CrosspointCodeTable; the frame is
//
//   61 code-char-1 code-char-2 00      ("a", the code as ASCII, 00)
//
// sent three times in a row, then the delay once. No address, no switch type.
// A pair outside 1..4 x 1..4 has no code and sends nothing; an input outside
// 1..4 sends nothing at all.

#include <QByteArray>
#include <optional>

#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

// The 16 codes of the four-by-four matrices, output by output, input by input.
extern const char CrosspointCodeTable[];

constexpr int kCrosspointSize = 4;
constexpr int kCrosspointRepeats = 3;

// Whether a number is an input or output of the four-by-four matrices.
inline bool InCrosspointTable(int number) { return number >= 1 && number <= kCrosspointSize; }

// The two characters of output `output`, input `input`; nullopt outside the table.
std::optional<QByteArray> CrosspointCode(int output, int input);

// "a", the code, 00; empty outside the table.
QByteArray CrosspointTableFrame(int output, int input);

void RegisterCrosspointTableCommand(ProtocolRegistry& registry);

}  // namespace matrix
