#pragma once
// BinarySumFrame: fixed byte frames with an additive checksum, one shape per
// protocol. All but TRIOLION (below) send per output. in, out: the numbers'
// byte; in-1, out-1: counted from 0; addr: the call's device address;
// sum(a..b): the 8-bit sum of those bytes, sum7 the same AND 7F.
//
//   AV 6 LANMA, 7 XJ        BB 01 out in 00 00 00 sum(0..6)
//   AV 98 LANMA4            BB 01 out-1 in-1 00 00 01 sum(0..6)
//   AV 39, VGA 103 LANMA3   BB 01 out-1 in-1 00 00 00 sum(0..6)
//   AV 19 SHATIAN           00 addr 05 01 out in (in div 16) 0D sum(0..7);
//                           sent three times as nine one-byte packages,
//                           150 ms after the first two, the delay after the third
//   AV 20 LANMA2, 73 HXD1,  BB 02 01 o1 o2 00 00 sum(0..6), delay, then
//   76 QJ, 108 HaoCheng     BB 02 02 i1 i2 00 00 sum(0..6), delay; o1 o2 and
//                           i1 i2: output-1 and input-1, low byte first
//   AV 24 VINET             FC 01 g p out-1 01 sum7(0..5)
//   AV 65 SMTH3             FC 01 g p out-1 addr sum(0..5)
//                           g p: (input-1) div 32 and mod 32
//   AV 43 V1064             C8 01 a b c d e f: a b = input div / mod 16,
//                           c d = output div / mod 16, e f = S div / mod 16,
//                           S = ((C8 + 01 + a + b) mod 256) + c + d
//   AV 56, VGA 94 SITO      FF in h 81 out 00 00 sum(1..6); h 00 for inputs
//                           1..255, 01 for 256..511, 02 for 513..768
//   AV 70 HYK               55 05 addr op out-1 in-1 sum(4..5); op AF / A1 / A0
//   VGA 51 HYK              55 05 addr A1 out-1 in-1 sum(4..5)
//   AV 81 BV6416            EA 01 00 in out sum(0..4)
//   AV 82 SMTH6             FF a 11 h l out 55 sum(1..6); a = addr (0..15),
//                           h = input div 128, l = input AND 7F (inputs to 511)
//   AV 89 SMTH7, 99 LANMA5  FF / A5, then in 00 81 out 00 00 sum(1..6); inputs 1..256
//   VGA 29 FST              BB out-1 in-1 sum7(0..2) 99
//   VGA 76 A5               A5 00 addr 01 in out op sum(0..6); op 01 / 02 / 03
//   VGA 78 A5_01            A5 00 addr 01 out in op sum(0..6)
//   DVI 52 Vastor           7B 7B 01 02 in-1 bit sum 7D 7D; bit: 01 << (output-1),
//                           outputs 1..8; sum of bytes 0..5, 7 and 8
//
// op bytes are given for switch types 0 (video and audio) / 1 (video) / 2
// (audio). A frame is sent once per output and the matrix's delay follows,
// unless said above. A number a frame cannot carry (a byte field above 255,
// a counted-from-0 field of number 0, an input beyond the ranges above,
// SITO input 512, which its frame cannot tell from 256) sends nothing.
//
// TRIOLION (AV 11, VGA 9): one frame carries several crosspoints, each as the
// pair (output-1, input-1):
//
//   EB m 02 c pairs... sum
//
// m: the device code of the matrix's size model (AV_Type; VGA_Type and the
// source, VGA or RGB); c: twice the number of pairs; sum: the 8-bit sum of
// the bytes from m through the last pair.
//
// The live switch adds each new output's pair to the frame and sends it when
// it holds 1 pair (AV) or 4 pairs (VGA), and again after the wall's last
// cell; the matrix's delay follows every such flush, also one that finds no
// pair to send. The input map records the input counted from 0. A size model
// outside the tables, a source other than VGA or RGB for the VGA matrix, or
// an input outside 1..256 switches nothing at all; an output outside 1..256
// is left out.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace matrix {

class ProtocolRegistry;

// TRIOLION's m for the matrix type, its size model and (VGA) the source;
// nullopt outside the tables.
std::optional<uint8_t> TriolionDeviceCode(int type, int sizeModel, int source);
// Pairs per frame: 1 for the AV matrix, 4 for the VGA matrix.
int TriolionPairsPerFrame(int type);
// A TRIOLION frame of these (output-1, input-1) pairs.
QByteArray TriolionFrame(uint8_t deviceCode, const std::vector<std::pair<uint8_t, uint8_t>>& pairs);

void RegisterBinarySumFrame(ProtocolRegistry& registry);

}  // namespace matrix
