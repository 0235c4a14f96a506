#pragma once
// AsciiFixedLetterCommand: text commands with two-digit fields ("07"), one
// per output:
//
//   VGA 63 "Erton"         letter output input                 "V1203"
//   VGA 54, AV 71 "SMTH4"  address "V" input letter output     "01V03M12"
//   DVI 31 "SWITCHER"      "@" address "," input letter output "!"   "@01,03A12!"
//   DVI 56 "CREATEK9"      as SWITCHER, input and output in three digits
//                          from 100                            "@02,07V120!"
//
// Letters by switch type 0/1/2: B/V/A, SMTH4 M/V/A. The address is the call's.
// A number that its field cannot hold (above 99, above 999 in the CREATEK9
// number fields, or negative) means that command is not sent.
//
// SWITCHER sends each command one byte per package, each byte followed by a
// wait. When the selection covers the whole wall (a one-screen wall included)
// it sends "@" address "," input "ALL!" in one piece, without a wait, and the
// walk then still records the input for every selected wired screen, as the
// per-output form would.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

std::optional<QByteArray> ErtonCommand(char letter, int input, int output);
std::optional<QByteArray> Smth4Command(int address, int input, char letter, int output);
std::optional<QByteArray> SwitcherCommand(int address, int input, char letter, int output);
std::optional<QByteArray> SwitcherWholeWallCommand(int address, int input);
std::optional<QByteArray> Createk9Command(int address, int input, char letter, int output);

void RegisterAsciiFixedLetterCommand(ProtocolRegistry& registry);

}  // namespace matrix
