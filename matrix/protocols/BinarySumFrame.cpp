/*
 * Builds binary switch frames that carry a checksum. Most use WithSum, which writes the 8-bit sum
 * of a byte range into the last byte. The table rows either wrap one builder in OneFrame or use
 * their own command: LANMA2-style rows send two frames, and SHATIAN sends its frame three times,
 * byte by byte. All table rows reach the live path through PerOutputLive. TRIOLION is registered
 * separately. Its device code comes from the stored size model and the source, and its live path
 * walks the wall itself, gathering output pairs into frames, up to four per frame on VGA.
 */
#include "matrix/protocols/BinarySumFrame.h"

#include <array>

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using Frame = std::optional<QByteArray>;
using FrameBuilder = Frame (*)(const CommandContext& ctx, int input, int output);
using Command = Transcript (*)(const CommandContext& ctx, int input, int output);

// This pause follows the first two SHATIAN rounds; the matrix delay follows only the third.
constexpr int kShatianPauseMs = 150;

// A number counted from 0 in one byte: 1..256.
constexpr bool FitsMinusOne(int number) { return InRange(number, 1, 256); }

// The frame with its last byte set to the 8-bit sum of bytes from..to.
QByteArray WithSum(QByteArray frame, int from, int to) {
    // The last byte is overwritten, so each builder reserves a trailing 0 for it.
    frame[frame.size() - 1] = char(SumOf(frame, from, to));
    return frame;
}

Frame Lanma(const CommandContext&, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
    // Input 2 and output 3 give BB 01 03 02 00 00 00 with sum BB + 01 + 03 + 02 = C1 as the last
    // byte.
    return WithSum(Bytes({0xBB, 0x01, output, input, 0, 0, 0, 0}), 0, 6);
}

Frame Lanma3(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return WithSum(Bytes({0xBB, 0x01, output - 1, input - 1, 0, 0, 0, 0}), 0, 6);
}

Frame Lanma4(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    // This frame differs from Lanma3 only by the 01 at index 6. That byte lies inside the summed
    // range, so the checksum is one higher.
    return WithSum(Bytes({0xBB, 0x01, output - 1, input - 1, 0, 0, 0x01, 0}), 0, 6);
}

Frame Shatian(const CommandContext& ctx, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output) || !FitsByte(ctx.address)) return std::nullopt;
    // Index 6 carries input / 16, so input 40 puts 02 there. The sum covers bytes 0..7, which
    // includes the 0D.
    return WithSum(Bytes({0x00, ctx.address, 0x05, 0x01, output, input, input / 16, 0x0D, 0}), 0, 7);
}

// LANMA2 group: selector 01 for the output frame, 02 for the input frame.
Frame LanmaTwo(int selector, int number) {
    if (!InRange(number, 1, 0x10000)) return std::nullopt;
    const int n = number - 1;
    // Number 300 gives n = 299 = 012B, sent low byte first as 2B 01.
    return WithSum(Bytes({0xBB, 0x02, selector, n & 0xFF, n >> 8, 0, 0, 0}), 0, 6);
}

// VINET and AV SMTH3: FC 01 g p out-1 last, with g p the input counted from 0 in groups of 32.
Frame GroupFrame(int input, int output, int last, bool sevenBit) {
    if (!InRange(input, 1, 256 * 32) || !FitsMinusOne(output) || !FitsByte(last)) return std::nullopt;
    // Input 40 gives g = 39 / 32 = 01 and p = 39 % 32 = 07. The sum covers bytes 0..5, so it
    // includes `last`. For VINET, sevenBit clears the top bit of the checksum.
    QByteArray frame = WithSum(Bytes({0xFC, 0x01, (input - 1) / 32, (input - 1) % 32, output - 1, last, 0}), 0, 5);
    if (sevenBit) frame[6] = char(ByteAt(frame, 6) & 0x7F);
    return frame;
}

Frame Vinet(const CommandContext&, int input, int output) { return GroupFrame(input, output, 0x01, true); }

Frame Smth3(const CommandContext& ctx, int input, int output) { return GroupFrame(input, output, ctx.address, false); }

