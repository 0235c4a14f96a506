/*
 * Switches each output with two commands in sequence: one selecting the output, then one selecting
 * the input. Two members send decimal texts through TextPair and differ only in the pause after
 * each text. The third builds two binary frames, each carrying a number counted from zero and an
 * additive check. Registration gives each member its builder and a live switch that runs the same
 * builder for each new output through PerOutputLive.
 */
#include "matrix/protocols/SplitSwitchCommand.h"

#include <optional>

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

constexpr int kSmth2PauseMs = 100;
constexpr int kSmth1PauseMs = 210;

std::optional<QByteArray> Decimal(int number) {
    // Only negative numbers are refused; there is no upper bound on the digits.
    if (number < 0) return std::nullopt;
    return QByteArray::number(number);
}

// SMTH1: selector 01 for the output frame, 02 for the input frame.
std::optional<QByteArray> Smth1Frame(int selector, int number) {
    if (!InRange(number, 1, 768)) return std::nullopt;
    const int n = number - 1;
    // The last byte is a placeholder for the check. Example: number 300 gives n = 299, so L = 2B
    // and H = 01.
    QByteArray frame = Bytes({0xBB, 0x02, selector, n & 0xFF, n >> 8, 0x00, 0x00, 0});
    // For selector 01 and number 300 the first seven bytes add up to BB + 02 + 01 + 2B + 01 = 234,
    // so the check is EA.
    frame[7] = char(SumOf(frame, 0, 6));
    return frame;
}

// The texts with `pauseMs` after each (nullopt: the delay alone after each),
// and the delay at the end when there are pauses.
Transcript TextPair(const CommandContext& ctx, int input, int output, std::optional<int> pauseMs) {
    Transcript steps;
    const std::optional<QByteArray> out = Decimal(output);
    const std::optional<QByteArray> in = Decimal(input);
    // A negative number on either side drops both texts.
    if (!out || !in) return steps;
    // Example: output 5 and input 3 give "5Ma" and then "3#a".
    steps.SendText(ctx.link, *out + "Ma");
    steps.Sleep(pauseMs.value_or(ctx.delayMs));
    steps.SendText(ctx.link, *in + "#a");
    steps.Sleep(pauseMs.value_or(ctx.delayMs));
    // With fixed pauses the matrix delay is added once at the end; without them the delay already
    // followed each text.
    if (pauseMs) steps.Sleep(ctx.delayMs);
    return steps;
}

Transcript InfinovaCommand(const CommandContext& ctx, int input, int output) {
    return TextPair(ctx, input, output, std::nullopt);
}

Transcript Smth2Command(const CommandContext& ctx, int input, int output) {
    return TextPair(ctx, input, output, kSmth2PauseMs);
}

Transcript Smth1Command(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<QByteArray> out = Smth1Frame(0x01, output);
    const std::optional<QByteArray> in = Smth1Frame(0x02, input);
    // Both frames must exist, so a number outside 1..768 on either side sends nothing.
    if (!out || !in) return steps;
    steps.Send(ctx.link, *out);
    steps.Sleep(kSmth1PauseMs);
    steps.Send(ctx.link, *in);
    steps.Sleep(kSmth1PauseMs);
    // The matrix delay comes after the two fixed pauses.
    steps.Sleep(ctx.delayMs);
    return steps;
}

using Command = Transcript (*)(const CommandContext& ctx, int input, int output);

struct SplitMember {
    int code;  // AV list
    Command command;
};
const SplitMember kMembers[] = {
    {16, InfinovaCommand},  // INFINOVA
    {62, Smth2Command},     // SMTH2
    {64, Smth1Command},     // SMTH1
};

}  // namespace

void RegisterSplitSwitchCommand(ProtocolRegistry& registry) {
    for (const SplitMember& m : kMembers) {
        const Command command = m.command;
        registry.Add(core::MatrixAV, m.code, Family::SplitSwitchCommand,
                     {command, [command](SwitchCall& call) { PerOutputLive(call, command); }});
    }
}

}  // namespace matrix
