#pragma once
// Number fields of the text switch commands, and the one-text command step.
//
// FieldText assembles a command left to right. A number that its field cannot
// carry (negative, too many digits, outside a character's range) spoils the
// whole text: Result() is then empty and the command is not sent, so no field
// is ever left undefined or truncated.

#include <QByteArray>
#include <optional>

#include "matrix/SwitchContext.h"
#include "matrix/Transcript.h"

namespace matrix {

class FieldText {
public:
    FieldText& Add(const char* text);
    FieldText& Add(char c);
    FieldText& Add(const QByteArray& text);
    // Decimal digits without leading zeros, 0 .. max ("0" for 0).
    FieldText& Decimal(int n, int max = 999);
    // Exactly `width` digits with leading zeros, 0 .. 10^width - 1.
    FieldText& Digits(int n, int width);
    // Two digits, or three when n is above 99 (0 .. 999).
    FieldText& TwoOrThreeDigits(int n);
    // Two upper-case hexadecimal digits, 0 .. 255.
    FieldText& Hex2(int n);
    // One character 48 + n: "0" .. "9" for 0 .. 9.
    FieldText& Digit(int n);
    // One character 64 + n: "A" for 1 .. "\x7F" for 63.
    FieldText& Letter64(int n);
    // A field that cannot be carried: the text is not sent.
    FieldText& Fail();

    bool Ok() const { return ok_; }
    // The text, or nullopt when a field could not be carried.
    std::optional<QByteArray> Result() const;

private:
    QByteArray text_;
    bool ok_ = true;
};

// n with leading zeros to `width` digits, or nullopt outside 0 .. 10^width - 1.
std::optional<QByteArray> DigitsText(int n, int width);
// Two upper-case hexadecimal digits of n, or nullopt outside 0 .. 255.
std::optional<QByteArray> Hex2Text(int n);
// Decimal digits without leading zeros, 0..999 ("0" for 0).
std::optional<QByteArray> DecimalField(int number);
// Exactly two digits, 0..99 ("07", "12").
std::optional<QByteArray> TwoDigitField(int number);
// Two digits below 100, three from 100 to 999 ("07", "120").
std::optional<QByteArray> TwoOrThreeDigitField(int number);

// The steps of one command: the bytes on ctx.link and the type's delay; no
// steps when there is no command. Text commands show as quoted text.
Transcript CommandSteps(const CommandContext& ctx, const std::optional<QByteArray>& bytes, bool text);
inline Transcript TextCommandSteps(const CommandContext& ctx, const std::optional<QByteArray>& text) {
    return CommandSteps(ctx, text, true);
}

}  // namespace matrix
