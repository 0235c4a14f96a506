/*
 * Builds the decimal letter commands of the members in kMembers. Each row fixes the form, the
 * letter table, the separator, the end mark, byte-by-byte sending, the waits after a list and
 * whole-wall support. List members collect every carried output and send one or more lists of at
 * most kLetterCommandMax bytes. Per-output members send LetterCommand for each output, and the two
 * wholeWall rows send an input All text when the selection covers the wall. Registration captures
 * references to the rows, which live in a static array.
 */
#include "matrix/protocols/AsciiLetterCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using F = LetterForm;
using C = LetterChoice;

//  type  code  form  letter  separator  end  eachByte  listWaits  wholeWall
const LetterMember kMembers[] = {
    {core::MatrixVGA, 4, F::List, C::BVA, ',', ".", false, 1, false},       // CREATEK
    {core::MatrixVGA, 87, F::List, C::BVA, ',', ".", false, 1, false},      // LCD
    {core::MatrixVGA, 99, F::List, C::BVA, ',', ".", false, 1, false},      // CHANGE2
    {core::MatrixVGA, 101, F::List, C::BVA, ',', ".", false, 1, false},     // RZET
    {core::MatrixAV, 9, F::List, C::BVA, ',', ".", false, 1, false},        // CREATEK
    {core::MatrixAV, 115, F::List, C::BVA, ',', ".", false, 1, false},      // CHANGE2
    {core::MatrixAV, 117, F::List, C::BVA, ',', ".", false, 1, false},      // RZET
    {core::MatrixDVI, 17, F::List, C::BVA, ',', ".", false, 1, false},      // CREATEK
    {core::MatrixDVI, 46, F::List, C::BVA, ',', ".", false, 1, false},      // P-DVI
    {core::MatrixDVI, 47, F::List, C::BVA, ',', ".", false, 1, false},      // P-HDMI
    {core::MatrixDVI, 49, F::List, C::BVA, ',', ".", false, 1, false},      // CHANGE2
    {core::MatrixDVI, 51, F::List, C::BVA, ',', ".", false, 1, false},      // RZET
    {core::MatrixAV, 100, F::List, C::MVA, ',', ".", false, 1, false},      // CREATEK5
    {core::MatrixAV, 118, F::List, C::MVA, ',', "", false, 1, false},       // CREATEK6
    {core::MatrixDVI, 19, F::List, C::BVA, '&', ".\r\n", false, 1, false},  // CREATEK2
    {core::MatrixDVI, 15, F::List, C::FixedX, '&', ".", false, 1, false},   // HDMx
    {core::MatrixVGA, 67, F::List, C::FixedX, '&', ".", false, 2, false},   // JKLi
    {core::MatrixAV, 85, F::List, C::FixedX, '&', ".", false, 2, false},    // JKLi
    {core::MatrixVGA, 10, F::List, C::FixedB, ',', ".", true, 0, false},    // CREATEK3
    {core::MatrixAV, 31, F::List, C::FixedB, ',', ".", true, 0, false},     // CREATEK3
    {core::MatrixVGA, 52, F::PerOutput, C::BVA, 0, ".\r", false, 0, false}, // CREATEK5
    {core::MatrixVGA, 82, F::PerOutput, C::BVA, 0, "", false, 0, true},     // CREATEK6
    {core::MatrixDVI, 29, F::PerOutput, C::BVA, 0, "", false, 0, false},    // CREATEK6
    {core::MatrixDVI, 32, F::PerOutput, C::BVA, 0, "", false, 0, true},     // CREATEK7
    {core::MatrixDVI, 41, F::PerOutput, C::BVA, 0, ".", true, 0, false},    // CREATEK8
};

// A sent list and the waits after it.
void AppendList(Transcript& steps, const LetterMember& m, const CommandContext& ctx, const QByteArray& list) {
    // A byte-by-byte list gets the delay after each byte plus one more at the end; listWaits is
    // not read on this path, and the CREATEK3 rows set it to 0.
    if (m.eachByte) {
        steps.SendEachByte(ctx.link, list, true, ctx.delayMs);
        steps.Sleep(ctx.delayMs);
        return;
    }
    steps.SendText(ctx.link, list);
    // listWaits 0 adds no wait, and JKLi's 2 adds two.
    for (int i = 0; i < m.listWaits; ++i) steps.Sleep(ctx.delayMs);
}

