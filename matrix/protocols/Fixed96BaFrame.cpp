/*
 * Builds the 8-byte frames that start with 96 or BA and registers them. Once per call,
 * Fixed96BaHeadOf resolves the start byte, the address, the mode chosen by switch type and input -
 * 1. The address is the stored ID for rows flagged storedAddress, otherwise the call's.
 * Fixed96BaFrame adds output - 1 and the check byte. Each command sends one frame and the call's
 * delay, and the live emitter skips the whole switch when the head is rejected.
 */
#include "matrix/protocols/Fixed96BaFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

namespace {

// The mode depends on switch type: for example, PROV on DVI sends AF, A5 or A6 for switch types 0,
// 1 and 2.
const Fixed96BaMember kMembers[] = {
    // type, code, start, stored address, mode for switch type 0/1/2, sum check
    {core::MatrixAV, 40, 0x96, false, {0xA1, 0xA1, 0xA1}, false},   // MVIIBR
    {core::MatrixVGA, 30, 0x96, true, {0xA1, 0xA1, 0xA1}, false},   // MVIIBR
    {core::MatrixDVI, 6, 0x96, true, {0xA0, 0xA0, 0xA1}, false},    // MVIIBR
    {core::MatrixYUV, 2, 0x96, true, {0xA1, 0xA1, 0xA1}, false},    // MVIIBR
    {core::MatrixAV, 61, 0xBA, false, {0xA4, 0xA1, 0xA2}, true},    // PROV
    {core::MatrixVGA, 47, 0xBA, false, {0xA0, 0xA0, 0xA3}, true},   // PROV
    {core::MatrixDVI, 9, 0xBA, false, {0xAF, 0xA5, 0xA6}, true},    // PROV
};

Transcript Fixed96BaCommand(const Fixed96BaMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<Fixed96BaHead> head = Fixed96BaHeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = Fixed96BaFrame(*head, output);
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

const Fixed96BaMember* FindFixed96BaMember(int type, int code) {
    for (const Fixed96BaMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<Fixed96BaHead> Fixed96BaHeadOf(const Fixed96BaMember& member, const CommandContext& ctx, int input) {
    // The stored ID comes from ctx.config, so rows flagged storedAddress ignore the call's address
    // entirely, including in the range check.
    const int address = member.storedAddress ? ctx.config.ID : ctx.address;
    if (!FitsByte(address) || !FitsByte(input - 1)) return std::nullopt;
    Fixed96BaHead head;
    head.start = member.start;
    head.address = uint8_t(address);
    head.mode = ForSwitchType(member.mode, ctx.switchType);
    head.input = uint8_t(input - 1);
    head.sumCheck = member.sumCheck;
    return head;
}

QByteArray Fixed96BaFrame(const Fixed96BaHead& head, int output) {
    if (!FitsByte(output - 1)) return {};
    QByteArray frame;
    AppendByte(frame, head.start);
    AppendByte(frame, head.address);
    AppendByte(frame, 0x01);
    AppendByte(frame, 0x04);
    AppendByte(frame, head.mode);
    // The output comes before the input. PROV on AV with address 1, switch type 0, input 2 and
    // output 3 gives BA 01 01 04 A4 02 01, whose sum 359 is 67 mod 256.
    AppendByte(frame, output - 1);
    AppendByte(frame, head.input);
    AppendByte(frame, head.sumCheck ? SumOf(frame, 0, 6) : 0x00);
    return frame;
}

void RegisterFixed96BaFrame(ProtocolRegistry& registry) {
    for (const Fixed96BaMember& m : kMembers) {
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return Fixed96BaCommand(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::Fixed96BaFrame,
                     {command, [&m, command](SwitchCall& call) {
                          // A rejected input or address returns before PerOutputLive, so no output
                          // gets a frame.
                          if (!Fixed96BaHeadOf(m, call.Context(), call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
