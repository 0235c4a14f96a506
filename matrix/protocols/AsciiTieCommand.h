#pragma once
// AsciiTieCommand: tie texts without address or line end, one per output:
//
//   input "*" output kind             "7*12!"
//
// kind: "!" video and audio, "%" video, "$" audio. Numbers in decimal without
// leading zeros, 0..999; a command with a larger number is not sent.
//
// The VGA members tie the whole wall with one command, input "*N" kind
// ("7*N!"), when the selection covers every screen (a one-screen wall
// included): sent without a wait, and every screen of the wall records the
// input, wired or not.

#include <QByteArray>
#include <optional>

namespace matrix {

class ProtocolRegistry;

// "!", "%" or "$" for switch type 0, 1, 2 (any other value as 1).
char TieKind(int switchType);
std::optional<QByteArray> TieCommand(int input, int output, char kind);
std::optional<QByteArray> TieWholeWallCommand(int input, char kind);
// Whether a member has the whole-wall command.
bool TieHasWholeWall(int type, int code);

void RegisterAsciiTieCommand(ProtocolRegistry& registry);

}  // namespace matrix