Transcript LetterOne(const LetterMember& m, const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const char letter = LetterFor(m.letter, ctx.switchType);
    // On the command path a list member names only this output, so input 3, letter 'B' and output
    // 1 give 3B1 followed by the end mark.
    if (m.form == F::List) {
        for (const QByteArray& list : LetterListCommands(input, letter, {output}, m.separator, m.endMark))
            AppendList(steps, m, ctx, list);
        return steps;
    }
    const std::optional<QByteArray> command = LetterCommand(input, letter, output, m.endMark);
    // An input or output without a decimal field adds no step.
    if (!command) return steps;
    if (m.eachByte) {
        steps.SendEachByte(ctx.link, *command, true, ctx.delayMs);
    } else {
        steps.SendText(ctx.link, *command);
        steps.Sleep(ctx.delayMs);
    }
    return steps;
}

void LetterListLive(const LetterMember& m, SwitchCall& call) {
    // An input without a decimal field ends the call with no steps and no delay, unlike an empty
    // list, which gets one delay.
    if (!DecimalField(call.Input())) return;
    std::vector<int> outputs;
    // The first lambda tests whether DecimalField can write an output; the second keeps those
    // outputs in walk order.
    WalkCarriedOutputs(
        call, [](int output) { return DecimalField(output).has_value(); },
        [&](int output) { outputs.push_back(output); });
    const std::vector<QByteArray> lists = LetterListCommands(
        call.Input(), LetterFor(m.letter, call.Context().switchType), outputs, m.separator, m.endMark);
    // When no output was collected, nothing is sent and the call waits once.
    if (lists.empty()) {
        call.Delay();
        return;
    }
    for (const QByteArray& list : lists) AppendList(call.Out(), m, call.Context(), list);
}

void LetterLive(const LetterMember& m, SwitchCall& call) {
    if (m.form == F::List) {
        LetterListLive(m, call);
        return;
    }
    if (m.wholeWall && call.WholeWallSelected()) {
        const std::optional<QByteArray> command = LetterWholeWallCommand(call.Input());
        if (!command) return;
        call.SendText(*command);
        call.WalkOutputs([](int) {});  // every selected wired screen records the input
        return;
    }
    PerOutputLive(call, [&m](const CommandContext& ctx, int input, int output) {
        return LetterOne(m, ctx, input, output);
    });
}

}  // namespace

const LetterMember* FindLetterMember(int type, int code) {
    for (const LetterMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

char LetterFor(LetterChoice letter, int switchType) {
    const int st = ValidSwitchType(switchType);
    switch (letter) {
    case C::FixedX: return 'X';
    case C::FixedB: return 'B';
    case C::MVA: return "MVA"[st];
    // BVA, and any value outside the enum, falls through to the B/V/A table below.
    case C::BVA: break;
    }
    return "BVA"[st];
}

std::optional<QByteArray> LetterCommand(int input, char letter, int output, const QByteArray& endMark) {
    const std::optional<QByteArray> in = DecimalField(input);
    const std::optional<QByteArray> out = DecimalField(output);
    if (!in || !out) return std::nullopt;
    // Input 2, letter 'V', output 11 and end mark ".\r" give 2V11.\r.
    return *in + letter + *out + endMark;
}

std::vector<QByteArray> LetterListCommands(int input, char letter, const std::vector<int>& outputs, char separator,
                                           const QByteArray& endMark) {
    std::vector<QByteArray> lists;
    const std::optional<QByteArray> in = DecimalField(input);
    if (!in) return lists;
    // Every list starts with this head, so each list sent is a complete command on its own.
    const QByteArray head = *in + letter;
    QByteArray list;
    for (int output : outputs) {
        const std::optional<QByteArray> out = DecimalField(output);
        // Outputs without a field are skipped, and no separator is added for them.
        if (!out) continue;
        // The list is closed before a separator, the number and the end mark would push it past
        // kLetterCommandMax. The check applies only to a non-empty list, so every list holds at
        // least one output.
        if (!list.isEmpty() && list.size() + 1 + out->size() + endMark.size() > kLetterCommandMax) {
            lists.push_back(list + endMark);
            list.clear();
        }
        if (list.isEmpty())
            list = head;
        else
            list += separator;
        list += *out;
    }
    // With no carried output, no list is added and the result is empty.
    if (!list.isEmpty()) lists.push_back(list + endMark);
    return lists;
}

std::optional<QByteArray> LetterWholeWallCommand(int input) {
    const std::optional<QByteArray> in = DecimalField(input);
    if (!in) return std::nullopt;
    // Input 5 gives 5All; there is no end mark.
    return *in + "All";
}

void RegisterAsciiLetterCommand(ProtocolRegistry& registry) {
    for (const LetterMember& m : kMembers) {
        // The reference points into the static kMembers array, so it outlives the registration
        // call.
        auto command = [&m](const CommandContext& ctx, int input, int output) { return LetterOne(m, ctx, input, output); };
        registry.Add(core::MatrixSignalType(m.type), m.code, Family::AsciiLetterCommand,
                     {command, [&m](SwitchCall& call) { LetterLive(m, call); }});
    }
}

}  // namespace matrix