Frame V1064(const CommandContext&, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
    const int a = input / 16, b = input % 16, c = output / 16, d = output % 16;
    // The first part of the check adds C9, a and b and keeps one byte; c and d are then added
    // without wrapping, and the result is split into two nibbles. Input 18 and output 5 give a =
    // 1, b = 2, c = 0, d = 5, so s = CC + 5 = D1, sent as 0D 01.
    const int s = ((0xC8 + 0x01 + a + b) & 0xFF) + c + d;
    return Bytes({0xC8, 0x01, a, b, c, d, s / 16, s % 16});
}

Frame Sito(const CommandContext&, int input, int output) {
    // 512 would go out as 00 01, the frame of input 256.
    if (!InRange(input, 1, 768) || input == 512 || !FitsByte(output)) return std::nullopt;
    // Input 300 goes out as 2C with h = 01, and input 600 as 58 with h = 02. The checksum at index
    // 7 sums bytes 1..6 and leaves out the FF head.
    const int h = input <= 255 ? 0 : input <= 511 ? 1 : 2;
    return WithSum(Bytes({0xFF, input & 0xFF, h, 0x81, output, 0, 0, 0}), 1, 6);
}

Frame HykWith(const CommandContext& ctx, int op, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output) || !FitsByte(ctx.address)) return std::nullopt;
    // The sum covers only bytes 4 and 5, that is output - 1 and input - 1.
    return WithSum(Bytes({0x55, 0x05, ctx.address, op, output - 1, input - 1, 0}), 4, 5);
}

Frame HykAv(const CommandContext& ctx, int input, int output) {
    static const int kOp[] = {0xAF, 0xA1, 0xA0};
    // The AV member picks its op by switch type, while the VGA member always sends A1.
    return HykWith(ctx, kOp[ctx.switchType], input, output);
}

Frame HykVga(const CommandContext& ctx, int input, int output) { return HykWith(ctx, 0xA1, input, output); }

Frame Bv6416(const CommandContext&, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
    return WithSum(Bytes({0xEA, 0x01, 0x00, input, output, 0}), 0, 4);
}

Frame Smth6(const CommandContext& ctx, int input, int output) {
    if (!InRange(input, 0, 511) || !FitsByte(output) || !InRange(ctx.address, 0, 0x0F)) return std::nullopt;
    // The input is split into 7-bit parts: 300 = 2 * 128 + 44 goes out as 02 2C. The address is
    // limited to 0..0F.
    return WithSum(Bytes({0xFF, ctx.address, 0x11, input / 128, input & 0x7F, output, 0x55, 0}), 1, 6);
}

Frame SmthLanma(int head, int input, int output) {
    if (!InRange(input, 1, 256) || !FitsByte(output)) return std::nullopt;
    // Input 256 passes the range check but goes out as 00 through the & FF, with index 2 fixed at
    // 00.
    return WithSum(Bytes({head, input & 0xFF, 0x00, 0x81, output, 0, 0, 0}), 1, 6);
}

Frame Smth7(const CommandContext&, int input, int output) { return SmthLanma(0xFF, input, output); }

Frame Lanma5(const CommandContext&, int input, int output) { return SmthLanma(0xA5, input, output); }

Frame Fst(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    QByteArray frame = Bytes({0xBB, output - 1, input - 1, 0, 0x99});
    // The FST check is the sum of the first three bytes kept to 7 bits. Output 1 and input 1 give
    // BB 00 00, so the check is 3B.
    frame[3] = char(SumOf(frame, 0, 2) & 0x7F);
    return frame;
}

Frame A5With(const CommandContext& ctx, int first, int second) {
    static const int kOp[] = {0x01, 0x02, 0x03};
    if (!FitsByte(first) || !FitsByte(second) || !FitsByte(ctx.address)) return std::nullopt;
    return WithSum(Bytes({0xA5, 0x00, ctx.address, 0x01, first, second, kOp[ctx.switchType], 0}), 0, 6);
}

Frame A5(const CommandContext& ctx, int input, int output) { return A5With(ctx, input, output); }

