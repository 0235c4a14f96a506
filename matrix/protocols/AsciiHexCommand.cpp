/*
 * Builds the hexadecimal-pair switch texts for seven protocols, each tagged with a Layout.
 * HexCommand finds the member by signal type and code, picks the kind letter and hands the numbers
 * to the text builder for that layout. Its result goes to TextCommandSteps, and the live path runs
 * the same command for each output through PerOutputLive. KEDI1 wraps its body in SOH and EOT with
 * an xor check, and KEDI2 writes its numbers through Kedi2Field. HexCommand never reads the device
 * address.
 */
#include "matrix/protocols/AsciiHexCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

constexpr char kSoh = 0x01;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEot = 0x04;

enum class Layout { Hrcms, Quintar, Kedi1, Kedi2 };

struct HexMember {
    core::MatrixSignalType type;
    int code;
    Layout layout;
    bool videoOnly;  // T is always "V"
};
const HexMember kMembers[] = {
    {core::MatrixVGA, 5, Layout::Hrcms, false},    // HRCMS
    {core::MatrixVGA, 86, Layout::Quintar, false}, // Quintar
    {core::MatrixAV, 18, Layout::Quintar, false},  // Quintar
    {core::MatrixVGA, 38, Layout::Kedi1, false},   // KEDI1
    {core::MatrixAV, 52, Layout::Kedi1, false},    // KEDI1
    {core::MatrixVGA, 40, Layout::Kedi2, true},    // KEDI2
    {core::MatrixAV, 53, Layout::Kedi2, false},    // KEDI2
};

const HexMember* Member(int type, int code) {
    for (const HexMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

Transcript HexCommand(const CommandContext& ctx, int input, int output) {
    const HexMember* m = Member(ctx.type, ctx.code);
    if (!m) return {};
    // VGA KEDI2 ignores the switch type; HRCMS and Quintar compute the kind letter but never use
    // it.
    const char kind = m->videoOnly ? 'V' : HexKindLetter(ctx.switchType);
    switch (m->layout) {
    case Layout::Hrcms: return TextCommandSteps(ctx, HrcmsText(input, output));
    case Layout::Quintar: return TextCommandSteps(ctx, QuintarText(input, output));
    case Layout::Kedi1: return TextCommandSteps(ctx, Kedi1Text(kind, input, output));
    case Layout::Kedi2: return TextCommandSteps(ctx, Kedi2Text(kind, input, output));
    }
    return {};
}

void HexLive(SwitchCall& call) { PerOutputLive(call, HexCommand); }

}  // namespace

std::optional<QByteArray> HrcmsText(int input, int output) {
    return FieldText().Add('A').Hex2(output).Hex2(input).Result();
}

std::optional<QByteArray> QuintarText(int input, int output) {
    // Only the input is reduced to its low byte (300 becomes 44, written 2C); the output is passed
    // as it is.
    return FieldText().Add(kStx).Add("00F").Hex2(input & 0xFF).Hex2(output).Add(kEtx).Result();
}

std::optional<QByteArray> Kedi1Text(char kind, int input, int output) {
    const std::optional<QByteArray> body =
        FieldText().Add("WR").Add(kind).Add('x').Hex2(output - 1).Add('y').Hex2(input - 1).Result();
    if (!body) return std::nullopt;
    // The check covers the body only, not SOH: body WRNx00y00 xors to 0x4A, giving SOH WRNx00y004A
    // EOT.
    return FieldText().Add(kSoh).Add(*body).Hex2(Kedi1Check(*body)).Add(kEot).Result();
}

std::optional<QByteArray> Kedi2Text(char kind, int input, int output) {
    const std::optional<QByteArray> out = Kedi2Field(output);
    const std::optional<QByteArray> in = Kedi2Field(input);
    if (!out || !in) return std::nullopt;
    // Output field comes before input field; output 3 and input 1 with kind 'V' give
    // *WRVx02y00--#.
    return FieldText().Add("*WR").Add(kind).Add('x').Add(*out).Add('y').Add(*in).Add("--#").Result();
}

uint8_t Kedi1Check(const QByteArray& characters) {
    uint8_t check = 0;
    for (char c : characters) check ^= uint8_t(c);
    return check;
}

std::optional<QByteArray> Kedi2Field(int n) {
    if (n < 1) return std::nullopt;
    // Above 16 the field is empty rather than absent, so the text still goes out with nothing
    // between x and y; 16 itself gives Hex2Text(15).
    if (n > 16) return QByteArray();
    return Hex2Text(n - 1);
}

char HexKindLetter(int switchType) {
    switch (ValidSwitchType(switchType)) {
    case 0: return 'N';
    case 2: return 'A';
    // The default branch covers switch type 1.
    default: return 'V';
    }
}

void RegisterAsciiHexCommand(ProtocolRegistry& registry) {
    for (const HexMember& m : kMembers) registry.Add(m.type, m.code, Family::AsciiHexCommand, {HexCommand, HexLive});
}

}  // namespace matrix
