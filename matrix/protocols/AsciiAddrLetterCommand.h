#pragma once
// AsciiAddrLetterCommand: switch texts that begin with a letter made from
// the matrix's device address, no line end:
//
//   L output separator input "!"
//
// L from the address number (0..255): "A".."Z" (64 + address) for 1..26;
// for 0 and above 26 the SL members send "A"; ITRON and ITRON312 send "*"
// for 0 and the character (64 + address) mod 256 above 26; ITRON2 sends "*"
// for 0 and has no letter above 26, so it sends nothing then. Numbers:
// SL001 decimal without leading zeros, SL002 two digits or three above 99,
// the ITRON members two digits; a number beyond its field sends nothing.
// The switch type plays no part.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

enum class AddressLetterRule { Sl, Itron, Itron2 };
enum class AddressLetterNumbers { Decimal, TwoOrThreeDigits, TwoDigits };

// The first character for an address, or nullopt when the rule gives none
// (ITRON2 above 26, any rule outside 0..255).
std::optional<char> AddressLetter(AddressLetterRule rule, int address);

std::optional<QByteArray> AddressLetterText(char letter, AddressLetterNumbers numbers, int output, char separator,
                                            int input);

void RegisterAsciiAddrLetterCommand(ProtocolRegistry& registry);

}  // namespace matrix
