/*
 * Builds the 14-byte SFLAG frame for one crosspoint and registers it for the AV, VGA and DVI
 * members, which differ only in the type byte. E0FfCommand sends the frame and the delay. The live
 * switch checks the input once and then lets each output's frame succeed or come back empty.
 */
#include "matrix/protocols/E0FfFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

struct E0FfMember {
    core::MatrixSignalType type;
    int code;
    uint8_t typeByte;
};
const E0FfMember kMembers[] = {
    {core::MatrixAV, 68, 0xE9},   // SFLAG
    {core::MatrixVGA, 50, 0xF9},  // SFLAG
    {core::MatrixDVI, 11, 0xD9},  // SFLAG
};

Transcript E0FfCommand(const E0FfMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const QByteArray frame = E0FfFrame(m.typeByte, input, output);
    // An empty frame skips this output without any delay.
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

std::optional<uint8_t> E0FfTypeByte(int type, int code) {
    for (const E0FfMember& m : kMembers)
        if (m.type == type && m.code == code) return m.typeByte;
    return std::nullopt;
}

QByteArray E0FfFrame(uint8_t typeByte, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output)) return {};
    QByteArray frame;
    AppendByte(frame, 0xE0);
    AppendByte(frame, typeByte);
    AppendByte(frame, output);
    // Eight FF fill bytes sit between the output and the input, giving 3 + 8 + 3 = 14 bytes.
    frame.append(QByteArray(8, char(0xFF)));
    AppendByte(frame, input);
    AppendByte(frame, 0x01);
    AppendByte(frame, 0xA1);
    return frame;
}

void RegisterE0FfFrame(ProtocolRegistry& registry) {
    for (const E0FfMember& m : kMembers) {
        // Capturing m by reference is valid because it names an element of the static kMembers
        // array.
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return E0FfCommand(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::E0FfFrame,
                     {command, [command](SwitchCall& call) {
                          if (!FitsByte(call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
