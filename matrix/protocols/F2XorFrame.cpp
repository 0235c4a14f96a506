/*
 * Builds the eight-byte F2 frames with an xor check for twelve matrix members and registers each
 * of them. F2XorHeadOf fixes the input, kind and address for a call, F2XorFrame adds one output
 * and the check byte, and F2XorCommand sends the frame once, or twice with a pause for members
 * marked twice. The live switch builds the head once, so an input or address that does not fit
 * sends nothing at all.
 */
#include "matrix/protocols/F2XorFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

const F2XorMember kMembers[] = {
    // type, code, ZHIMIN form, twice
    {core::MatrixVGA, 14, true, false},   // ZHIMIN
    {core::MatrixAV, 17, true, false},    // ZHIMIN
    {core::MatrixVGA, 27, false, false},  // SISO
    {core::MatrixVGA, 37, false, false},  // HOKUTO
    {core::MatrixVGA, 53, false, false},  // SISO2
    {core::MatrixVGA, 66, false, false},  // ACV
    {core::MatrixVGA, 68, false, false},  // HOKUTO2
    {core::MatrixVGA, 80, false, false},  // ZX02
    {core::MatrixDVI, 36, false, false},  // SISO
    {core::MatrixAV, 22, false, true},    // SISO
    {core::MatrixAV, 36, false, true},    // HOKUTO2
    {core::MatrixAV, 84, false, true},    // ACV
};

Transcript F2XorCommand(const F2XorMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<F2XorHead> head = F2XorHeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = F2XorFrame(*head, output);
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    // A repeated frame is separated by kF2RepeatPauseMs, and the matrix delay follows only the
    // last send.
    if (m.twice) {
        steps.Sleep(kF2RepeatPauseMs);
        steps.Send(ctx.link, frame);
    }
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

const F2XorMember* FindF2XorMember(int type, int code) {
    for (const F2XorMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<F2XorHead> F2XorHeadOf(const F2XorMember& member, const CommandContext& ctx, int input) {
    if (!FitsWord(input)) return std::nullopt;
    F2XorHead head;
    head.input = input;
    // The ZHIMIN form always sends kind 2A and address 00, so ctx.address is never checked for it.
    // The other members need an address that fits a byte.
    if (member.zhimin) {
        head.kind = 0x2A;
        head.address = 0x00;
    } else {
        if (!FitsByte(ctx.address)) return std::nullopt;
        head.kind = 0x22;
        head.address = uint8_t(ctx.address);
    }
    return head;
}

QByteArray F2XorFrame(const F2XorHead& head, int output) {
    if (!FitsByte(output)) return {};
    QByteArray frame;
    AppendByte(frame, 0xF2);
    // The input takes two bytes, input >> 8 first; for 300 that first byte is 01.
    AppendByte(frame, head.input >> 8);
    AppendByte(frame, head.input);
    AppendByte(frame, head.kind);
    AppendByte(frame, output);
    AppendByte(frame, head.address);
    AppendByte(frame, 0x00);
    // The check byte is XorOf over offsets 1 to 6, leaving out the leading F2.
    AppendByte(frame, XorOf(frame, 1, 6));
    return frame;
}

void RegisterF2XorFrame(ProtocolRegistry& registry) {
    for (const F2XorMember& m : kMembers) {
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return F2XorCommand(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::F2XorFrame,
                     {command, [&m, command](SwitchCall& call) {
                          if (!F2XorHeadOf(m, call.Context(), call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