// A5_01 uses the same frame as A5 with the input and output positions swapped.
Frame A5Out(const CommandContext& ctx, int input, int output) { return A5With(ctx, output, input); }

Frame Vastor(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !InRange(output, 1, 8)) return std::nullopt;
    // The output is sent as a single bit, so output 3 gives 04 and only outputs 1..8 fit. The
    // check at index 6 sums every other byte of the frame.
    QByteArray frame = Bytes({0x7B, 0x7B, 0x01, 0x02, input - 1, 1 << (output - 1), 0, 0x7D, 0x7D});
    frame[6] = char((SumOf(frame, 0, 5) + SumOf(frame, 7, 8)) & 0xFF);
    return frame;
}

template <FrameBuilder Build>
Transcript OneFrame(const CommandContext& ctx, int input, int output) {
    return CommandSteps(ctx, Build(ctx, input, output), false);
}

// Both frames are formed before sending. The output frame goes first, and each frame is followed
// by the delay.
Transcript LanmaTwoCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const Frame out = LanmaTwo(0x01, output);
    const Frame in = LanmaTwo(0x02, input);
    if (!out || !in) return steps;
    steps.Send(ctx.link, *out);
    steps.Sleep(ctx.delayMs);
    steps.Send(ctx.link, *in);
    steps.Sleep(ctx.delayMs);
    return steps;
}

Transcript ShatianCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const Frame frame = Shatian(ctx, input, output);
    if (!frame) return steps;
    // The same frame is sent three times, each time byte by byte.
    for (int round = 0; round < 3; ++round) {
        steps.SendEachByte(ctx.link, *frame, false);
        steps.Sleep(round < 2 ? kShatianPauseMs : ctx.delayMs);
    }
    return steps;
}

struct SumMember {
    core::MatrixSignalType type;
    int code;
    Command command;
};
const SumMember kMembers[] = {
    {core::MatrixAV, 6, OneFrame<Lanma>},           // LANMA
    {core::MatrixAV, 7, OneFrame<Lanma>},           // XJ
    {core::MatrixAV, 98, OneFrame<Lanma4>},         // LANMA4
    {core::MatrixAV, 39, OneFrame<Lanma3>},         // LANMA3
    {core::MatrixVGA, 103, OneFrame<Lanma3>},       // LANMA3
    {core::MatrixAV, 19, ShatianCommand},           // SHATIAN
    {core::MatrixAV, 20, LanmaTwoCommand},          // LANMA2
    {core::MatrixAV, 73, LanmaTwoCommand},          // HXD1
    {core::MatrixAV, 76, LanmaTwoCommand},          // QJ
    {core::MatrixAV, 108, LanmaTwoCommand},         // HaoCheng
    {core::MatrixAV, 24, OneFrame<Vinet>},          // VINET
    {core::MatrixAV, 65, OneFrame<Smth3>},          // SMTH3
    {core::MatrixAV, 43, OneFrame<V1064>},          // V1064
    {core::MatrixAV, 56, OneFrame<Sito>},           // SITO
    {core::MatrixVGA, 94, OneFrame<Sito>},          // SITO
    {core::MatrixAV, 70, OneFrame<HykAv>},          // HYK
    {core::MatrixVGA, 51, OneFrame<HykVga>},        // HYK
    {core::MatrixAV, 81, OneFrame<Bv6416>},         // BV6416
    {core::MatrixAV, 82, OneFrame<Smth6>},          // SMTH6
    {core::MatrixAV, 89, OneFrame<Smth7>},          // SMTH7
    {core::MatrixAV, 99, OneFrame<Lanma5>},         // LANMA5
    {core::MatrixVGA, 29, OneFrame<Fst>},           // FST
    {core::MatrixVGA, 76, OneFrame<A5>},            // A5
    {core::MatrixVGA, 78, OneFrame<A5Out>},         // A5_01
    {core::MatrixDVI, 52, OneFrame<Vastor>},        // Vastor
};

