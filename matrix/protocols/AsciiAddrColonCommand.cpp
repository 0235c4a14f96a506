/*
 * Builds the "!" address ":" letter text commands for the table's AV, VGA, DVI and YUV codes, and
 * registers each row with a one-output builder and a live switch. Head makes the shared prefix;
 * AddrColonCommand adds the output, an optional "~" and CR, and AddrColonWholeWallCommand adds "L"
 * instead. The live switch sends the optional lone start, then either one whole-wall command or
 * one command per new output through PerOutputLive.
 */
#include "matrix/protocols/AsciiAddrColonCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using L = AddrColonLetters;
// Appended as a single char, so each NUL option puts one 00 byte into the command.
constexpr char kNul = '\0';

//  type  code  letters  fixed  NUL  lone  tilde  storedID  wholeWall
const AddrColonMember kMembers[] = {
    {core::MatrixAV, 13, L::Fixed, 'V', false, true, false, false, false},    // AC
    {core::MatrixAV, 59, L::VWA, 0, false, false, false, true, false},        // EXTA
    {core::MatrixAV, 80, L::Fixed, 'V', true, false, false, false, false},    // AC002
    {core::MatrixAV, 90, L::Fixed, 'V', false, false, false, false, true},    // AC003
    {core::MatrixAV, 119, L::LVA, 0, true, false, false, false, false},       // ANT
    {core::MatrixVGA, 11, L::Fixed, 'G', false, true, false, false, false},   // AC
    {core::MatrixVGA, 43, L::GML, 0, false, false, false, true, false},       // EXTA
    {core::MatrixVGA, 61, L::Fixed, 'R', false, true, false, false, false},   // AC_VR
    {core::MatrixVGA, 62, L::Fixed, 'R', true, false, false, false, false},   // AC002_VR
    {core::MatrixVGA, 64, L::Fixed, 'G', true, false, false, false, false},   // AC002
    {core::MatrixVGA, 72, L::Fixed, 'G', false, true, false, false, false},   // AC003
    {core::MatrixVGA, 89, L::Fixed, 'G', false, false, true, false, false},   // AC004
    {core::MatrixDVI, 42, L::Fixed, 'H', false, true, false, false, false},   // AC
    {core::MatrixYUV, 3, L::Fixed, 'R', true, false, false, false, false},    // AC002_VR
};

AddrColonFields FieldsOf(const AddrColonMember& m, const CommandContext& ctx, int input) {
    AddrColonFields f;
    // Stored-ID rows (the EXTA members) address the type's configured ID and ignore the call's
    // address.
    f.address = m.storedAddress ? ctx.config.ID : ctx.address;
    f.letter = AddrColonLetter(m, ctx.switchType);
    f.input = input;
    f.nul = m.nul;
    f.tilde = m.tilde;
    return f;
}

Transcript AddrColonOne(const AddrColonMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<QByteArray> command = AddrColonCommand(FieldsOf(m, ctx, input), output);
    // A number out of range yields an empty transcript, with no send and no wait.
    if (!command) return steps;
    steps.SendText(ctx.link, *command);
    // Each per-output command is followed by the type's DelayTime wait.
    steps.Sleep(ctx.delayMs);
    return steps;
}

void AddrColonLive(const AddrColonMember& m, SwitchCall& call) {
    // The lone start goes out before any other step and before any check of the selection or
    // wiring, with no wait after it.
    if (m.loneStart) call.SendText(AddrColonLoneStart());
    // Only rows with the whole-wall option, currently AV 90, take this path, and only when the
    // selection covers every cell.
    if (m.wholeWall && call.WholeWallSelected()) {
        const std::optional<QByteArray> command =
            AddrColonWholeWallCommand(FieldsOf(m, call.Context(), call.Input()));
        // If the head cannot be built, the call stops here: no command is sent and no map entries
        // are written, though a lone start would already be on the link.
        if (!command) return;
        call.SendText(*command);
        call.WalkOutputs([](int) {});  // the map still records every selected wired screen
        // Returning here keeps the per-output commands from being sent as well.
        return;
    }
    PerOutputLive(call, [&m](const CommandContext& ctx, int input, int output) {
        return AddrColonOne(m, ctx, input, output);
    });
}

// For address 1, letter G and input 3 the head is "!1:G3*". With the NUL option the bytes are "!"
// 00 "1:G" 00 "3*" 00.
std::optional<QByteArray> Head(const AddrColonFields& f) {
    const std::optional<QByteArray> address = DecimalField(f.address);
    const std::optional<QByteArray> input = DecimalField(f.input);
    // Either number outside the decimal field's range voids the whole command.
    if (!address || !input) return std::nullopt;
    QByteArray head("!");
    if (f.nul) head += kNul;
    head += *address + ':' + f.letter;
    if (f.nul) head += kNul;
    head += *input + '*';
    if (f.nul) head += kNul;
    return head;
}

}  // namespace

const AddrColonMember* FindAddrColonMember(int type, int code) {
    for (const AddrColonMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

char AddrColonLetter(const AddrColonMember& member, int switchType) {
    static const char sets[][4] = {"", "GML", "VWA", "LVA"};
    if (member.letters == L::Fixed) return member.fixedLetter;
    // Rows of sets follow the enum order: GML is 1, VWA is 2, LVA is 3; row 0 is never read
    // because Fixed returns above. VWA with stored switch type 5 uses index 1, giving 'W'.
    return sets[int(member.letters)][ValidSwitchType(switchType)];
}

std::optional<QByteArray> AddrColonCommand(const AddrColonFields& fields, int output) {
    std::optional<QByteArray> command = Head(fields);
    const std::optional<QByteArray> out = DecimalField(output);
    if (!command || !out) return std::nullopt;
    *command += *out;
    // The tilde sits between the output and the CR.
    if (fields.tilde) *command += '~';
    *command += '\r';
    return command;
}

std::optional<QByteArray> AddrColonWholeWallCommand(const AddrColonFields& fields) {
    std::optional<QByteArray> command = Head(fields);
    // The whole-wall text ends at "L", with no CR added.
    if (command) *command += 'L';
    return command;
}

QByteArray AddrColonLoneStart() { return QByteArrayLiteral("!\r"); }

void RegisterAsciiAddrColonCommand(ProtocolRegistry& registry) {
    for (const AddrColonMember& m : kMembers) {
        // Each lambda captures a reference to its table row, which has static storage, so it stays
        // valid after registration.
        auto command = [&m](const CommandContext& ctx, int input, int output) {
            return AddrColonOne(m, ctx, input, output);
        };
        registry.Add(core::MatrixSignalType(m.type), m.code, Family::AsciiAddrColonCommand,
                     {command, [&m](SwitchCall& call) { AddrColonLive(m, call); }});
    }
}

}  // namespace matrix
