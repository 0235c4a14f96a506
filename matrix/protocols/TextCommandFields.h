#pragma once
// Number fields of the matrix text commands, and the screen walk these
// commands use.
//
// A field that cannot hold a number gives nullopt: the command that needs it
// is not sent (never a truncated or stale digit).

#include <QByteArray>
#include <functional>
#include <optional>

#include "matrix/ProtocolRegistry.h"

namespace matrix {

class SwitchCall;

// Decimal digits without leading zeros, 0..999 ("0", "7", "12", "150").
std::optional<QByteArray> DecimalField(int number);
// Exactly two digits, 0..99 ("07", "12").
std::optional<QByteArray> TwoDigitField(int number);
// Two digits below 100, three from 100 to 999 ("07", "120").
std::optional<QByteArray> TwoOrThreeDigitField(int number);

// The screen walk for commands that name outputs: `newOutput` gets each output
// that `carried` accepts, once, in walk order. A selected wired screen records
// the input only when its output is carried, so the input map never claims a
// route that was not sent.
void WalkCarriedOutputs(SwitchCall& call, const std::function<bool(int output)>& carried,
                        const std::function<void(int output)>& newOutput);

// The live switch of a per-output text protocol: `command` for each output
// whose command is not empty, in walk order; the screens of the others record
// nothing.
void PerCarriedOutputLive(SwitchCall& call, const CommandBuilder& command);

}  // namespace matrix
