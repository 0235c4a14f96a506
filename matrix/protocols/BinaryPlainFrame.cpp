/*
 * Builds switch frames that carry no checksum, with one builder per protocol. Each builder checks
 * that every number fits its field and returns nullopt when one does not. OneFrame wraps a builder
 * into a transcript through CommandSteps. AB8TO4 and Panasonic build their own transcripts of two
 * sends each. Registration wraps every row's command in PerOutputLive, so the live path issues one
 * command per selected output.
 */
#include "matrix/protocols/BinaryPlainFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using Frame = std::optional<QByteArray>;
using FrameBuilder = Frame (*)(const CommandContext& ctx, int input, int output);
using Command = Transcript (*)(const CommandContext& ctx, int input, int output);

// A field counted from 0 accepts 1..256: input 1 goes out as 00 and input 256 as FF.
constexpr bool FitsMinusOne(int number) { return InRange(number, 1, 256); }

Frame LiguoAv(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0xEB, 0x32, 0x12, 0x02, output - 1, input - 1});
}

Frame LiguoVga(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0xEB, 0x1B, 0x02, 0x02, output - 1, input - 1});
}

Frame Tc8800(const CommandContext& ctx, int input, int output) {
    // The input spans two bytes, so any value up to 65535 passes. For example, input 300 is sent
    // as 01 2C.
    if (!InRange(input, 0, 0xFFFF) || !FitsByte(output) || !FitsByte(ctx.address)) return std::nullopt;
    return Bytes({0xFA, 0xFA, 0x0C, 0x81, 0xC0, 0x00, output, input >> 8, input & 0xFF, ctx.address, 0xFD, 0xFD});
}

Frame Pgvas(const CommandContext& ctx, int input, int output) {
    // Switch type 2 uses the address plus one as the op. Address 255 passes the address check, but
    // its op of 256 fails the op check, so nothing is sent.
    const int op = ctx.switchType == 0 ? 0x00 : ctx.switchType == 1 ? ctx.address : ctx.address + 1;
    if (!FitsByte(ctx.address) || !FitsByte(op) || !FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0xBB, op, input - 1, output - 1});
}

Frame Bb00(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0xBB, 0x00, input - 1, output - 1});
}

Frame Fe(const CommandContext&, int input, int output) {
    // Limiting the input to 0..8F keeps input + 70 inside one byte: input 8F gives FF.
    if (!InRange(input, 0, 0xFF - 0x70) || !FitsByte(output)) return std::nullopt;
    return Bytes({0xFE, input + 0x70, output, 0x80});
}

Frame Custom(const CommandContext& ctx, int input, int output) {
    if (!FitsByte(input) || !InRange(output, 1, 0xFF - 0x60) || !InRange(ctx.address, 0, 0xFF - 0x80))
        return std::nullopt;
    // Both branches start their second byte at 70. Output 1 gives FE 70, output 15 gives FE 7E and
    // output 16 gives FD 70. The address limit of 0..7F keeps address + 80 inside one byte.
    if (output <= 15) return Bytes({0xFE, output + 0x6F, input, ctx.address + 0x80});
    return Bytes({0xFD, output + 0x60, input, ctx.address + 0x80});
}

Frame Smth6(const CommandContext& ctx, int input, int output) {
    if (!FitsByte(input) || !FitsByte(output) || !FitsByte(ctx.address)) return std::nullopt;
    return Bytes({0x7E, ctx.address, input, output, 0x00, 0x0D});
}

Frame Yujin(const CommandContext& ctx, int input, int output) {
    static const int kOp[] = {0x01, 0x05, 0x06};
    if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
    // The switch type picks the op from kOp directly, 01, 05 or 06.
    return Bytes({0xFD, kOp[ctx.switchType], output, input, 0x55});
}

Frame Jkjs(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0x23, 0x41, 0x00, 0x03, 0x04, output - 1, input - 1, 0x56, 0xFF});
}

Frame Atyc(const CommandContext&, int input, int output) {
    if (!FitsMinusOne(input) || !FitsMinusOne(output)) return std::nullopt;
    return Bytes({0xFF, 0xAA, 0x05, input - 1, output - 1, 0x3C});
}

Frame Yd4x4(const CommandContext&, int input, int output) {
    if (!InRange(input, 1, 16) || !InRange(output, 1, 16)) return std::nullopt;
    // Input 2 and output 3 give x = 1 * 16 + 2 = 12. The 16 by 16 limit keeps x at FF or below.
    return Bytes({0x7E, 0x06, 0x3F, 0x01, 0xFF, 0x30, (input - 1) * 16 + (output - 1), 0x7F});
}

Frame A8Extron(const CommandContext& ctx, int input, int output) {
    static const int kOp[] = {0x02, 0x01, 0x02};
    if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
    return Bytes({0xC8, 0xA5, 0x00, kOp[ctx.switchType], input, output, 0x55, 0xAA});
}

// g and the eight slots of the group frames: the input in the output's slot.
std::optional<QByteArray> GroupSlots(int input, int output) {
    if (!FitsByte(input) || !InRange(output, 1, 8 * (0xFF - 0x80 + 1))) return std::nullopt;
    // Outputs 1..1024 give group bytes 80..FF. For example, output 10 gives group 81 with the
    // input in its second slot, index 2 of the array. The other slots stay 00.
    QByteArray group = Bytes({0x80 + (output - 1) / 8, 0, 0, 0, 0, 0, 0, 0, 0});
    group[1 + (output - 1) % 8] = char(input);
    return group;
}

