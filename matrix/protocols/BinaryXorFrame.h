#pragma once
// BinaryXorFrame: two AV protocols with frames of their own, one per output,
// no switch type:
//
//   "SYYT", 16 bytes:     FF FF FF FF 00 00 20 address 00 output input 80 xor FE FE FE
//                         xor = the xor of offsets 4..11
//   "PEARMAIN", 7 bytes:  F6 address 01 output input/100 input%100 1F
//                         (both parts of the input as plain byte values; no check)
//
// A delay follows every frame. A number that does not fit its field sends
// nothing: an output above 255 is skipped; an input or address that does not
// fit sends nothing at all.

#include <QByteArray>
#include <optional>

#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

enum class BinaryXorForm { Syyt, Pearmain };

// The form of a member, nullopt for a protocol that is no member.
std::optional<BinaryXorForm> BinaryXorFormOf(int type, int code);

// Whether a call's input and address fit the form.
bool BinaryXorCarries(BinaryXorForm form, int address, int input);
// The frame, empty when a number does not fit.
QByteArray BinaryXorFrame(BinaryXorForm form, int address, int input, int output);

void RegisterBinaryXorFrame(ProtocolRegistry& registry);

}  // namespace matrix
