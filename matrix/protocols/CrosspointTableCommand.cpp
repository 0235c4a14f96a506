/*
 * Turns an (output, input) pair of the four-by-four LKV344 into a crosspoint code from the table
 * and sends the short frame repeatedly. The live switch rejects an out-of-range input before
 * walking the outputs.
 */
#include "matrix/protocols/CrosspointTableCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

const char CrosspointCodeTable[] = "091D1F0D171259085E06050318440F51";

namespace {

Transcript CrosspointCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const QByteArray frame = CrosspointTableFrame(output, input);
    if (frame.isEmpty()) return steps;
    for (int i = 0; i < kCrosspointRepeats; ++i) steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

std::optional<QByteArray> CrosspointCode(int output, int input) {
    if (!InCrosspointTable(output) || !InCrosspointTable(input)) return std::nullopt;
    // Each output takes 8 characters and each input 2, so output 2, input 3 gives offset 8 + 4 =
    // 12. The largest offset, 30, leaves both characters inside the 32-character table.
    const int at = 8 * (output - 1) + 2 * (input - 1);
    return QByteArray(CrosspointCodeTable + at, 2);
}

QByteArray CrosspointTableFrame(int output, int input) {
    const std::optional<QByteArray> code = CrosspointCode(output, input);
    if (!code) return {};
    QByteArray frame("a");
    frame.append(*code);
    // The trailing zero is appended as a real byte, which makes a four-byte frame.
    frame.append('\0');
    return frame;
}

void RegisterCrosspointTableCommand(ProtocolRegistry& registry) {
    registry.Add(core::MatrixDVI, 3, Family::CrosspointTableCommand,  // LKV344
                 {CrosspointCommand, [](SwitchCall& call) {
                      if (!InCrosspointTable(call.Input())) return;
                      PerOutputLive(call, CrosspointCommand);
                  }});
}

}  // namespace matrix
