/*
 * Builds the FF 07 switch frames and registers one command and one live emitter per member row.
 * Ff07HeadOf resolves, once per call, the address (the call's or the row's fixed byte) and the
 * zero-based input. Ff07Frame adds the zero-based output and a closing check. Each command sends
 * one frame followed by the call's delay.
 */
#include "matrix/protocols/Ff07Frame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

// Sentinel in fixedAddress: a row holding it takes ctx.address, and any other value is sent as it
// stands.
constexpr int kCallAddress = -1;

const Ff07Member kMembers[] = {
    {core::MatrixVGA, 48, kCallAddress},  // ODIN
    {core::MatrixDVI, 10, kCallAddress},  // ODIN
    {core::MatrixVGA, 34, 0x03},          // CH001
    {core::MatrixDVI, 7, 0x01},           // CH001
    {core::MatrixAV, 47, 0x00},           // CH001
};

Transcript Ff07Command(const Ff07Member& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<Ff07Head> head = Ff07HeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = Ff07Frame(*head, output);
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

const Ff07Member* FindFf07Member(int type, int code) {
    for (const Ff07Member& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<Ff07Head> Ff07HeadOf(const Ff07Member& member, const CommandContext& ctx, int input) {
    const int address = member.fixedAddress == kCallAddress ? ctx.address : member.fixedAddress;
    // Input 0 fails here, because input - 1 is -1.
    if (!FitsByte(address) || !FitsByte(input - 1)) return std::nullopt;
    return Ff07Head{uint8_t(address), uint8_t(input - 1)};
}

QByteArray Ff07Frame(const Ff07Head& head, int output) {
    if (!FitsByte(output - 1)) return {};
    QByteArray frame;
    AppendByte(frame, 0xFF);
    AppendByte(frame, 0x07);
    AppendByte(frame, head.address);
    AppendByte(frame, 0x02);
    AppendByte(frame, head.input);
    AppendByte(frame, output - 1);
    // The check is the two's complement of the sum. FF 07 00 02 00 00 sum to 264, which is 8 mod
    // 256, so the check is F8 and the seven bytes total 0 mod 256.
    AppendByte(frame, 0x100 - SumOf(frame, 0, 5));
    return frame;
}

void RegisterFf07Frame(ProtocolRegistry& registry) {
    for (const Ff07Member& m : kMembers) {
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return Ff07Command(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::Ff07Frame,
                     {command, [&m, command](SwitchCall& call) {
                          // A rejected input or address ends the live switch before any output is
                          // tried.
                          if (!Ff07HeadOf(m, call.Context(), call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
