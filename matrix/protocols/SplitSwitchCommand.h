#pragma once
// SplitSwitchCommand: each output is switched by two commands, the first
// choosing the output and the second the input (AV 16 INFINOVA, 62 SMTH2,
// 64 SMTH1).
//
//   INFINOVA   "<out>Ma", delay, "<in>#a", delay
//   SMTH2      "<out>Ma", 100 ms, "<in>#a", 100 ms, delay
//   SMTH1      BB 02 01 L H 00 00 S for the output, 210 ms,
//              BB 02 02 L H 00 00 S for the input, 210 ms, delay
//
// Texts carry the number in decimal without leading zeros. SMTH1: L and H
// are the number counted from 0, low byte first (numbers 1..768, H 0..2), S
// the 8-bit sum of the first seven bytes; a number outside 1..768 sends
// nothing.

namespace matrix {

class ProtocolRegistry;

void RegisterSplitSwitchCommand(ProtocolRegistry& registry);

}  // namespace matrix
