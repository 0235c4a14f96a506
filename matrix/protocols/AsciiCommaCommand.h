#pragma once
// AsciiCommaCommand: comma-separated switch texts, no line end:
//
//   ["<"] input "," output ["," address ",D,"] letter [">"]
//
// Input and output in decimal without leading zeros (1 to 3 digits); the
// address part only for addresses 1..99 (address 0 leaves it out); the
// letter by the switch type (Y/V/A or B/V/A) or fixed "V". The DB members
// add the angle brackets. KICON1 sends input and output counted from 0 with
// the digit count of the 1-based number ("09" for 10). DVI001 takes address
// 1 for 0 or above 99 and sends a second, mirrored text ending in "Z" after
// each command, each text followed by the delay.
//
// Numbers without a form (inputs and outputs above 999 or below 0 - below 1
// for KICON1 - and addresses 100..255 outside DVI001) send nothing.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

struct CommaForm {
    bool brackets = false;  // "<" ... ">"
    bool fromZero = false;  // KICON1: numbers counted from 0
};

// A number as the member writes it: decimal; for KICON1 n - 1 with the digit
// count of n. nullopt outside 0..999 (1..999 for KICON1).
std::optional<QByteArray> CommaNumber(int n, bool fromZero);

// One text: `first`, ",", `second`, the address part when `address` is
// above 0, the letter. nullopt when a number has no form.
std::optional<QByteArray> CommaText(const CommaForm& form, int first, int second, int address, char letter);

// The letter of a member for switch type 0..2; 0 for a protocol that is no member.
char CommaLetter(int type, int code, int switchType);

// DVI001's address: 1 for 0 or above 99.
int Dvi001Address(int address);

void RegisterAsciiCommaCommand(ProtocolRegistry& registry);

}  // namespace matrix
