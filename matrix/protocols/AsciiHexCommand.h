#pragma once
// AsciiHexCommand: switch texts that carry the numbers as upper-case
// hexadecimal pairs, no line end:
//
//   HRCMS    "A" hex2(out) hex2(in)
//   Quintar  STX "00F" hex2(in mod 256) hex2(out) ETX
//   KEDI1    SOH "WR" T "x" hex2(out-1) "y" hex2(in-1) C1 C2 EOT
//            C1 C2: hex2 of the xor of the nine characters from "W" through
//            the last input digit
//   KEDI2    "*WR" T "x" F(out) "y" F(in) "--#"
//            F(n): "0" and the digit of n-1 for 1..16, nothing above 16
//
// T: "N" video and audio, "V" video, "A" audio; VGA KEDI2 always "V". The
// device address is not used. Quintar's input map records the reduced input.
// A number without a form (a pair outside 0..255, KEDI2 below 1) sends nothing.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace matrix {

class ProtocolRegistry;

std::optional<QByteArray> HrcmsText(int input, int output);
std::optional<QByteArray> QuintarText(int input, int output);
std::optional<QByteArray> Kedi1Text(char kind, int input, int output);
std::optional<QByteArray> Kedi2Text(char kind, int input, int output);

// The xor of the characters, as KEDI1 checks them.
uint8_t Kedi1Check(const QByteArray& characters);
// KEDI2's number field: "00".."0F" for 1..16, empty above 16, nullopt below 1.
std::optional<QByteArray> Kedi2Field(int n);
// "N", "V", "A" for switch type 0, 1, 2.
char HexKindLetter(int switchType);

void RegisterAsciiHexCommand(ProtocolRegistry& registry);

}  // namespace matrix
