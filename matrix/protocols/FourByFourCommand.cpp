/*
 * Builds the text commands of four-by-four matrices and registers four protocols with them. Three
 * protocols turn each (output, input) pair into one text through PerOutput, and one of those swaps
 * in its own live switch so its delay follows every new output. The fourth puts every new output
 * of a switch into a single text, sent once after the walk. Each text function returns an empty
 * array for a pair it cannot carry, and the builders send nothing for an empty text.
 */
#include "matrix/protocols/FourByFourCommand.h"

#include <functional>
#include <optional>

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/CrosspointTableCommand.h"

namespace matrix {

namespace {

using TextOf = std::function<QByteArray(int output, int input)>;

Transcript TextCommand(const TextOf& text, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    // The text function takes the output first, so the arguments are swapped here.
    const QByteArray command = text(output, input);
    // An empty text means the pair has no command: no send and no sleep.
    if (command.isEmpty()) return steps;
    steps.SendText(ctx.link, command);
    steps.Sleep(ctx.delayMs);
    return steps;
}

// A command per new output; nothing at all for an input outside the table.
ProtocolImpl PerOutput(const TextOf& text) {
    CommandBuilder command = [text](const CommandContext& ctx, int input, int output) {
        return TextCommand(text, ctx, input, output);
    };
    // The live switch drops the whole call when the input is outside the table, before any output
    // is walked; otherwise it hands the rest to PerOutputLive with the same builder.
    return {command, [command](SwitchCall& call) {
                if (!InCrosspointTable(call.Input())) return;
                PerOutputLive(call, command);
            }};
}

// "IDOT": the delay after every new output, with or without a command.
void IdotLive(SwitchCall& call) {
    call.WalkOutputs([&](int output) {
        const QByteArray text = IdotText(output, call.Input());
        if (!text.isEmpty()) call.SendText(text);
        // The delay runs even when the text is empty, so every walked output costs one delay.
        call.Delay();
    });
}

Transcript Pr0404Command(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    // A single output outside the table gives no steps, where Pr0404Text would otherwise return an
    // empty text for the whole list.
    if (!InCrosspointTable(output)) return steps;
    const QByteArray text = Pr0404Text({output}, input);
    if (text.isEmpty()) return steps;
    steps.SendText(ctx.link, text);
    steps.Sleep(ctx.delayMs);
    return steps;
}

void Pr0404Live(SwitchCall& call) {
    if (!InCrosspointTable(call.Input())) return;
    // Only outputs within the table are collected, so one bad output is left out instead of
    // spoiling the whole text.
    std::vector<int> outputs;
    call.WalkOutputs([&](int output) {
        if (InCrosspointTable(output)) outputs.push_back(output);
    });
    // This is sent even when no output was collected; the text then holds only "@", the input
    // digit and "!".
    call.SendText(Pr0404Text(outputs, call.Input()));
    call.Delay();
}

QByteArray CodeText(const char* before, int output, int input, const char* after) {
    const std::optional<QByteArray> code = CrosspointCode(output, input);
    // No crosspoint code gives an empty text, which the callers treat as no command.
    if (!code) return {};
    return QByteArray(before) + *code + QByteArray(after);
}

}  // namespace

QByteArray IdotText(int output, int input) { return CodeText("a", output, input, ""); }

QByteArray Mx0404Text(int output, int input) { return CodeText("cir ", output, input, "\r\n"); }

QByteArray Ekl414hText(int output, int input) {
    if (!InCrosspointTable(output) || !InCrosspointTable(input)) return {};
    // Example: output 3 and input 2 index 4 x 2 + 1 = 9, so the text is "009". The range check
    // above keeps the index within 0..15.
    return QByteArray("00") + "0123456789abcdef"[4 * (output - 1) + (input - 1)];
}

QByteArray Pr0404Text(const std::vector<int>& outputs, int input) {
    if (!InCrosspointTable(input)) return {};
    QByteArray text;
    for (int output : outputs) {
        // Any output outside 1..4 makes the whole text empty, not just that output.
        if (!InCrosspointTable(output)) return {};
        // Output 1 gives 'A', since '@' + 1 is 'A'; outputs {1, 3} with input 2 give "AC@2!".
        text.append(char('@' + output));
    }
    text.append('@');
    text.append(char('0' + input));
    text.append('!');
    return text;
}

void RegisterFourByFourCommand(ProtocolRegistry& registry) {
    const ProtocolImpl idot = PerOutput(IdotText);
    // This entry keeps the per-pair builder of PerOutput but replaces its live switch with
    // IdotLive.
    registry.Add(core::MatrixDVI, 12, Family::FourByFourCommand, {idot.command, IdotLive});  // IDOT
    registry.Add(core::MatrixDVI, 37, Family::FourByFourCommand, PerOutput(Mx0404Text));     // MX0404
    registry.Add(core::MatrixAV, 102, Family::FourByFourCommand, PerOutput(Ekl414hText));    // EKL414H
    registry.Add(core::MatrixDVI, 45, Family::FourByFourCommand, {Pr0404Command, Pr0404Live});  // PR0404
}

}  // namespace matrix
