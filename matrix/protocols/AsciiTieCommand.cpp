/*
 * Builds the "input*output kind" tie texts. TieOne forms one text per output and follows it with
 * the matrix delay. TieLive first checks whether the member's row allows the whole-wall command
 * and whether the call has the whole wall selected. When both hold, it sends a single "*N" text
 * and records the wall, in place of walking the outputs one by one. TieKind maps the switch type
 * to the closing character that both text forms use.
 */
#include "matrix/protocols/AsciiTieCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

struct TieMember {
    core::MatrixSignalType type;
    int code;
    // Only the VGA rows set this flag. It selects the single-command branch in TieLive and is the
    // value TieHasWholeWall answers.
    bool wholeWall;
};
const TieMember kMembers[] = {
    {core::MatrixAV, 28, false},   // EXTRON
    {core::MatrixAV, 58, false},   // EXTB
    {core::MatrixVGA, 22, true},   // EXTRON
    {core::MatrixVGA, 83, true},   // XTA002
    {core::MatrixVGA, 90, true},   // LCD001
    {core::MatrixDVI, 16, false},  // EXTRON
};

Transcript TieOne(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    // When DecimalField cannot form either number, the transcript stays empty, so this output gets
    // neither a text nor a delay.
    const std::optional<QByteArray> command = TieCommand(input, output, TieKind(ctx.switchType));
    if (!command) return steps;
    steps.SendText(ctx.link, *command);
    steps.Sleep(ctx.delayMs);
    return steps;
}

void TieLive(const TieMember& member, SwitchCall& call) {
    if (member.wholeWall && call.WholeWallSelected()) {
        const std::optional<QByteArray> command = TieWholeWallCommand(call.Input(), TieKind(call.Context().switchType));
        // An input with no decimal form ends the call here, so nothing is recorded, nothing is
        // sent, and the per-output path is not tried either.
        if (!command) return;
        // The wall is recorded before the one text is sent, and no delay follows that text.
        call.RecordWholeWall();
        call.SendText(*command);
        return;
    }
    PerOutputLive(call, TieOne);
}

}  // namespace

char TieKind(int switchType) {
    switch (ValidSwitchType(switchType)) {
    case 0: return '!';
    case 2: return '$';
    default: return '%';
    }
}

std::optional<QByteArray> TieCommand(int input, int output, char kind) {
    const std::optional<QByteArray> in = DecimalField(input);
    const std::optional<QByteArray> out = DecimalField(output);
    if (!in || !out) return std::nullopt;
    // Input 7, output 12 and switch type 0 give "7*12!".
    return *in + '*' + *out + kind;
}

std::optional<QByteArray> TieWholeWallCommand(int input, char kind) {
    const std::optional<QByteArray> in = DecimalField(input);
    if (!in) return std::nullopt;
    return *in + "*N" + kind;
}

bool TieHasWholeWall(int type, int code) {
    for (const TieMember& m : kMembers)
        if (m.type == type && m.code == code) return m.wholeWall;
    return false;
}

void RegisterAsciiTieCommand(ProtocolRegistry& registry) {
    for (const TieMember& m : kMembers)
        registry.Add(m.type, m.code, Family::AsciiTieCommand,
                     {TieOne, [&m](SwitchCall& call) { TieLive(m, call); }});
}

}  // namespace matrix
