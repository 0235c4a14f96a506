#pragma once
// Fields and checks of the matrices' preset commands. A preset command names
// a plan: as one character ("0" + x, so ":" for 10 ... "@" for 16), in
// decimal, or in two or three digits. A field that cannot hold its number
// spoils the whole text, which is then not sent.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "matrix/protocols/TextFields.h"

namespace plans {

class PresetText {
public:
    PresetText& Add(const char* text);
    PresetText& Add(char c);
    // One character "0" + x, for x within 0 .. 207 (the character stays one byte).
    PresetText& Char(int x);
    // Decimal without leading zeros, 0 .. 99.
    PresetText& Dec(int x);
    // Exactly two or three digits.
    PresetText& D2(int x);
    PresetText& D3(int x);
    // The digit of x, 0 .. 9.
    PresetText& Digit(int x);

    std::optional<QByteArray> Result() const { return text_.Result(); }

private:
    matrix::FieldText text_;
};

// The 8-bit sum of bytes from .. to of a frame, both included.
uint8_t SumByte(const QByteArray& frame, int from, int to);
// The byte that makes the sum of every byte of the frame (and itself) 0 mod 256.
uint8_t ZeroSumByte(const QByteArray& frame);
// A check byte that equals `from` is sent as `to` (C5 as A3, 96 as 6A).
constexpr uint8_t Replaced(uint8_t check, uint8_t from, uint8_t to) { return check == from ? to : check; }

}  // namespace plans
