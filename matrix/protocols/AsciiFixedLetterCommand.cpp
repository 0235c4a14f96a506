/*
 * Formats the fixed-field text commands of five protocols, each tagged with a Shape that chooses
 * the layout, the letter table and how the bytes go out. Registration copies the shape into both
 * the command lambda and the live lambda, so FixedLetterOne and FixedLetterLive do no table
 * lookup. FixedLetterOne builds the text through MemberCommand and sends it either whole with one
 * delay after it or, for Switcher, one byte at a time. A text without a form adds no step. The
 * live path sends one command per output, except that Switcher with the whole wall selected sends
 * a single ALL text.
 */
#include "matrix/protocols/AsciiFixedLetterCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

enum class Shape { Erton, Smth4, Switcher, Createk9 };

struct FixedLetterMember {
    core::MatrixSignalType type;
    int code;
    Shape shape;
};
const FixedLetterMember kMembers[] = {
    {core::MatrixVGA, 63, Shape::Erton},
    {core::MatrixVGA, 54, Shape::Smth4},
    {core::MatrixAV, 71, Shape::Smth4},
    {core::MatrixDVI, 31, Shape::Switcher},
    {core::MatrixDVI, 56, Shape::Createk9},
};

char Letter(Shape shape, int switchType) {
    // SMTH4 uses M/V/A and every other shape B/V/A; switch type 0 gives 'M' or 'B'.
    return (shape == Shape::Smth4 ? "MVA" : "BVA")[ValidSwitchType(switchType)];
}

// "@" address "," input
std::optional<QByteArray> AtHead(int address, const std::optional<QByteArray>& input) {
    // The input arrives already formatted, so each caller chooses its width: two digits for
    // Switcher, two or three for Createk9.
    const std::optional<QByteArray> addr = TwoDigitField(address);
    if (!addr || !input) return std::nullopt;
    // Address 1 and input "03" give @01,03.
    return '@' + *addr + ',' + *input;
}

std::optional<QByteArray> MemberCommand(Shape shape, const CommandContext& ctx, int input, int output) {
    const char letter = Letter(shape, ctx.switchType);
    switch (shape) {
    case Shape::Erton: return ErtonCommand(letter, input, output);
    case Shape::Smth4: return Smth4Command(ctx.address, input, letter, output);
    case Shape::Switcher: return SwitcherCommand(ctx.address, input, letter, output);
    case Shape::Createk9: return Createk9Command(ctx.address, input, letter, output);
    }
    // Reached only when shape holds a value outside the enum; the nullopt result sends nothing.
    return std::nullopt;
}

Transcript FixedLetterOne(Shape shape, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<QByteArray> command = MemberCommand(shape, ctx, input, output);
    if (!command) return steps;
    if (shape == Shape::Switcher) {
        // Switcher sends each byte as its own package with the delay after it, so no extra Sleep
        // follows.
        steps.SendEachByte(ctx.link, *command, true, ctx.delayMs);
    } else {
        steps.SendText(ctx.link, *command);
        steps.Sleep(ctx.delayMs);
    }
    return steps;
}

void FixedLetterLive(Shape shape, SwitchCall& call) {
    auto command = [shape](const CommandContext& ctx, int input, int output) {
        return FixedLetterOne(shape, ctx, input, output);
    };
    if (shape == Shape::Switcher && call.WholeWallSelected()) {
        const std::optional<QByteArray> whole = SwitcherWholeWallCommand(call.Context().address, call.Input());
        if (!whole) return;
        // Sent in one piece, without the delay that follows per-output commands.
        call.SendText(*whole);
        call.WalkOutputs([](int) {});  // every selected wired screen records the input
        return;
    }
    PerOutputLive(call, command);
}

}  // namespace

std::optional<QByteArray> ErtonCommand(char letter, int input, int output) {
    const std::optional<QByteArray> in = TwoDigitField(input);
    const std::optional<QByteArray> out = TwoDigitField(output);
    if (!in || !out) return std::nullopt;
    // Output comes before input: letter 'V', input 3 and output 12 give V1203.
    return letter + *out + *in;
}

std::optional<QByteArray> Smth4Command(int address, int input, char letter, int output) {
    const std::optional<QByteArray> addr = TwoDigitField(address);
    const std::optional<QByteArray> in = TwoDigitField(input);
    const std::optional<QByteArray> out = TwoDigitField(output);
    if (!addr || !in || !out) return std::nullopt;
    // The 'V' here is a fixed separator, and the letter sits between input and output: address 1,
    // input 3, letter 'M' and output 12 give 01V03M12.
    return *addr + 'V' + *in + letter + *out;
}

std::optional<QByteArray> SwitcherCommand(int address, int input, char letter, int output) {
    const std::optional<QByteArray> head = AtHead(address, TwoDigitField(input));
    const std::optional<QByteArray> out = TwoDigitField(output);
    if (!head || !out) return std::nullopt;
    // Address 1, input 3, letter 'A' and output 12 give @01,03A12!.
    return *head + letter + *out + '!';
}

std::optional<QByteArray> SwitcherWholeWallCommand(int address, int input) {
    const std::optional<QByteArray> head = AtHead(address, TwoDigitField(input));
    if (!head) return std::nullopt;
    // Address 1 and input 5 give @01,05ALL!.
    return *head + "ALL!";
}

std::optional<QByteArray> Createk9Command(int address, int input, char letter, int output) {
    // Both numbers use TwoOrThreeDigitField, so 120 fits: address 2, input 7, letter 'V' and
    // output 120 give @02,07V120!.
    const std::optional<QByteArray> head = AtHead(address, TwoOrThreeDigitField(input));
    const std::optional<QByteArray> out = TwoOrThreeDigitField(output);
    if (!head || !out) return std::nullopt;
    return *head + letter + *out + '!';
}

void RegisterAsciiFixedLetterCommand(ProtocolRegistry& registry) {
    for (const FixedLetterMember& m : kMembers) {
        // Copied so that each lambda captures the shape by value rather than the loop variable.
        const Shape shape = m.shape;
        registry.Add(m.type, m.code, Family::AsciiFixedLetterCommand,
                     {[shape](const CommandContext& ctx, int input, int output) {
                          return FixedLetterOne(shape, ctx, input, output);
                      },
                      [shape](SwitchCall& call) { FixedLetterLive(shape, call); }});
    }
}

}  // namespace matrix