// TRIOLION's device codes. By AV_Type: 4X4, 8X4, 8X8, 16X8, 16X16, 24X8,
// 24X16, 24X24, 32X8, 32X16, 32X32, 64X24, 64X48, 64X64, 128X128.
constexpr std::array<uint8_t, 15> kAvCodes = {0x71, 0x44, 0x43, 0x33, 0x32, 0x90, 0x90, 0x90,
                                              0x92, 0x36, 0x37, 0x37, 0x37, 0x37, 0x37};
// By VGA_Type: 5X2, 4X4, 8X2F2, 8X4, 8X8, 16X4, 16X8, 16X16, 24X8, 24X16,
// 32X8, 32X16, 32X32, 64X24, 64X48, 64X64, 128X128; for source VGA and RGB.
constexpr std::array<uint8_t, 17> kVgaCodes = {0x50, 0x50, 0x49, 0x51, 0x52, 0x20, 0x62, 0x63, 0x73,
                                               0x73, 0x34, 0x73, 0x74, 0x74, 0x74, 0x74, 0x74};
// This table is indexed by the same VGA_Type position as kVgaCodes and is chosen when the source
// is RGB.
constexpr std::array<uint8_t, 17> kRgbCodes = {0x47, 0x47, 0x45, 0x45, 0x40, 0xF6, 0xF6, 0x54, 0x61,
                                               0x61, 0x61, 0x61, 0x60, 0x60, 0x60, 0x60, 0x60};

using Pair = std::pair<uint8_t, uint8_t>;

// The pair puts output - 1 before input - 1. Every caller checks FitsMinusOne first, so both casts
// keep the value.
Pair PairOf(int input, int output) { return {uint8_t(output - 1), uint8_t(input - 1)}; }

Transcript TriolionCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<uint8_t> code = TriolionDeviceCode(ctx.type, ctx.config.Type, ctx.source);
    // A size model outside its table, or a VGA source that is neither VGA nor RGB, gives no code,
    // and nothing is sent.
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
    // The limit is 4 pairs per frame on VGA and 1 elsewhere.
    const size_t limit = size_t(TriolionPairsPerFrame(ctx.type));
    std::vector<Pair> pairs;
    SwitchCall::WalkHooks hooks;
    // The walk's own map recording is turned off. The screen hook records only the screens whose
    // output fits a counted-from-0 byte.
    hooks.recordMap = false;
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        if (FitsMinusOne(screen.output)) call.Out().Record(call.Row().type, screen.entry, call.MapValue());
    };
    hooks.newOutput = [&](int output) {
        if (FitsMinusOne(output)) pairs.push_back(PairOf(input, output));
    };
    hooks.afterCell = [&](const SwitchCall::Cell& cell) {
        // A frame goes out once the pairs reach the limit, or at the last cell. The delay follows
        // every such point, even a last cell that holds no pairs.
        if (pairs.size() < limit && !cell.last) return;
        if (!pairs.empty()) call.Send(TriolionFrame(*code, pairs));
        pairs.clear();
        call.Delay();
    };
    call.Walk(hooks);
}

}  // namespace

// sizeModel is the stored configuration's Type, used as an index into the code tables.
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
    // The fourth byte is the payload length, two per pair. One pair with output 3 and input 2
    // gives EB code 02 02 02 01, then a sum over every byte after EB.
    QByteArray frame = Bytes({0xEB, deviceCode, 0x02, int(2 * pairs.size())});
    for (const Pair& p : pairs) {
        frame.append(char(p.first));
        frame.append(char(p.second));
    }
    frame.append(char(SumOf(frame, 1, frame.size() - 1)));
    return frame;
}

void RegisterBinarySumFrame(ProtocolRegistry& registry) {
    for (const SumMember& m : kMembers) {
        const Command command = m.command;
        registry.Add(m.type, m.code, Family::BinarySumFrame,
                     {command, [command](SwitchCall& call) { PerOutputLive(call, command); }});
    }
    // The TRIOLION members are added outside the table because they need their own batching live
    // handler.
    registry.Add(core::MatrixAV, 11, Family::BinarySumFrame, {TriolionCommand, TriolionLive});
    registry.Add(core::MatrixVGA, 9, Family::BinarySumFrame, {TriolionCommand, TriolionLive});
}

}  // namespace matrix
