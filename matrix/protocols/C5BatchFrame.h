#pragma once
// C5BatchFrame: the switch frames of the "Sarvel" matrices (first entry of
// all four lists) and of VGA "Sarvel_VR". One frame carries the input and a
// batch of outputs:
//
//   C5 B1 address type LEN form switch input outputs... checksum
//
// type: AV A2; VGA "Sarvel" A3 for source VGA, A4 for source RGB; VGA
// "Sarvel_VR" A4; DVI A5; YPbPr A6. form: 15 when InputMax is below 256 (one
// byte per number), else 25 (two bytes per number, high byte first). switch:
// 51 video and audio, 52 video, 53 audio. LEN counts the bytes from the form
// byte through the last output. checksum: the sum of the bytes from the
// address through the last output, mod 256; a sum of C5 is sent as 3A.
//
// The live switch fills a frame with up to 147 outputs (73 in the two-byte
// form, LEN 150), sends it and starts the next; after the walk it always
// sends a closing frame, also one that carries the input alone. A delay
// follows every frame. A number the frame cannot carry (above 255 in the
// one-byte form, above 65535 in the two-byte form, negative; an address above
// 255) is never sent truncated: such an output is left out, and such an input
// or address sends nothing at all.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "matrix/SwitchContext.h"

namespace matrix {

class ProtocolRegistry;

struct SarvelFrameHead {
    uint8_t address = 0;
    uint8_t typeByte = 0;
    bool twoByte = false;
    uint8_t switchByte = 0x52;
    int input = 1;
};

// The type byte of a member: VGA "Sarvel" (code 1) by source, the others
// fixed; 0 for a protocol that is no member.
uint8_t SarvelTypeByte(int type, int code, int source);
// 51 / 52 / 53 for switch type 0 / 1 / 2 (a switch type outside 0..2 as 1).
uint8_t SarvelSwitchByte(int switchType);
// The two-byte form is used when InputMax is 256 or more.
bool SarvelTwoByteForm(int inputMax);
// Outputs one frame holds: 147, or 73 in the two-byte form.
int SarvelFrameCapacity(bool twoByte);
// Whether a number fits its field in the form.
bool SarvelCarries(int number, bool twoByte);

// The head of a call, or nullopt when its input or address cannot be carried.
std::optional<SarvelFrameHead> SarvelHead(const CommandContext& ctx, int input);

// One complete frame with these outputs (at most a frame's capacity, each of
// them carried by the form).
QByteArray SarvelFrame(const SarvelFrameHead& head, const std::vector<int>& outputs);

void RegisterC5BatchFrame(ProtocolRegistry& registry);

}  // namespace matrix
