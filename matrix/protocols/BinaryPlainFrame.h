#pragma once
// BinaryPlainFrame: fixed switch frames without a checksum, one shape per
// protocol, sent once per output with the matrix's delay after it. in, out:
// the numbers' byte; in-1, out-1: counted from 0; addr: the call's device
// address; a + b: the sum in one byte.
//
//   AV 26 LIGUO16X16         EB 32 12 02 out-1 in-1
//   VGA 19 LIGUO             EB 1B 02 02 out-1 in-1
//   AV 27 TC8800             FA FA 0C 81 C0 00 out ih il addr FD FD (input high byte first)
//   AV 46 PGVAS2406          BB op in-1 out-1; op 00 / addr / addr + 1
//   AV 87 SMTH5, DVI 5 HDMI0808   BB 00 in-1 out-1
//   AV 105 FE                FE (in + 70) out 80
//   AV 111 CUSTOM            outputs 1..15: FE (out + 6F) in (addr + 80);
//                            from 16: FD (out + 60) in (addr + 80)
//   VGA 70 SMTH6             7E addr in out 00 0D
//   VGA 92 YUJIN             FD op out in 55; op 01 / 05 / 06
//   VGA 97, DVI 14 JKJS      23 41 00 03 04 out-1 in-1 56 FF
//   DVI 8 ATYC               FF AA 05 in-1 out-1 3C
//   DVI 18 YD4x4             7E 06 3F 01 FF 30 x 7F; x = (in-1) * 16 + (out-1), 4 x 4 only
//   DVI 40 A8EXTRON          C8 A5 00 op in out 55 AA; op 02 / 01 / 02
//   AV 50, VGA 36 CREATEK4   FE EF 00 00 00 addr op g s0..s7 AB; op AV 03 / 03 / 02, VGA 04 / 04 / 02
//   DVI 54 SMTH9             F0 0F 03 09 00 g s0..s7
//                            g = 80 + (output-1) div 8; slot (output-1) mod 8 holds
//                            in, the other slots 00
//   AV 3 AB8TO4              digit values (00..09), not characters: the output
//                            frame FE d.. 13 FF (one or two digits), at once the
//                            input frame FE d.. 11 FF of input + 1 (one to three
//                            digits), then one delay
//   AV 88 Panasonic          STX "CMD:H" o1 o2 "MS" ETX, delay, then
//                            STX "CMD:H" o1 o2 "CS" i1 i2 i3 ETX, delay; the
//                            output in two digit characters, the input in three
//
// op bytes for switch types 0 (video and audio) / 1 (video) / 2 (audio). A
// number a frame cannot carry (a byte field or sum above 255, a counted-from-0
// field of number 0, more digits than the field has) sends nothing.

namespace matrix {

class ProtocolRegistry;

void RegisterBinaryPlainFrame(ProtocolRegistry& registry);

}  // namespace matrix
