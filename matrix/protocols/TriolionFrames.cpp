/*
 * Builds TRIOLION binary switch frames and registers the protocol's one-output command and live
 * switch for the AV and VGA matrices. TriolionDeviceCode picks the device byte from the size-model
 * tables. TriolionFrame wraps (output-1, input-1) pairs between a header and a sum byte. The
 * one-output command sends a single pair and then the delay. The live walk collects one pair per
 * new output and flushes a frame when the batch reaches TriolionPairsPerFrame or the wall's last
 * cell is reached.
 */
#include "matrix/protocols/TriolionFrames.h"

#include <array>

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

// By AV_Type: 4X4, 8X4, 8X8, 16X8, 16X16, 24X8, 24X16, 24X24, 32X8, 32X16,
// 32X32, 64X24, 64X48, 64X64, 128X128.
constexpr std::array<uint8_t, 15> kAvCodes = {0x71, 0x44, 0x43, 0x33, 0x32, 0x90, 0x90, 0x90,
                                              0x92, 0x36, 0x37, 0x37, 0x37, 0x37, 0x37};
// By VGA_Type: 5X2, 4X4, 8X2F2, 8X4, 8X8, 16X4, 16X8, 16X16, 24X8, 24X16,
// 32X8, 32X16, 32X32, 64X24, 64X48, 64X64, 128X128; for source VGA and RGB.
constexpr std::array<uint8_t, 17> kVgaCodes = {0x50, 0x50, 0x49, 0x51, 0x52, 0x20, 0x62, 0x63, 0x73,
                                               0x73, 0x34, 0x73, 0x74, 0x74, 0x74, 0x74, 0x74};
constexpr std::array<uint8_t, 17> kRgbCodes = {0x47, 0x47, 0x45, 0x45, 0x40, 0xF6, 0xF6, 0x54, 0x61,
                                               0x61, 0x61, 0x61, 0x60, 0x60, 0x60, 0x60, 0x60};

// Numbers must fit one byte after subtracting one, so 1 becomes 0 and 256 becomes 255.
constexpr bool FitsMinusOne(int number) { return InRange(number, 1, 256); }

using Pair = std::pair<uint8_t, uint8_t>;

// The output comes first in the pair: input 3 with output 5 gives (4, 2).
Pair PairOf(int input, int output) { return {uint8_t(output - 1), uint8_t(input - 1)}; }

Transcript TriolionCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<uint8_t> code = TriolionDeviceCode(ctx.type, ctx.config.Type, ctx.source);
    // An unknown code or an out-of-range number returns an empty transcript, with neither a send
    // nor a sleep.
    if (!code || !FitsMinusOne(input) || !FitsMinusOne(output)) return steps;
    steps.Send(ctx.link, TriolionFrame(*code, {PairOf(input, output)}));
    steps.Sleep(ctx.delayMs);
    return steps;
}

void TriolionLive(SwitchCall& call) {
    const CommandContext& ctx = call.Context();
    const std::optional<uint8_t> code = TriolionDeviceCode(ctx.type, ctx.config.Type, ctx.source);
    const int input = call.Input();
    if (!code || !FitsMinusOne(input)) return;
    // AV gives 1, so every pair goes out in its own frame; VGA gives 4.
    const size_t limit = size_t(TriolionPairsPerFrame(ctx.type));
    std::vector<Pair> pairs;
    SwitchCall::WalkHooks hooks;
    hooks.recordMap = false;
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        // A screen whose output is out of range is not recorded, matching the newOutput hook,
        // which also skips it.
        if (FitsMinusOne(screen.output)) call.Out().Record(call.Row().type, screen.entry, call.MapValue());
    };
    hooks.newOutput = [&](int output) {
        if (FitsMinusOne(output)) pairs.push_back(PairOf(input, output));
    };
    hooks.afterCell = [&](const SwitchCall::Cell& cell) {
        // A flush happens only on a full batch or at the last cell. For example, on VGA with one
        // new output per cell and 6 outputs, 4 pairs go out as soon as the batch is full, and the
        // remaining 2 at the last cell.
        if (pairs.size() < limit && !cell.last) return;
        if (!pairs.empty()) call.Send(TriolionFrame(*code, pairs));
        pairs.clear();
        call.Delay();
    };
    call.Walk(hooks);
}

}  // namespace

std::optional<uint8_t> TriolionDeviceCode(int type, int sizeModel, int source) {
    if (type == core::MatrixAV) {
        if (!InRange(sizeModel, 0, int(kAvCodes.size()) - 1)) return std::nullopt;
        return kAvCodes[size_t(sizeModel)];
    }
    if (type == core::MatrixVGA) {
        if (!InRange(sizeModel, 0, int(kVgaCodes.size()) - 1)) return std::nullopt;
        if (source == core::SrcVGA) return kVgaCodes[size_t(sizeModel)];
        if (source == core::SrcRGB) return kRgbCodes[size_t(sizeModel)];
    }
    return std::nullopt;
}

int TriolionPairsPerFrame(int type) { return type == core::MatrixVGA ? 4 : 1; }

QByteArray TriolionFrame(uint8_t deviceCode, const std::vector<std::pair<uint8_t, uint8_t>>& pairs) {
    // The count byte is twice the pair count, so 4 pairs give 8 and a 13-byte frame once the sum
    // is appended.
    QByteArray frame = Bytes({0xEB, deviceCode, 0x02, int(2 * pairs.size())});
    for (const Pair& p : pairs) {
        frame.append(char(p.first));
        frame.append(char(p.second));
    }
    // The sum is computed before it is appended, so it does not include itself; the char cast
    // keeps the low 8 bits.
    frame.append(char(SumOf(frame, 1, frame.size() - 1)));
    return frame;
}

void RegisterTriolionFrames(ProtocolRegistry& registry) {
    // Both rows share the same command and live handlers; the matrix type chooses the table and
    // the batch size.
    registry.Add(core::MatrixAV, 11, Family::BinarySumFrame, {TriolionCommand, TriolionLive});
    registry.Add(core::MatrixVGA, 9, Family::BinarySumFrame, {TriolionCommand, TriolionLive});
}

}  // namespace matrix
