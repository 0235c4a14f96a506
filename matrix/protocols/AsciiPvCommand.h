#pragma once
// AsciiPvCommand: the twelve-character switch texts of the XU and XTA
// matrices, no terminator:
//
//   "P" first address(2) "S" second input(2) output(2) "NT"
//
// Address, input and output are two digits with a leading zero. The two
// letters are the member's, some chosen by the switch type. A number above
// 99 (or below 0) has no two-digit form: that command is not sent.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

struct PvLetters {
    char first = 0;
    char second = 0;
};

// The letters of a member for switch type 0..2; nullopt for a protocol that
// is no member.
std::optional<PvLetters> PvMemberLetters(int type, int code, int switchType);

// The twelve characters, or nullopt when a number has no two-digit form.
std::optional<QByteArray> PvText(const PvLetters& letters, int address, int input, int output);

void RegisterAsciiPvCommand(ProtocolRegistry& registry);

}  // namespace matrix
