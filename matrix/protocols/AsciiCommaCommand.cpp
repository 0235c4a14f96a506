/*
 * Builds the comma-separated switch texts for the protocols in kMembers and registers each one
 * with a command emitter and a live emitter. A command finds its member by signal type and code,
 * picks the letter by switch type and formats one text with CommaText, whose number fields come
 * from CommaNumber. The Mirrored member builds a second text with input and output swapped and the
 * letter Z, and sends the two only when both have a form. The live path runs the same command for
 * each output through PerOutputLive.
 */
#include "matrix/protocols/AsciiCommaCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

// Plain sends one text; Mirrored sends the text and then its swapped counterpart.
enum class Style { Plain, Mirrored };

// letters: by switch type 0 (video and audio), 1 (video), 2 (audio).
struct CommaMember {
    core::MatrixSignalType type;
    int code;
    // Indexed by ValidSwitchType, so each string needs three letters; for example "YVA" with
    // switch type 2 gives 'A'.
    const char* letters;
    CommaForm form;
    Style style;
};
const CommaMember kMembers[] = {
    {core::MatrixVGA, 23, "YVA", {false, false}, Style::Plain},     // KICON
    {core::MatrixAV, 29, "VVV", {false, false}, Style::Plain},      // KICON
    {core::MatrixVGA, 91, "VVV", {false, true}, Style::Plain},      // KICON1
    {core::MatrixVGA, 35, "BVA", {true, false}, Style::Plain},      // DB
    {core::MatrixVGA, 98, "BVA", {true, false}, Style::Plain},      // CHANGE1
    {core::MatrixAV, 49, "BVA", {true, false}, Style::Plain},       // DB
    {core::MatrixAV, 114, "BVA", {true, false}, Style::Plain},      // CHANGE1
    {core::MatrixDVI, 21, "BVA", {true, false}, Style::Plain},      // DB
    {core::MatrixDVI, 25, "BVA", {true, false}, Style::Plain},      // Ulmera
    {core::MatrixDVI, 48, "BVA", {true, false}, Style::Plain},      // CHANGE1
    {core::MatrixDVI, 22, "BVA", {false, false}, Style::Plain},     // DB002
    {core::MatrixDVI, 28, "VVV", {false, false}, Style::Mirrored},  // DVI001
};
constexpr char kMirrorLetter = 'Z';

// Linear search that returns the first match; nullptr for an unregistered pair, and the command
// then adds no step.
const CommaMember* Member(int type, int code) {
    for (const CommaMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

Transcript CommaCommand(const CommandContext& ctx, int input, int output) {
    const CommaMember* m = Member(ctx.type, ctx.code);
    if (!m) return {};
    const char letter = m->letters[ValidSwitchType(ctx.switchType)];
    if (m->style == Style::Plain) return TextCommandSteps(ctx, CommaText(m->form, input, output, ctx.address, letter));

    // The Mirrored member always writes an address part: Dvi001Address turns 0 and anything above
    // 99 into 1, so 150 becomes 1.
    const int address = Dvi001Address(ctx.address);
    const std::optional<QByteArray> first = CommaText(m->form, input, output, address, letter);
    const std::optional<QByteArray> second = CommaText(m->form, output, input, address, kMirrorLetter);
    // If either text has no form the transcript stays empty, so one text is never sent without the
    // other.
    if (!first || !second) return {};
    Transcript steps = TextCommandSteps(ctx, first);
    steps.Append(TextCommandSteps(ctx, second));
    return steps;
}

void CommaLive(SwitchCall& call) { PerOutputLive(call, CommaCommand); }

}  // namespace

std::optional<QByteArray> CommaNumber(int n, bool fromZero) {
    // With fromZero, 0 is rejected because n - 1 would be negative; 10 becomes DigitsText(9, 2),
    // which keeps the two-digit width of "10".
    if (n < (fromZero ? 1 : 0) || n > 999) return std::nullopt;
    if (!fromZero) return QByteArray::number(n);
    return DigitsText(n - 1, QByteArray::number(n).size());
}

std::optional<QByteArray> CommaText(const CommaForm& form, int first, int second, int address, char letter) {
    const std::optional<QByteArray> a = CommaNumber(first, form.fromZero);
    const std::optional<QByteArray> b = CommaNumber(second, form.fromZero);
    // Both numbers and the address are checked before anything is built, so a bad field yields
    // nullopt rather than a partial text.
    if (!a || !b || address < 0 || address > 99) return std::nullopt;
    FieldText text;
    if (form.brackets) text.Add('<');
    text.Add(*a).Add(',').Add(*b).Add(',');
    // An address of 0 leaves the part out; input 12, output 3, address 5 and letter 'B' give
    // 12,3,5,D,B, or <12,3,5,D,B> with brackets.
    if (address > 0) text.Decimal(address, 99).Add(",D,");
    text.Add(letter);
    if (form.brackets) text.Add('>');
    return text.Result();
}

char CommaLetter(int type, int code, int switchType) {
    const CommaMember* m = Member(type, code);
    // Returns 0 for a protocol that has no row.
    return m ? m->letters[ValidSwitchType(switchType)] : 0;
}

int Dvi001Address(int address) { return address == 0 || address > 99 ? 1 : address; }

void RegisterAsciiCommaCommand(ProtocolRegistry& registry) {
    for (const CommaMember& m : kMembers)
        registry.Add(m.type, m.code, Family::AsciiCommaCommand, {CommaCommand, CommaLive});
}

}  // namespace matrix
