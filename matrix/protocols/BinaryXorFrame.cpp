/*
 * Builds and registers the per-output frames of the SYYT and PEARMAIN AV protocols. kMembers maps
 * a type and code to a form, BinaryXorFrame builds one frame, and BinaryXorCommand sends it
 * followed by the matrix delay. The live switch tests address and input once before walking the
 * outputs, so a misfit there sends nothing at all.
 */
#include "matrix/protocols/BinaryXorFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

struct BinaryXorMember {
    core::MatrixSignalType type;
    int code;
    BinaryXorForm form;
};
const BinaryXorMember kMembers[] = {
    {core::MatrixAV, 48, BinaryXorForm::Syyt},      // SYYT
    {core::MatrixAV, 86, BinaryXorForm::Pearmain},  // PEARMAIN
};

// The largest input of "PEARMAIN": input / 100 fits one byte.
constexpr int kPearmainMaxInput = 256 * 100 - 1;

Transcript BinaryXorCommand(BinaryXorForm form, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const QByteArray frame = BinaryXorFrame(form, ctx.address, input, output);
    // An empty frame means a number did not fit, so neither a send nor a delay is recorded and the
    // output is skipped.
    if (frame.isEmpty()) return steps;
    steps.Send(ctx.link, frame);
    steps.Sleep(ctx.delayMs);
    return steps;
}

}  // namespace

std::optional<BinaryXorForm> BinaryXorFormOf(int type, int code) {
    for (const BinaryXorMember& m : kMembers)
        if (m.type == type && m.code == code) return m.form;
    return std::nullopt;
}

bool BinaryXorCarries(BinaryXorForm form, int address, int input) {
    if (!FitsByte(address)) return false;
    // PEARMAIN sends the input as input / 100 and input % 100, so the bound is 25599, whose
    // hundreds part 255 still fits a byte; 1234 goes out as 12 and 34.
    return form == BinaryXorForm::Syyt ? FitsByte(input) : input >= 0 && input <= kPearmainMaxInput;
}

QByteArray BinaryXorFrame(BinaryXorForm form, int address, int input, int output) {
    if (!BinaryXorCarries(form, address, input) || !FitsByte(output)) return {};
    QByteArray frame;
    if (form == BinaryXorForm::Syyt) {
        frame = QByteArray::fromHex("FFFFFFFF000020");
        AppendByte(frame, address);
        AppendByte(frame, 0x00);
        AppendByte(frame, output);
        AppendByte(frame, input);
        AppendByte(frame, 0x80);
        // The xor covers offsets 4 through 11, from the 00 after the four FF bytes through the 80,
        // and lands at offset 12 before the FE tail.
        AppendByte(frame, XorOf(frame, 4, 11));
        frame.append(QByteArray::fromHex("FEFEFE"));
    } else {
        AppendByte(frame, 0xF6);
        AppendByte(frame, address);
        AppendByte(frame, 0x01);
        AppendByte(frame, output);
        AppendByte(frame, input / 100);
        AppendByte(frame, input % 100);
        AppendByte(frame, 0x1F);
    }
    return frame;
}

void RegisterBinaryXorFrame(ProtocolRegistry& registry) {
    for (const BinaryXorMember& m : kMembers) {
        const BinaryXorForm form = m.form;
        auto command = [form](const CommandContext& ctx, int input, int output) {
            return BinaryXorCommand(form, ctx, input, output);
        };
        registry.Add(m.type, m.code, Family::BinaryXorFrame,
                     {command, [form, command](SwitchCall& call) {
                          if (!BinaryXorCarries(form, call.Context().address, call.Input())) return;
                          PerOutputLive(call, command);
                      }});
    }
}

}  // namespace matrix
