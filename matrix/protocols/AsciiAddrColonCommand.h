#pragma once
// AsciiAddrColonCommand: "!" address ":" letter input "*" output CR, one per
// output; input 3 to output 12 at address 1 with letter G is "!1:G3*12\r".
//
// Numbers (address, input, output) in decimal without leading zeros, 0..999;
// a command with a larger or negative number is not sent. Member options:
//   NUL bytes   00 after "!", after the letter and after "*"
//   lone start  "!" CR once per call before anything, without a wait, also
//               when no selected screen is wired
//   tilde       "~" before the CR (AC004)
//   stored ID   the address is the type's stored ID, not the call's (EXTA)
//   whole wall  AV 90 "AC003": when the selection covers the whole wall, one
//               text "!" address ":V" input "*L" without CR and without a wait;
//               the walk still records the input map, nothing more is sent
// Letters: fixed, or by switch type 0/1/2: G/M/L, V/W/A or L/V/A.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

enum class AddrColonLetters { Fixed, GML, VWA, LVA };

struct AddrColonMember {
    int type;
    int code;
    AddrColonLetters letters;
    char fixedLetter;   // the letter of AddrColonLetters::Fixed
    bool nul;
    bool loneStart;
    bool tilde;
    bool storedAddress;
    bool wholeWall;
};

// The member's row, or nullptr.
const AddrColonMember* FindAddrColonMember(int type, int code);
// The member's letter for a switch type (any other value as 1).
char AddrColonLetter(const AddrColonMember& member, int switchType);

struct AddrColonFields {
    int address = 0;
    char letter = 'G';
    int input = 1;
    bool nul = false;
    bool tilde = false;
};
std::optional<QByteArray> AddrColonCommand(const AddrColonFields& fields, int output);
// The head and "L", no CR.
std::optional<QByteArray> AddrColonWholeWallCommand(const AddrColonFields& fields);
// "!" CR.
QByteArray AddrColonLoneStart();

void RegisterAsciiAddrColonCommand(ProtocolRegistry& registry);

}  // namespace matrix
