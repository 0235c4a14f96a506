/*
 * Assembles switch commands from bounded number fields and turns one optional command into
 * transcript steps. FieldText appends fields left to right and keeps a failure flag: a field that
 * cannot carry its number sets the flag, and Result then returns nullopt for the whole text.
 * CommandSteps turns a missing command into no steps.
 */
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {
int PowerOfTen(int width) {
    int p = 1;
    // Width is at most 9 when DigitsText calls this, so the product, up to one billion, fits an
    // int.
    for (int i = 0; i < width; ++i) p *= 10;
    return p;
}
}  // namespace

std::optional<QByteArray> DigitsText(int n, int width) {
    if (width < 1 || width > 9 || n < 0 || n >= PowerOfTen(width)) return std::nullopt;
    // Example: n 7, width 3 gives "007"; n 1000, width 3 is refused.
    return QByteArray::number(n).rightJustified(width, '0');
}

std::optional<QByteArray> Hex2Text(int n) {
    if (n < 0 || n > 0xFF) return std::nullopt;
    // Example: 10 gives "0A".
    return QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
}

FieldText& FieldText::Add(const char* text) {
    text_.append(text);
    return *this;
}

FieldText& FieldText::Add(char c) {
    text_.append(c);
    return *this;
}

FieldText& FieldText::Add(const QByteArray& text) {
    text_.append(text);
    return *this;
}

FieldText& FieldText::Decimal(int n, int max) {
    // The failure flag stays set; later calls still append text, but Result ignores it.
    if (n < 0 || n > max) return Fail();
    text_.append(QByteArray::number(n));
    return *this;
}

FieldText& FieldText::Digits(int n, int width) {
    const std::optional<QByteArray> digits = DigitsText(n, width);
    if (!digits) return Fail();
    text_.append(*digits);
    return *this;
}

// 5 gives "05", 150 gives "150"; 1000 picks width 3 and fails there.
FieldText& FieldText::TwoOrThreeDigits(int n) { return Digits(n, n > 99 ? 3 : 2); }

FieldText& FieldText::Hex2(int n) {
    const std::optional<QByteArray> pair = Hex2Text(n);
    if (!pair) return Fail();
    text_.append(*pair);
    return *this;
}

FieldText& FieldText::Digit(int n) {
    if (n < 0 || n > 9) return Fail();
    text_.append(char('0' + n));
    return *this;
}

FieldText& FieldText::Letter64(int n) {
    if (n < 1 || n > 63) return Fail();
    // 1 gives 'A'; 63 gives the character 7F.
    text_.append(char(64 + n));
    return *this;
}

FieldText& FieldText::Fail() {
    ok_ = false;
    return *this;
}

std::optional<QByteArray> FieldText::Result() const {
    if (!ok_) return std::nullopt;
    return text_;
}

Transcript CommandSteps(const CommandContext& ctx, const std::optional<QByteArray>& bytes, bool text) {
    Transcript steps;
    // No command gives empty steps: no send and no sleep.
    if (!bytes) return steps;
    if (text)
        steps.SendText(ctx.link, *bytes);
    else
        steps.Send(ctx.link, *bytes);
    steps.Sleep(ctx.delayMs);
    return steps;
}

std::optional<QByteArray> DecimalField(int number) {
    if (number < 0 || number > 999) return std::nullopt;
    return QByteArray::number(number);
}

// Reuses DigitsText with width 2, so 7 gives "07" and anything outside 0..99 gives nullopt.
std::optional<QByteArray> TwoDigitField(int number) { return DigitsText(number, 2); }

std::optional<QByteArray> TwoOrThreeDigitField(int number) {
    if (number >= 100 && number <= 999) return QByteArray::number(number);
    return TwoDigitField(number);
}

}  // namespace matrix
