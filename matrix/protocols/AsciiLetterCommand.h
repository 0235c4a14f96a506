#pragma once
// AsciiLetterCommand: input, letter, then one output or a list of outputs,
// then the member's end mark; no address. Numbers in decimal without leading
// zeros, 0..999; a number beyond that is never sent.
//
//   per output   input letter output end           "2V11.\r"
//   list         input letter out sep out ... end  "3B1,2,10."
//   whole wall   input "All"                       "5All"
//
// Letters: B/V/A or M/V/A by switch type 0/1/2, or a fixed "X" or "B".
//
// The list members send one list after the walk, naming each output once in
// walk order, then wait (JKLi twice); when no output was collected they send
// nothing and wait once. CREATEK3 sends its list one byte per package with a
// wait after each byte and one more at the end. A list longer than the
// 1000-byte command buffer is sent as several complete lists, each with the
// member's waits.
//
// The per-output members send one command per output and wait once; CREATEK8
// sends it one byte per package, each followed by a wait. VGA 82 and DVI 32
// switch the whole wall with "input All" when the selection covers it (a
// one-screen wall included), without a wait; the walk then still records the
// input for every selected wired screen, as the per-output form would.

#include <QByteArray>
#include <optional>
#include <vector>

namespace matrix {

class ProtocolRegistry;

enum class LetterForm { List, PerOutput };
enum class LetterChoice { BVA, MVA, FixedX, FixedB };

struct LetterMember {
    int type;
    int code;
    LetterForm form;
    LetterChoice letter;
    char separator;      // list members: "," or "&"
    const char* endMark; // ".", ".\r", ".\r\n" or ""
    bool eachByte;       // one byte per package, a wait after each
    int listWaits;       // waits after a sent list (one-piece list members)
    bool wholeWall;
};

// The member's row, or nullptr.
const LetterMember* FindLetterMember(int type, int code);
char LetterFor(LetterChoice letter, int switchType);

// Longest command the members send: the size of the command buffer.
constexpr int kLetterCommandMax = 1000;

std::optional<QByteArray> LetterCommand(int input, char letter, int output, const QByteArray& endMark);
// Complete lists naming these outputs in order, each at most kLetterCommandMax
// bytes; empty when the input cannot be carried or no output is given.
// Outputs that cannot be carried are left out.
std::vector<QByteArray> LetterListCommands(int input, char letter, const std::vector<int>& outputs, char separator,
                                           const QByteArray& endMark);
std::optional<QByteArray> LetterWholeWallCommand(int input);

void RegisterAsciiLetterCommand(ProtocolRegistry& registry);

}  // namespace matrix
