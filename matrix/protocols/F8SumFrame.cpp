/*
 * Builds the F8-started, sum-checked switch frames of the table's members in two stages and
 * registers them. F8SumHeadOf checks the input and address once per call and fixes the bytes that
 * do not depend on the output. F8SumFrame then adds one output and the check, returning empty when
 * that output cannot be carried. F8SumCommand chains the two for one output and puts the pre-frame
 * and its 100 ms pause first for the NinePre form. Each registered command captures its own table
 * row.
 */
#include "matrix/protocols/F8SumFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

const F8SumMember kMembers[] = {
    {core::MatrixVGA, 73, F8Form::Rea},       // REA
    {core::MatrixAV, 83, F8Form::Rea},        // REA
    {core::MatrixAV, 8, F8Form::NinePre},     // ADT
    {core::MatrixAV, 107, F8Form::NinePre},   // XTA002
    {core::MatrixAV, 12, F8Form::Nine},       // YM001
    {core::MatrixAV, 30, F8Form::Nine},       // LWAD
    {core::MatrixAV, 109, F8Form::LowFirst},  // LWAD2
};

// The largest input of the "REA" form: (input - 1) / 32 fits one byte.
constexpr int kReaMaxInput = 256 * 32;

// Shared by the 9-byte forms and the pre-frame: kind 81 switches and kind 80 marks the pre-frame.
// Input 4, output 3 as a switch give F8 04 00 81 03 00 00 88 FF.
QByteArray NineByteFrame(int input, uint8_t kind, int output) {
    QByteArray frame;
    AppendByte(frame, 0xF8);
    AppendByte(frame, input);
    AppendByte(frame, 0x00);
    AppendByte(frame, kind);
    AppendByte(frame, output);
    AppendByte(frame, 0x00);
    AppendByte(frame, 0x00);
    AppendByte(frame, SumOf(frame, 1, 6));
    AppendByte(frame, 0xFF);
    return frame;
}

Transcript F8SumCommand(const F8SumMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<F8SumHead> head = F8SumHeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = F8SumFrame(*head, output);
    if (frame.isEmpty()) return steps;
    // The pre-frame is built only after the main frame has shown that the output fits, so it is
    // never empty.
    if (m.form == F8Form::NinePre) {
        steps.Send(ctx.link, F8PreFrame(output));
        steps.Sleep(kF8PreFramePauseMs);
    }
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

const F8SumMember* FindF8SumMember(int type, int code) {
    for (const F8SumMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<F8SumHead> F8SumHeadOf(const F8SumMember& member, const CommandContext& ctx, int input) {
    F8SumHead head;
    head.form = member.form;
    head.input = input;
    switch (member.form) {
    case F8Form::Rea:
        // The frame carries address - 1, so the address range is 1..256. Capping the input at 8192
        // keeps (input - 1) / 32 within a byte.
        if (input < 1 || input > kReaMaxInput || !FitsByte(ctx.address - 1)) return std::nullopt;
        head.address = uint8_t(ctx.address - 1);
        break;
    case F8Form::Nine:
    case F8Form::NinePre:
        // The 9-byte frames carry no address, so ctx.address is left unchecked.
        if (!FitsByte(input)) return std::nullopt;
        break;
    case F8Form::LowFirst:
        if (!FitsWord(input) || !FitsByte(ctx.address)) return std::nullopt;
        head.address = uint8_t(ctx.address);
        break;
    }
    return head;
}

QByteArray F8SumFrame(const F8SumHead& head, int output) {
    QByteArray frame;
    switch (head.form) {
    case F8Form::Rea:
        if (!FitsByte(output - 1)) return {};
        AppendByte(frame, 0xF8);
        AppendByte(frame, 0x01);
        // Input 100, output 3 and address 2 give 99/32 = 3 and 99%32 = 3, so F8 01 03 03 02 01.
        // Their sum is 258, and 258 AND 7F gives check 02.
        AppendByte(frame, (head.input - 1) / 32);
        AppendByte(frame, (head.input - 1) % 32);
        AppendByte(frame, output - 1);
        AppendByte(frame, head.address);
        AppendByte(frame, SumOf(frame, 0, 5) & 0x7F);
        return frame;
    case F8Form::Nine:
    case F8Form::NinePre:
        if (!FitsByte(output)) return {};
        return NineByteFrame(head.input, 0x81, output);
    case F8Form::LowFirst:
        if (!FitsByte(output)) return {};
        AppendByte(frame, 0xF8);
        AppendByte(frame, head.input);
        AppendByte(frame, head.input >> 8);
        AppendByte(frame, 0x81);
        AppendByte(frame, output);
        AppendByte(frame, 0x00);
        AppendByte(frame, head.address);
        AppendByte(frame, SumOf(frame, 1, 6));
        return frame;
    }
    // Reached only for a form value outside the enumerators.
    return {};
}

QByteArray F8PreFrame(int output) {
    if (!FitsByte(output)) return {};
    return NineByteFrame(0x00, 0x80, output);
}

void RegisterF8SumFrame(ProtocolRegistry& registry) {
    for (const F8SumMember& m : kMembers) {
        // The lambdas capture a reference to the table row, which has static storage, so the
        // reference stays valid for as long as the registry holds the lambdas.
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return F8SumCommand(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::F8SumFrame,
                     {command, [&m, command](SwitchCall& call) {
                          // An input or address that the head rejects ends the live switch before
                          // any output is tried.
                          if (!F8SumHeadOf(m, call.Context(), call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
