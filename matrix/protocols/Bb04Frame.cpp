/*
 * Builds the seven-byte BB 04 switch frames. Each table row says whether the address comes from
 * the stored configuration, and gives one op byte per switch type. Bb04HeadOf gathers the address,
 * op and input once per call, and Bb04Frame adds each output. The live path checks the head before
 * walking the outputs, so an address or input that does not fit skips the whole walk.
 */
#include "matrix/protocols/Bb04Frame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

namespace {

// The op byte differs by member. For switch type 0, DVI 53 sends 02, the HVSM VGA and AV rows send
// 01, and MINGKONG VGA sends 02.
const Bb04Member kMembers[] = {
    // type, code, stored address, op for switch type 0/1/2
    {core::MatrixVGA, 16, false, {0x02, 0x02, 0x02}},  // MINGKONG
    {core::MatrixVGA, 85, false, {0x02, 0x02, 0x02}},  // HaoCheng
    {core::MatrixVGA, 41, false, {0x01, 0x02, 0x03}},  // HVSM
    {core::MatrixVGA, 55, false, {0x01, 0x02, 0x03}},  // HXD2
    {core::MatrixAV, 21, false, {0x01, 0x01, 0x01}},   // MINGKONG
    {core::MatrixAV, 54, false, {0x01, 0x02, 0x03}},   // HVSM
    {core::MatrixDVI, 53, true, {0x02, 0x03, 0x01}},   // HVSM
};

Transcript Bb04Command(const Bb04Member& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<Bb04Head> head = Bb04HeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = Bb04Frame(*head, output);
    // An output that FitsByte rejects gives an empty frame. Only that output is skipped, and no
    // delay is added for it.
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

const Bb04Member* FindBb04Member(int type, int code) {
    for (const Bb04Member& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<Bb04Head> Bb04HeadOf(const Bb04Member& member, const CommandContext& ctx, int input) {
    // Only the DVI row sets storedAddress, so its frames carry ctx.config.ID whatever address the
    // call passes.
    const int address = member.storedAddress ? ctx.config.ID : ctx.address;
    if (!FitsByte(address) || !FitsByte(input)) return std::nullopt;
    Bb04Head head;
    head.address = uint8_t(address);
    head.op = ForSwitchType(member.op, ctx.switchType);
    head.input = uint8_t(input);
    return head;
}

QByteArray Bb04Frame(const Bb04Head& head, int output) {
    if (!FitsByte(output)) return {};
    QByteArray frame;
    AppendByte(frame, 0xBB);
    AppendByte(frame, 0x04);
    AppendByte(frame, head.address);
    AppendByte(frame, head.op);
    AppendByte(frame, head.input);
    // With address 1, op 02, input 3 and output 5, the frame is BB 04 01 02 03 05 55.
    AppendByte(frame, output);
    AppendByte(frame, 0x55);
    return frame;
}

void RegisterBb04Frame(ProtocolRegistry& registry) {
    for (const Bb04Member& m : kMembers) {
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return Bb04Command(m, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::Bb04Frame,
                     {command, [&m, command](SwitchCall& call) {
                          // The head is built here only as a check. Each output's command builds
                          // it again inside Bb04Command.
                          if (!Bb04HeadOf(m, call.Context(), call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
