#pragma once
// AsciiBracketCommand: the SWCH texts of the XIAONIAO, Mixed and CHANGE3
// matrices (AV, VGA and DVI alike), no line end:
//
//   "[SWCH," address "," input ",0," output "]"
//
// The address is one character, "0" + address; input and output in decimal
// without leading zeros, one or two digits. The switch type plays no part.
// An address above 9 or a number above 99 (or any below 0) has no form:
// that command is not sent.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

std::optional<QByteArray> BracketText(int address, int input, int output);

void RegisterAsciiBracketCommand(ProtocolRegistry& registry);

}  // namespace matrix
