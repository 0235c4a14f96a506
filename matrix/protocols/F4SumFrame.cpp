/*
 * Builds the F4-started switch frames of the table's matrices and registers them. A command looks
 * up the member by type and code and picks the address: the stored ID for the StoredId7 shape,
 * otherwise the call's. It asks MainvanFrame for one frame and sends it the member's number of
 * times, each send followed by the call's delay. MainvanFrame checks the numbers against the shape
 * and lays out the bytes with the checksum still 00, then fills in the checksum. The live emitter
 * hands the same command to PerOutputLive.
 */
#include "matrix/protocols/F4SumFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

constexpr int kStart = 0xF4;
constexpr int kConst = 0x21;

// One table row holds the frame layout, whether the checksum is XORed with 4D, and how many times
// the frame goes out per output.
struct MainvanMember {
    core::MatrixSignalType type;
    int code;
    F4Shape shape;
    bool xor4D;
    int sends;  // frames per output, each followed by the delay
};
const MainvanMember kMembers[] = {
    {core::MatrixAV, 5, F4Shape::StoredId7, false, 3},         // MAINVAN
    {core::MatrixAV, 35, F4Shape::StoredId7, false, 3},        // HOKUTO1
    {core::MatrixAV, 113, F4Shape::StoredId7, false, 3},       // P-Video
    {core::MatrixVGA, 79, F4Shape::NoAddress7, false, 1},      // MAINVAN
    {core::MatrixDVI, 20, F4Shape::NoAddress7, false, 1},      // MAINVAN
    {core::MatrixAV, 104, F4Shape::HighInByte7, false, 1},     // MAINVAN10
    {core::MatrixAV, 92, F4Shape::HighInByte7, true, 3},       // MAINVAN7
    {core::MatrixAV, 91, F4Shape::LowOnly8, true, 1},          // MAINVAN6
    {core::MatrixAV, 97, F4Shape::LowOnly8, true, 1},          // AnDiWeiShi
    {core::MatrixAV, 93, F4Shape::HighInByte5, false, 1},      // MAINVAN8
    {core::MatrixAV, 103, F4Shape::Split10, false, 1},         // MAINVAN9
    {core::MatrixAV, 79, F4Shape::InMinusOne0F, false, 1},     // MAINVAN5
    {core::MatrixAV, 78, F4Shape::BothMinusOne0F, false, 1},   // MAINVAN4
    {core::MatrixAV, 77, F4Shape::Plain0F, false, 1},          // MAINVAN3
    {core::MatrixAV, 72, F4Shape::HighFirst10, false, 1},      // MAINVAN2
};

// Linear search of kMembers: the first row matching both type and code wins, and nullptr when none
// does, so the command then sends nothing.
const MainvanMember* FindMember(int type, int code) {
    for (const MainvanMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

uint8_t MixByte(int input, int output) {
    // Each half keeps only its own bits of the mix byte. Input 80 and output 12 give (10-1) AND F8
    // = 08 and (3-1) AND 07 = 02, so 0A. Input 0 wraps -1 to FF, which gives F8 for the high part.
    const int high = ((input / 8 - 1) & 0xFF) & 0xF8;
    const int low = ((output / 4 - 1) & 0xFF) & 0x07;
    return uint8_t((high + low) & 0xFF);
}

Transcript MainvanCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const MainvanMember* m = FindMember(ctx.type, ctx.code);
    if (!m) return steps;
    // MAINVAN, HOKUTO1 and P-Video read the stored AV_ID.
    const int address = m->shape == F4Shape::StoredId7 ? ctx.config.ID : ctx.address;
    // nullopt stands for any number the shape cannot carry, so nothing goes out for this output,
    // not even the repeats.
    const std::optional<QByteArray> frame = MainvanFrame(m->shape, m->xor4D, input, output, address);
    if (!frame) return steps;
    // The table holds only repeat counts of 1 and 3; a count of 0 would send nothing.
    for (int i = 0; i < m->sends; ++i) {
        steps.Send(ctx.link, *frame);
        steps.Sleep(ctx.delayMs);
    }
    return steps;
}

void MainvanLive(SwitchCall& call) { PerOutputLive(call, MainvanCommand); }

}  // namespace

