/*
 * Produces address-letter switch texts for the SL, ITRON and ITRON2 rows. The builder finds the
 * row by type and code, turns the device address into a first character, formats output and input
 * in the row's number style, and wraps the text as steps through TextCommandSteps. The live switch
 * sends one such command per new output.
 */
#include "matrix/protocols/AsciiAddrLetterCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using Rule = AddressLetterRule;
using Numbers = AddressLetterNumbers;

struct AddressLetterMember {
    core::MatrixSignalType type;
    int code;
    Rule rule;
    Numbers numbers;
    char separator;
};
const AddressLetterMember kMembers[] = {
    {core::MatrixVGA, 12, Rule::Sl, Numbers::Decimal, '&'},              // SL001
    {core::MatrixAV, 14, Rule::Sl, Numbers::Decimal, '+'},               // SL001
    {core::MatrixVGA, 17, Rule::Sl, Numbers::TwoOrThreeDigits, '('},     // SL002
    {core::MatrixAV, 23, Rule::Sl, Numbers::TwoOrThreeDigits, '['},      // SL002
    {core::MatrixVGA, 21, Rule::Itron, Numbers::TwoDigits, '<'},         // ITRON
    {core::MatrixDVI, 24, Rule::Itron, Numbers::TwoDigits, '<'},         // ITRON
    {core::MatrixAV, 33, Rule::Itron, Numbers::TwoDigits, '<'},          // ITRON
    {core::MatrixVGA, 25, Rule::Itron, Numbers::TwoDigits, '('},         // ITRON312
    {core::MatrixVGA, 77, Rule::Itron2, Numbers::TwoDigits, '<'},        // ITRON2
    {core::MatrixDVI, 30, Rule::Itron2, Numbers::TwoDigits, '<'},        // ITRON2
    {core::MatrixAV, 94, Rule::Itron2, Numbers::TwoDigits, '<'},         // ITRON2
};

const AddressLetterMember* Member(int type, int code) {
    for (const AddressLetterMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

FieldText& AddNumber(FieldText& text, Numbers numbers, int n) {
    switch (numbers) {
    case Numbers::Decimal: return text.Decimal(n);
    case Numbers::TwoOrThreeDigits: return text.TwoOrThreeDigits(n);
    // TwoDigits leaves the switch, so it and any unlisted value use two-digit fields.
    case Numbers::TwoDigits: break;
    }
    return text.Digits(n, 2);
}

Transcript AddressLetterCommand(const CommandContext& ctx, int input, int output) {
    const AddressLetterMember* m = Member(ctx.type, ctx.code);
    // A context whose type and code are not in the table yields an empty transcript, so nothing is
    // sent.
    if (!m) return {};
    const std::optional<char> letter = AddressLetter(m->rule, ctx.address);
    // No letter, as for ITRON2 above 26, also yields an empty transcript.
    if (!letter) return {};
    return TextCommandSteps(ctx, AddressLetterText(*letter, m->numbers, output, m->separator, input));
}

void AddressLetterLive(SwitchCall& call) { PerOutputLive(call, AddressLetterCommand); }

}  // namespace

std::optional<char> AddressLetter(AddressLetterRule rule, int address) {
    if (address < 0 || address > 255) return std::nullopt;
    // The shared range for all rules: address 3 gives 'C', address 26 gives 'Z'.
    if (address >= 1 && address <= 26) return char(64 + address);
    switch (rule) {
    case Rule::Sl: return 'A';
    // Address 27 gives char 91, '['. Address 200 gives (64 + 200) % 256 = 8.
    case Rule::Itron: return address == 0 ? '*' : char((64 + address) % 256);
    case Rule::Itron2:
        if (address == 0) return '*';
        // ITRON2 above 26 leaves the switch and gets no letter.
        break;
    }
    return std::nullopt;
}

std::optional<QByteArray> AddressLetterText(char letter, AddressLetterNumbers numbers, int output, char separator,
                                            int input) {
    FieldText text;
    text.Add(letter);
    // Output comes before input. SL001 on VGA 12 at address 1, input 3 to output 12 gives
    // "A12&3!".
    AddNumber(text, numbers, output).Add(separator);
    AddNumber(text, numbers, input).Add('!');
    return text.Result();
}

void RegisterAsciiAddrLetterCommand(ProtocolRegistry& registry) {
    for (const AddressLetterMember& m : kMembers)
        registry.Add(m.type, m.code, Family::AsciiAddrLetterCommand, {AddressLetterCommand, AddressLetterLive});
}

}  // namespace matrix
