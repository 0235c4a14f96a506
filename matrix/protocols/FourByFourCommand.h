#pragma once
// FourByFourCommand: text commands of small matrices of four inputs and four
// outputs. No address, no switch type.
//
//   "IDOT" (DVI 12):     "a" and the crosspoint code                  "a06"
//   "MX0404" (DVI 37):   "cir ", the crosspoint code, CR LF           "cir 06\r\n"
//   "EKL414H" (AV 102):  "00" and the lower-case hex digit of
//                        4 x (output - 1) + (input - 1)               "009"
//   "PR0404" (DVI 45):   one letter per output ("A" for 1 ...), "@",
//                        the input digit, "!"                         "AC@2!"
//
// The crosspoint codes are those of CrosspointCodeTable. "IDOT", "MX0404"
// and "EKL414H" send one command per new output, each followed by the delay;
// "IDOT" waits the delay after every new output, also one it has no code
// for. "PR0404" sends one command naming every new output after the walk,
// also when there is none ("@2!"), then the delay.
//
// Pairs outside 1..4 x 1..4 have no command: such an output is left out; an
// input outside 1..4 sends nothing at all (except the waits of "IDOT").

#include <QByteArray>
#include <vector>

namespace matrix {

class ProtocolRegistry;

// The texts; empty when the pair is outside the table.
QByteArray IdotText(int output, int input);
QByteArray Mx0404Text(int output, int input);
QByteArray Ekl414hText(int output, int input);
// The outputs in order (each within 1..4), empty when the input is outside 1..4.
QByteArray Pr0404Text(const std::vector<int>& outputs, int input);

void RegisterFourByFourCommand(ProtocolRegistry& registry);

}  // namespace matrix