std::optional<QByteArray> MainvanFrame(F4Shape shape, bool xor4D, int input, int output, int address) {
    // NoAddress7 writes 00 where the address would go, so it is the only shape that accepts an
    // address above 255.
    if (shape != F4Shape::NoAddress7 && !FitsByte(address)) return std::nullopt;
    const int lo = input & 0xFF;
    const int hi = (input >> 8) & 0xFF;
    // wide gates the shapes that write hi, and they take any 16-bit input. The other shapes cap
    // the input at 255, 256, 511 or 768.
    const bool wide = InRange(input, 0, 0xFFFF);
    QByteArray frame;
    // Each case sets check to the offset it left as 00 for the checksum. The offset differs by
    // shape, and in HighInByte7 the hi byte comes after it.
    int check = 0;  // position of the checksum
    switch (shape) {
    case F4Shape::StoredId7:
    case F4Shape::NoAddress7:
        if (!InRange(input, 0, 511) || !FitsByte(output)) return std::nullopt;
        // Only the input's low byte is carried, and the 21 flag at offset 5 tells inputs 256..511
        // apart from 0..255. Input 300, output 2 and address 1 give F4 2C 21 02 01 21, with
        // checksum 2C+21+02+01+21 = 71.
        frame = Bytes({kStart, lo, kConst, output, shape == F4Shape::StoredId7 ? address : 0,
                       input > 255 ? kConst : 0, 0});
        check = 6;
        break;
    case F4Shape::HighInByte7:
        if (!wide || !FitsByte(output)) return std::nullopt;
        frame = Bytes({kStart, lo, kConst, output, address, 0, 0, hi});
        check = 6;
        break;
    case F4Shape::LowOnly8:
        if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
        frame = Bytes({kStart, input, kConst, output, address, 0, 0, 0});
        check = 6;
        break;
    case F4Shape::HighInByte5:
        if (!wide || !FitsByte(output)) return std::nullopt;
        frame = Bytes({kStart, lo, kConst, output, address, hi, 0, 0});
        check = 6;
        break;
    case F4Shape::Split10: {
        if (!InRange(input, 1, 768) || !FitsByte(output)) return std::nullopt;
        const bool upper = input > 256;
        // Input 5 gives 00 05, while input 300 gives 2C 01: above 256 the low byte comes first.
        frame = Bytes({kStart, upper ? lo : 0, upper ? hi : lo, kConst, output, address, 0, 0, 0, 0});
        check = 9;
        break;
    }
    case F4Shape::InMinusOne0F:
        if (!InRange(input, 1, 256) || !FitsByte(output)) return std::nullopt;
        frame = Bytes({kStart, input - 1, kConst, output, 0, 0x0F, address, 0});
        check = 7;
        break;
    case F4Shape::BothMinusOne0F:
        if (!InRange(input, 1, 256) || !InRange(output, 1, 256)) return std::nullopt;
        // Both numbers go out one less, so input 1 and output 1 are sent as 00; the range check
        // refuses 0.
        frame = Bytes({kStart, input - 1, kConst, output - 1, 0, 0x0F, address, 0});
        check = 7;
        break;
    case F4Shape::Plain0F:
        if (!FitsByte(input) || !FitsByte(output)) return std::nullopt;
        frame = Bytes({kStart, input, kConst, output, 0, 0x0F, address, 0});
        check = 7;
        break;
    case F4Shape::HighFirst10:
        if (!wide || !FitsByte(output)) return std::nullopt;
        // The mix byte is written before the sum is taken, so the checksum covers it too.
        frame = Bytes({kStart, hi, lo, kConst, output, 0, 0, address, MixByte(input, output), 0});
        check = 9;
        break;
    }
    // Every byte but F4 and the checksum itself (still 00 here).
    const uint8_t sum = SumOf(frame, 1, frame.size() - 1);
    // The sum includes the 00 at the checksum offset, which adds nothing. Rows flagged xor4D then
    // flip the result with 4D.
    frame[check] = char(xor4D ? sum ^ 0x4D : sum);
    return frame;
}

// Every row shares MainvanCommand and MainvanLive, which find the row again from the call's type
// and code.
void RegisterF4SumFrame(ProtocolRegistry& registry) {
    for (const MainvanMember& m : kMembers)
        registry.Add(m.type, m.code, Family::F4SumFrame, {MainvanCommand, MainvanLive});
}

}  // namespace matrix
