#pragma once
// KeypadSequenceCommand: matrices driven like their keyboard (DVI 13 SMTH3,
// AV 95 AC6800). Every key goes out as a press event and a release event,
// each followed by the matrix's delay:
//
//   "*8" aa "K0," kk "," p        (AC6800 adds CR)
//
// aa: the address in two digits (0..99); kk: the key code; p: "1" press,
// "0" release. A number is keyed as its decimal digits (up to three), most
// significant first.
//
//   key            SMTH3        AC6800
//   select input   73           73
//   select output  61           61
//   confirm        76           76
//   digit 0..9     61 + d       75 62 63 64 66 67 68 70 71 72
//
// SMTH3 keys the input once (73, digits, 76), then for every selected wired
// screen the output (61, digits, 76). AC6800 keys, for every selected wired
// screen, the output and then the input. Neither skips a screen whose output
// was keyed before in the same switch. An address above 99 or an input above
// 999 switches nothing at all; a screen whose output has more than three
// digits is skipped and keeps its input-map entry.

#include <QByteArray>
#include <optional>
#include <vector>

namespace matrix {

class ProtocolRegistry;

enum class Keypad { Smth3, Ac6800 };

// One key event, or nullopt when the address has no two-digit form.
std::optional<QByteArray> KeyEvent(Keypad keypad, int address, int key, bool press);
// The key codes that key a number: the digits, nullopt above 999 or below 0.
std::optional<std::vector<int>> NumberKeys(Keypad keypad, int number);

void RegisterKeypadSequenceCommand(ProtocolRegistry& registry);

}  // namespace matrix
