/*
 * Builds the FF ... AA switch frames, one per output, and registers them with a live emitter that
 * can add a pause. FfAaHeadOf fixes the address, the input and the op chosen by the call's switch
 * type. FfAaFrame appends the output and the AA end byte, with no check and no offset by one.
 * FfAaLive counts the sends on call.Out() across the whole switch to decide whether a row's extra
 * pause applies.
 */
#include "matrix/protocols/FfAaFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

namespace {

// Op bytes for switch types 0, 1 and 2, shared by several rows; under switch type 1 these rows
// send 05.
constexpr BySwitchType kZc{0x03, 0x05, 0x04};
constexpr int kLw002Pause = 3000;

const FfAaMember kMembers[] = {
    // type, code, op for switch type 0/1/2, pause after more than one frame
    {core::MatrixVGA, 3, kZc, 0},                   // ZC001
    {core::MatrixVGA, 6, kZc, 0},                   // XJ
    {core::MatrixVGA, 8, kZc, 0},                   // CREATEK2
    {core::MatrixVGA, 13, kZc, 0},                  // LW001
    {core::MatrixVGA, 59, kZc, 0},                  // QJ
    {core::MatrixVGA, 44, {0x04, 0x03, 0x02}, 0},   // CK
    {core::MatrixVGA, 45, {0x04, 0x03, 0x02}, 0},   // CK1
    {core::MatrixVGA, 20, {0x04, 0x04, 0x04}, kLw002Pause},  // LW002
    {core::MatrixVGA, 39, {0x03, 0x03, 0x03}, 0},   // ZC003
    {core::MatrixVGA, 31, {0x05, 0x05, 0x05}, 0},   // NIE
    {core::MatrixVGA, 65, {0x04, 0x04, 0x02}, 0},   // CKDZ2
    {core::MatrixVGA, 33, {0x09, 0x04, 0x02}, 0},   // CKDZ
    {core::MatrixAV, 4, kZc, 0},                    // ZC001
    {core::MatrixAV, 10, kZc, 0},                   // CREATEK2
    {core::MatrixAV, 15, kZc, 0},                   // LW001
    {core::MatrixAV, 45, {0x09, 0x03, 0x02}, 0},    // CKDZ
    {core::MatrixDVI, 33, kZc, 0},                  // ZC001
    {core::MatrixDVI, 4, {0x09, 0x09, 0x09}, 0},    // CKDZ
};

Transcript FfAaCommand(const FfAaMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<FfAaHead> head = FfAaHeadOf(m, ctx, input);
    if (!head) return steps;
    const QByteArray frame = FfAaFrame(*head, output);
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

void FfAaLive(const FfAaMember& m, SwitchCall& call) {
    if (!FfAaHeadOf(m, call.Context(), call.Input())) return;
    // Sends are counted as a difference, so frames already in the output before this switch cannot
    // trigger the pause. LW002 switching one input to outputs 2 and 3 sends two frames, each
    // followed by its delay, then sleeps 3000 ms; a single output gets no extra pause.
    const int sentBefore = call.Out().SendCount();
    PerOutputLive(call, [&m](const CommandContext& ctx, int input, int output) {
        return FfAaCommand(m, ctx, input, output);
    });
    if (m.pauseAfterSeveral > 0 && call.Out().SendCount() - sentBefore > 1) call.Sleep(m.pauseAfterSeveral);
}

}  // namespace

const FfAaMember* FindFfAaMember(int type, int code) {
    for (const FfAaMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<FfAaHead> FfAaHeadOf(const FfAaMember& member, const CommandContext& ctx, int input) {
    // Unlike the families that send input - 1, this one sends the input and the address unchanged.
    if (!FitsByte(ctx.address) || !FitsByte(input)) return std::nullopt;
    FfAaHead head;
    head.address = uint8_t(ctx.address);
    head.op = ForSwitchType(member.op, ctx.switchType);
    head.input = uint8_t(input);
    return head;
}

QByteArray FfAaFrame(const FfAaHead& head, int output) {
    if (!FitsByte(output)) return {};
    QByteArray frame;
    AppendByte(frame, 0xFF);
    AppendByte(frame, head.address);
    AppendByte(frame, head.op);
    AppendByte(frame, head.input);
    AppendByte(frame, output);
    AppendByte(frame, 0xAA);
    return frame;
}

void RegisterFfAaFrame(ProtocolRegistry& registry) {
    for (const FfAaMember& m : kMembers)
        registry.Add(m.type, m.code, Family::FfAaFrame,
                     {[&m](const CommandContext& ctx, int input, int output) {
                          return FfAaCommand(m, ctx, input, output);
                      },
                      [&m](SwitchCall& call) { FfAaLive(m, call); }});
}

}  // namespace matrix
