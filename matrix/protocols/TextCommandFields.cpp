/*
 * Builds the number fields of text commands and the screen walk that sends only the outputs a
 * command can carry. Each field function returns nullopt for a number outside its range. The walk
 * filters the screen hook and the new-output hook with the same predicate, so the input map and
 * the sent commands stay in step.
 */
#include "matrix/protocols/TextCommandFields.h"

#include "matrix/SwitchCall.h"

namespace matrix {

std::optional<QByteArray> DecimalField(int number) {
    if (number < 0 || number > 999) return std::nullopt;
    return QByteArray::number(number);
}

std::optional<QByteArray> TwoDigitField(int number) {
    if (number < 0 || number > 99) return std::nullopt;
    QByteArray field(2, '0');
    // Two digits with a leading zero, built digit by digit: 7 gives "07".
    field[0] = char('0' + number / 10);
    field[1] = char('0' + number % 10);
    return field;
}

std::optional<QByteArray> TwoOrThreeDigitField(int number) {
    // Numbers 100..999 get three digits; everything else goes to the two-digit rule, which refuses
    // anything above 99 or below 0.
    if (number >= 100 && number <= 999) return QByteArray::number(number);
    return TwoDigitField(number);
}

void WalkCarriedOutputs(SwitchCall& call, const std::function<bool(int output)>& carried,
                        const std::function<void(int output)>& newOutput) {
    SwitchCall::WalkHooks hooks;
    // Recording is done in the screen hook below, only for carried outputs.
    hooks.recordMap = false;
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        if (carried(screen.output)) call.Out().Record(call.Row().type, screen.entry, call.MapValue());
    };
    hooks.newOutput = [&](int output) {
        if (carried(output)) newOutput(output);
    };
    call.Walk(hooks);
}

void PerCarriedOutputLive(SwitchCall& call, const CommandBuilder& command) {
    WalkCarriedOutputs(
        call, [&](int output) { return !command(call.Context(), call.Input(), output).Empty(); },
        [&](int output) { call.Append(command(call.Context(), call.Input(), output)); });
}

}  // namespace matrix
