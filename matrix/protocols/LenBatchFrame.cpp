#include "matrix/protocols/LenBatchFrame.h"

#include <algorithm>

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

namespace {

constexpr uint8_t k96 = 0x96;
constexpr uint8_t kBA = 0xBA;
// Most members use the largest batch whose LEN still fits one byte: 126 pairs give 2 x 126 + 2 =
// 254.
constexpr int kOne = kLenBatchMaxPairs;
constexpr int k20 = kOstrelFramePairs;

// Each row is matched by matrix type and code in FindLenBatchMember. Registration captures
// pointers to these rows, which the static storage keeps valid for the whole program.
const LenBatchMember kMembers[] = {
    // type, code, start, mode for switch type 0/1/2, input itself, check, outputs per frame
    {core::MatrixVGA, 57, k96, {0xA3, 0xA0, 0xA2}, false, LenBatchCheck::Sum, kOne},      // Mirel
    {core::MatrixVGA, 95, k96, {0xA3, 0xA0, 0xA2}, false, LenBatchCheck::Sum, kOne},      // P-VGA
    {core::MatrixVGA, 96, k96, {0xA3, 0xA0, 0xA2}, false, LenBatchCheck::Sum, kOne},      // P-RGB
    {core::MatrixVGA, 2, k96, {0xA3, 0xA0, 0xA2}, false, LenBatchCheck::Sum, kOne},       // Wembra
    {core::MatrixVGA, 58, kBA, {0xA3, 0xA0, 0xA2}, false, LenBatchCheck::Sum, kOne},      // XZ001
    {core::MatrixVGA, 81, k96, {0xA0, 0xA0, 0xA2}, false, LenBatchCheck::Zero, kOne},     // RL-B
    {core::MatrixVGA, 42, k96, {0xA0, 0xA0, 0xA0}, false, LenBatchCheck::SumNo96, k20},   // Ostrel
    {core::MatrixVGA, 18, k96, {0xA0, 0xA0, 0xA0}, true, LenBatchCheck::SumNo96, kOne},   // Norvik
    {core::MatrixVGA, 7, k96, {0xA0, 0xA0, 0xA0}, false, LenBatchCheck::Zero, kOne},      // AITE
    {core::MatrixAV, 74, k96, {0xA4, 0xA1, 0xA2}, false, LenBatchCheck::SumNo96, kOne},   // Mirel
    {core::MatrixAV, 2, k96, {0xA4, 0xA1, 0xA2}, false, LenBatchCheck::SumNo96, kOne},    // Wembra
    {core::MatrixAV, 75, kBA, {0xA4, 0xA1, 0xA2}, false, LenBatchCheck::SumNo96, kOne},   // XZ001
    {core::MatrixAV, 96, k96, {0xA0, 0xA1, 0xA2}, false, LenBatchCheck::Zero, kOne},      // RL-B
    {core::MatrixAV, 55, k96, {0xA0, 0xA0, 0xA0}, false, LenBatchCheck::SumNo96, k20},    // Ostrel
    {core::MatrixAV, 25, k96, {0xA4, 0xA4, 0xA4}, true, LenBatchCheck::SumNo96, kOne},    // Norvik
    {core::MatrixDVI, 2, k96, {0xA5, 0xA0, 0xA1}, false, LenBatchCheck::SumNo96, kOne},   // Wembra
    {core::MatrixDVI, 26, k96, {0xA2, 0xA0, 0xA1}, false, LenBatchCheck::Zero, kOne},     // Tolvar
};

Transcript LenBatchCommand(const LenBatchMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<LenBatchHead> head = LenBatchHeadOf(m, ctx);
    const std::optional<uint8_t> in = LenBatchInputByte(m, input);
    const std::optional<uint8_t> out = LenBatchOutputByte(output);
    // Any field that does not fit drops the command; no frame is built with a truncated number.
    if (!head || !in || !out) return steps;
    steps.Send(ctx.link, LenBatchFrame(*head, {{*out, *in}}));
    steps.Sleep(ctx.delayMs);
    return steps;
}

void LenBatchLive(const LenBatchMember& m, SwitchCall& call) {
    const std::optional<LenBatchHead> head = LenBatchHeadOf(m, call.Context());
    const std::optional<uint8_t> in = LenBatchInputByte(m, call.Input());
    // An address or input that does not fit ends the call before the walk, so no screen records an
    // input.
    if (!head || !in) return;
    std::vector<LenBatchPair> pairs;
    WalkCarriedOutputs(
        call, [](int output) { return LenBatchOutputByte(output).has_value(); },
        [&](int output) { pairs.push_back({*LenBatchOutputByte(output), *in}); });
    if (pairs.empty()) {
        // The one-frame members still wait once; "Ostrel" does nothing.
        if (m.framePairs == kLenBatchMaxPairs) call.Delay();
        return;
    }
    // Pairs are cut into frames of framePairs each, and each frame has its own LEN and check.
    // Example: 130 pairs at 126 per frame give frames of 126 and 4 pairs; 45 pairs at 20 give 20,
    // 20 and 5.
    for (size_t first = 0; first < pairs.size(); first += size_t(m.framePairs)) {
        const size_t last = std::min(pairs.size(), first + size_t(m.framePairs));
        call.Send(LenBatchFrame(*head, std::vector<LenBatchPair>(pairs.begin() + first, pairs.begin() + last)));
        call.Delay();
    }
}

}  // namespace

