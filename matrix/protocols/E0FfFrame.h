#pragma once
// E0FfFrame: one 14-byte frame per output, without address or switch type,
//
//   E0 type output FF FF FF FF FF FF FF FF input 01 A1
//
// type: AV E9, VGA F9, DVI D9. A delay follows every frame. A number that
// does not fit its byte sends nothing: an output above 255 is skipped; an
// input above 255 sends nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "core/AppState.h"

namespace matrix {

class ProtocolRegistry;

// The type byte of a member, nullopt for a protocol that is no member.
std::optional<uint8_t> E0FfTypeByte(int type, int code);

// The frame, empty when the input or the output does not fit.
QByteArray E0FfFrame(uint8_t typeByte, int input, int output);

void RegisterE0FfFrame(ProtocolRegistry& registry);

}  // namespace matrix
