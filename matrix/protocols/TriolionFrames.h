#pragma once
// BinarySumFrame, TRIOLION (AV 11, VGA 9): one frame carries several
// crosspoints, each as the pair (output-1, input-1):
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

// m for the matrix type, its size model and (VGA) the source; nullopt
// outside the tables.
std::optional<uint8_t> TriolionDeviceCode(int type, int sizeModel, int source);
// Pairs per frame: 1 for the AV matrix, 4 for the VGA matrix.
int TriolionPairsPerFrame(int type);
// A frame of these (output-1, input-1) pairs.
QByteArray TriolionFrame(uint8_t deviceCode, const std::vector<std::pair<uint8_t, uint8_t>>& pairs);

void RegisterTriolionFrames(ProtocolRegistry& registry);

}  // namespace matrix
