#pragma once
// F4SumFrame: the switch frames of the MAINVAN matrices and of the others
// that share them. A short frame that starts with F4 and carries the constant
// 21, the input, the output and mostly the device address, with an additive
// checksum: the sum of every byte but F4 and the checksum itself (bytes after
// it included), XORed with 4D in MAINVAN6, MAINVAN7 and AnDiWeiShi.
//
//   shape            frame                                     members
//   StoredId7        F4 in 21 out ID flag chk                 AV 5, 35, 113 (ID = AV_ID)
//   NoAddress7       F4 in 21 out 00 flag chk                 VGA 79, DVI 20
//   HighInByte7      F4 in 21 out addr 00 chk hi              AV 104, 92
//   LowOnly8         F4 in 21 out addr 00 chk 00              AV 91, 97
//   HighInByte5      F4 in 21 out addr hi chk 00              AV 93
//   Split10          F4 p1 p2 21 out addr 00 00 00 chk        AV 103
//   InMinusOne0F     F4 in-1 21 out 00 0F addr chk            AV 79
//   BothMinusOne0F   F4 in-1 21 out-1 00 0F addr chk          AV 78
//   Plain0F          F4 in 21 out 00 0F addr chk              AV 77
//   HighFirst10      F4 hi lo 21 out 00 00 addr mix chk       AV 72
//
// in: the input's low byte; hi: input div 256; flag: 21 for inputs above
// 255, else 00 (inputs up to 511). Split10: inputs 1..256 as 00 and the low
// byte, 257..768 as the low byte and input div 256. mix: ((input div 8) - 1)
// AND F8 plus ((output div 4) - 1) AND 07, each taken mod 256.
//
// AV 5, 35, 113 and 92 send their frame three times, the others once; the
// matrix's delay follows every send. A number a frame cannot carry (an
// output or address above 255, an input beyond the shape's range) sends
// nothing.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

enum class F4Shape {
    StoredId7,
    NoAddress7,
    HighInByte7,
    LowOnly8,
    HighInByte5,
    Split10,
    InMinusOne0F,
    BothMinusOne0F,
    Plain0F,
    HighFirst10,
};

// One frame, or nullopt when the input, output or address cannot be carried.
// `address` is ignored by NoAddress7.
std::optional<QByteArray> MainvanFrame(F4Shape shape, bool xor4D, int input, int output, int address);

void RegisterF4SumFrame(ProtocolRegistry& registry);

}  // namespace matrix