const LenBatchMember* FindLenBatchMember(int type, int code) {
    for (const LenBatchMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

std::optional<LenBatchHead> LenBatchHeadOf(const LenBatchMember& member, const CommandContext& ctx) {
    if (!FitsByte(ctx.address)) return std::nullopt;
    LenBatchHead head;
    head.start = member.start;
    head.address = uint8_t(ctx.address);
    // ForSwitchType falls back to the middle entry for a switch type outside 0..2.
    head.mode = ForSwitchType(member.mode, ctx.switchType);
    head.check = member.check;
    return head;
}

std::optional<uint8_t> LenBatchInputByte(const LenBatchMember& member, int input) {
    // Without inputItself, input 0 gives -1 and is refused, so inputs start at 1.
    const int value = member.inputItself ? input : input - 1;
    if (!FitsByte(value)) return std::nullopt;
    return uint8_t(value);
}

std::optional<uint8_t> LenBatchOutputByte(int output) {
    // Outputs 1..256 map to bytes 0..255; anything else has no byte.
    if (!FitsByte(output - 1)) return std::nullopt;
    return uint8_t(output - 1);
}

QByteArray LenBatchFrame(const LenBatchHead& head, const std::vector<LenBatchPair>& pairs) {
    QByteArray frame;
    // Five head bytes, two per pair and one check byte.
    frame.reserve(int(pairs.size()) * 2 + 6);
    AppendByte(frame, head.start);
    AppendByte(frame, head.address);
    AppendByte(frame, 0x01);
    // LEN counts the mode, the pairs and the check, which is 2n + 2 for n pairs.
    AppendByte(frame, int(pairs.size()) * 2 + 2);
    AppendByte(frame, head.mode);
    for (const LenBatchPair& p : pairs) {
        AppendByte(frame, p.output);
        AppendByte(frame, p.input);
    }
    uint8_t check = 0;
    if (head.check != LenBatchCheck::Zero) {
        // The sum covers every byte so far, from the start byte to the last pair. Example: start
        // 96, address 01, 01, LEN 04, mode A0 and the pair (00, 01) add up to 317, so the check is
        // 317 mod 256 = 61, that is 3D.
        check = SumOf(frame, 0, int(frame.size()) - 1);
        if (head.check == LenBatchCheck::SumNo96 && check == 0x96) check = 0x6A;
    }
    AppendByte(frame, check);
    return frame;
}

void RegisterLenBatchFrame(ProtocolRegistry& registry) {
    for (const LenBatchMember& m : kMembers)
        registry.Add(m.type, m.code, Family::LenBatchFrame,
                     {[&m](const CommandContext& ctx, int input, int output) {
                          return LenBatchCommand(m, ctx, input, output);
                      },
                      [&m](SwitchCall& call) { LenBatchLive(m, call); }});
}

}  // namespace matrix
