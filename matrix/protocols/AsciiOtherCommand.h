#pragma once
// AsciiOtherCommand: switch texts of one fixed layout per protocol, one text
// per output. Fields: decimal without leading zeros (0..999), two, three or
// four digits with leading zeros (some taken modulo 1000 or 10000), one
// digit character (0..9), one letter 64 + n (1..63) and a switch-type
// character per protocol. A number beyond its field sends nothing.
//
// Departures from one text per output:
//   SWITCHER (VGA 15, AV 67): with the whole wall selected one text
//     "@" address(2) "," input(2) "ALL!" instead, without the delay, and the
//     input map is left as it was.
//   KEDI (AV 34): inputs above 96 send nothing and change nothing.
// VGA ZD and DET take the address from the stored configuration (ID).
// TECH widens the output to three digits on walls of more than 99 screens
// (Row x Col), the input when InputMax is above 99.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

struct OtherTextFields {
    int input = 1;
    int output = 1;
    int address = 0;      // the call's device address
    int storedId = 0;     // the type's stored ID
    int switchType = 1;   // 0..2
    int inputMax = 4;     // the type's InputMax
    int wallScreens = 1;  // Row x Col
};

// The text of protocol `code` of `type` for one output; nullopt when a
// number has no form or the protocol is no member.
std::optional<QByteArray> OtherText(int type, int code, const OtherTextFields& fields);

// SWITCHER's whole-wall text.
std::optional<QByteArray> SwitcherWholeWallText(int address, int input);

void RegisterAsciiOtherCommand(ProtocolRegistry& registry);

}  // namespace matrix