Frame Createk4(const CommandContext& ctx, int input, int output) {
    static const int kAvOp[] = {0x03, 0x03, 0x02};
    static const int kVgaOp[] = {0x04, 0x04, 0x02};
    const std::optional<QByteArray> group = GroupSlots(input, output);
    if (!group || !FitsByte(ctx.address)) return std::nullopt;
    // Every type other than VGA takes the AV ops.
    const int op = ctx.type == core::MatrixVGA ? kVgaOp[ctx.switchType] : kAvOp[ctx.switchType];
    return Bytes({0xFE, 0xEF, 0x00, 0x00, 0x00, ctx.address, op}) + *group + Bytes({0xAB});
}

Frame Smth9(const CommandContext&, int input, int output) {
    const std::optional<QByteArray> group = GroupSlots(input, output);
    if (!group) return std::nullopt;
    return Bytes({0xF0, 0x0F, 0x03, 0x09, 0x00}) + *group;
}

// The decimal digit values of a number, most significant first, in at most
// `width` digits.
std::optional<QByteArray> DigitValues(int number, int width) {
    if (number < 0) return std::nullopt;
    // QByteArray::number gives decimal characters, and subtracting '0' turns them into digit
    // values. For example, 125 becomes 01 02 05.
    QByteArray digits = QByteArray::number(number);
    if (digits.size() > width) return std::nullopt;
    for (char& d : digits) d = char(d - '0');
    return digits;
}

template <FrameBuilder Build>
Transcript OneFrame(const CommandContext& ctx, int input, int output) {
    return CommandSteps(ctx, Build(ctx, input, output), false);
}

Transcript Ab8to4Command(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<QByteArray> out = DigitValues(output, 2);
    // The input is sent as input + 1, so input 99 becomes the three digits 01 00 00, and input 999
    // is refused because 1000 needs four.
    const std::optional<QByteArray> in = DigitValues(input + 1, 3);
    // Both frames are formed before either is sent, so a number that is too wide sends neither
    // frame and no delay.
    if (!out || !in) return steps;
    steps.Send(ctx.link, Bytes({0xFE}) + *out + Bytes({0x13, 0xFF}));
    steps.Send(ctx.link, Bytes({0xFE}) + *in + Bytes({0x11, 0xFF}));
    steps.Sleep(ctx.delayMs);
    return steps;
}

Transcript PanasonicCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    if (!InRange(output, 0, 99) || !InRange(input, 0, 999)) return steps;
    // Output 5 and input 12 give STX "CMD:H05MS" ETX and then STX "CMD:H05CS012" ETX, each
    // followed by the delay.
    const QByteArray head = "\x02" "CMD:H" + QByteArray::number(output).rightJustified(2, '0');
    steps.SendText(ctx.link, head + "MS\x03");
    steps.Sleep(ctx.delayMs);
    steps.SendText(ctx.link, head + "CS" + QByteArray::number(input).rightJustified(3, '0') + "\x03");
    steps.Sleep(ctx.delayMs);
    return steps;
}

struct PlainMember {
    core::MatrixSignalType type;
    int code;
    Command command;
};
const PlainMember kMembers[] = {
    {core::MatrixAV, 26, OneFrame<LiguoAv>},     // LIGUO16X16
    {core::MatrixVGA, 19, OneFrame<LiguoVga>},   // LIGUO
    {core::MatrixAV, 27, OneFrame<Tc8800>},      // TC8800
    {core::MatrixAV, 46, OneFrame<Pgvas>},       // PGVAS2406
    {core::MatrixAV, 87, OneFrame<Bb00>},        // SMTH5
    {core::MatrixDVI, 5, OneFrame<Bb00>},        // HDMI0808
    {core::MatrixAV, 105, OneFrame<Fe>},         // FE
    {core::MatrixAV, 111, OneFrame<Custom>},     // CUSTOM
    {core::MatrixVGA, 70, OneFrame<Smth6>},      // SMTH6
    {core::MatrixVGA, 92, OneFrame<Yujin>},      // YUJIN
    {core::MatrixVGA, 97, OneFrame<Jkjs>},       // JKJS
    {core::MatrixDVI, 14, OneFrame<Jkjs>},       // JKJS
    {core::MatrixDVI, 8, OneFrame<Atyc>},        // ATYC
    {core::MatrixDVI, 18, OneFrame<Yd4x4>},      // YD4x4
    {core::MatrixDVI, 40, OneFrame<A8Extron>},   // A8EXTRON
    {core::MatrixAV, 50, OneFrame<Createk4>},    // CREATEK4
    {core::MatrixVGA, 36, OneFrame<Createk4>},   // CREATEK4
    {core::MatrixDVI, 54, OneFrame<Smth9>},      // SMTH9
    {core::MatrixAV, 3, Ab8to4Command},          // AB8TO4
    {core::MatrixAV, 88, PanasonicCommand},      // Panasonic
};

}  // namespace

void RegisterBinaryPlainFrame(ProtocolRegistry& registry) {
    for (const PlainMember& m : kMembers) {
        // The function pointer is copied so the lambda can capture it by value.
        const Command command = m.command;
        registry.Add(m.type, m.code, Family::BinaryPlainFrame,
                     {command, [command](SwitchCall& call) { PerOutputLive(call, command); }});
    }
}

}  // namespace matrix
