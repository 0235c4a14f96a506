/*
 * Drives matrices by sending the key presses an operator would type: a select key, the digits of a
 * number and a confirm key, each as a press event and a release event followed by the delay.
 * KeyNumber turns one number into those events. KeypadCommand joins the input keys and the output
 * keys in the order the keypad wants. KeypadLive keys the input once and then the outputs of the
 * walked screens. The keypad is chosen from the context's matrix type: MatrixDVI gets
 * Keypad::Smth3 and every other type Keypad::Ac6800.
 */
#include "matrix/protocols/KeypadSequenceCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/FrameBytes.h"

namespace matrix {

namespace {

constexpr int kSelectInput = 73;
constexpr int kSelectOutput = 61;
constexpr int kConfirm = 76;
constexpr int kAc6800Digits[] = {75, 62, 63, 64, 66, 67, 68, 70, 71, 72};

Keypad KeypadOf(const CommandContext& ctx) { return ctx.type == core::MatrixDVI ? Keypad::Smth3 : Keypad::Ac6800; }

// Keys `selectKey`, the number's digits and the confirm key; false when the
// number or the address cannot be keyed.
bool KeyNumber(const CommandContext& ctx, int selectKey, int number, Transcript& steps) {
    const Keypad keypad = KeypadOf(ctx);
    const std::optional<std::vector<int>> digits = NumberKeys(keypad, number);
    // The address is checked with the confirm key, which is within 0..99, so each later KeyEvent
    // for the same address holds a value and the dereference below is valid. Nothing is added to
    // steps on failure.
    if (!digits || !KeyEvent(keypad, ctx.address, kConfirm, true)) return false;
    std::vector<int> keys = {selectKey};
    keys.insert(keys.end(), digits->begin(), digits->end());
    keys.push_back(kConfirm);
    // Example: number 12 on the MatrixDVI keypad gives keys 73, 62, 63, 76; each goes out pressed
    // and then released, so eight sends and eight sleeps.
    for (int key : keys)
        for (bool press : {true, false}) {
            steps.SendText(ctx.link, *KeyEvent(keypad, ctx.address, key, press));
            steps.Sleep(ctx.delayMs);
        }
    return true;
}

Transcript InputKeys(const CommandContext& ctx, int input) {
    Transcript steps;
    if (!KeyNumber(ctx, kSelectInput, input, steps)) return {};
    return steps;
}

Transcript OutputKeys(const CommandContext& ctx, int output) {
    Transcript steps;
    if (!KeyNumber(ctx, kSelectOutput, output, steps)) return {};
    return steps;
}

// One output: SMTH3 keys the input and then the output, AC6800 the output
// and then the input.
Transcript KeypadCommand(const CommandContext& ctx, int input, int output) {
    const Transcript in = InputKeys(ctx, input);
    const Transcript out = OutputKeys(ctx, output);
    // Either half failing drops the whole command, so a pair is never half keyed.
    if (in.SendCount() == 0 || out.SendCount() == 0) return {};
    // The MatrixDVI keypad keys the input and then the output; the other keypad keys the output
    // and then the input.
    Transcript steps = KeypadOf(ctx) == Keypad::Smth3 ? in : out;
    steps.Append(KeypadOf(ctx) == Keypad::Smth3 ? out : in);
    return steps;
}

// Every selected wired screen, outputs met before included.
void KeypadLive(SwitchCall& call) {
    const CommandContext& ctx = call.Context();
    const Transcript in = InputKeys(ctx, call.Input());
    // An input or address that cannot be keyed ends the call before any screen is walked or
    // recorded.
    if (in.SendCount() == 0) return;
    const bool inputFirst = KeypadOf(ctx) == Keypad::Smth3;
    if (inputFirst) call.Append(in);
    SwitchCall::WalkHooks hooks;
    // Recording is left to the screen hook, so only screens whose output can be keyed get the
    // input in the map.
    hooks.recordMap = false;
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        const Transcript out = OutputKeys(ctx, screen.output);
        // A screen whose output cannot be keyed is skipped: nothing is recorded for it and no keys
        // are sent.
        if (out.SendCount() == 0) return;
        call.Out().Record(call.Row().type, screen.entry, call.MapValue());
        call.Append(out);
        // The non-MatrixDVI keypad repeats the input keys after every keyed output.
        if (!inputFirst) call.Append(in);
    };
    call.Walk(hooks);
}

}  // namespace

std::optional<QByteArray> KeyEvent(Keypad keypad, int address, int key, bool press) {
    if (!InRange(address, 0, 99) || !InRange(key, 0, 99)) return std::nullopt;
    // Example: address 5, key 73, press gives "*805K0,73,1"; both numbers are padded to two
    // digits.
    QByteArray event = "*8" + QByteArray::number(address).rightJustified(2, '0') + "K0," +
                       QByteArray::number(key).rightJustified(2, '0') + "," + (press ? "1" : "0");
    if (keypad == Keypad::Ac6800) event += '\r';
    return event;
}

std::optional<std::vector<int>> NumberKeys(Keypad keypad, int number) {
    // Negative numbers are refused here, so every character below is a decimal digit and d is
    // always 0..9.
    if (!InRange(number, 0, 999)) return std::nullopt;
    std::vector<int> keys;
    for (char c : QByteArray::number(number)) {
        const int d = c - '0';
        // On the MatrixDVI keypad digit d is key 61 + d; the other keypad looks d up in its own
        // table.
        keys.push_back(keypad == Keypad::Smth3 ? 61 + d : kAc6800Digits[d]);
    }
    return keys;
}

void RegisterKeypadSequenceCommand(ProtocolRegistry& registry) {
    registry.Add(core::MatrixDVI, 13, Family::KeypadSequenceCommand, {KeypadCommand, KeypadLive});
    registry.Add(core::MatrixAV, 95, Family::KeypadSequenceCommand, {KeypadCommand, KeypadLive});
}

}  // namespace matrix
