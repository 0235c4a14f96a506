/*
 * Builds the text of a matrix preset command field by field on a FieldText: each PresetText method
 * appends one field and returns the same object, so a command is one chain of calls, and a field
 * that cannot hold its number marks the text failed for Result. SumByte and ZeroSumByte give the
 * check bytes such commands carry.
 */
#include "plans/PresetFields.h"

#include "matrix/protocols/FrameBytes.h"

namespace plans {

namespace {
// "0" + x must stay one byte.
constexpr int kCharMax = 0xFF - '0';
}  // namespace

PresetText& PresetText::Add(const char* text) {
    text_.Add(text);
    return *this;
}

PresetText& PresetText::Add(char c) {
    text_.Add(c);
    return *this;
}

// kCharMax is 255 - 48 = 207, so Char(207) adds byte 0xFF, while Char(208) or any negative x fails
// the text.
PresetText& PresetText::Char(int x) {
    if (x < 0 || x > kCharMax)
        text_.Fail();
    else
        text_.Add(char('0' + x));
    return *this;
}

PresetText& PresetText::Dec(int x) {
    text_.Decimal(x, 99);
    return *this;
}

PresetText& PresetText::D2(int x) {
    text_.Digits(x, 2);
    return *this;
}

PresetText& PresetText::D3(int x) {
    text_.Digits(x, 3);
    return *this;
}

PresetText& PresetText::Digit(int x) {
    text_.Digit(x);
    return *this;
}

uint8_t SumByte(const QByteArray& frame, int from, int to) { return matrix::SumOf(frame, from, to); }

// For frame 01 02 the sum is 3, giving 0x100 - 3 = 0xFD, and 3 + 0xFD wraps to 0; a sum of 0 gives
// 0x100 & 0xFF = 0.
uint8_t ZeroSumByte(const QByteArray& frame) { return uint8_t((0x100 - SumByte(frame, 0, int(frame.size()) - 1)) & 0xFF); }

}  // namespace plans
