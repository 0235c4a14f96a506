#pragma once
// Numbers typed by the operator: the digits of a text read in their order,
// every other character skipped, without ever overflowing.

#include <QString>
#include <cstdint>

namespace core {

struct DigitsNumber {
    bool Any = false;     // the text holds at least one digit
    uint32_t Value = 0;   // the number, at most the limit given
    bool Over = false;    // the digits formed a number above the limit
};

// Digits '0'..'9' of text in their order, read as a decimal number; a number
// above limit gives limit with Over set, however many digits it has.
DigitsNumber ReadDigits(const QString& text, uint32_t limit = UINT32_MAX);

// The digits '0'..'9' of text, nothing else.
QString DigitsOnly(const QString& text);

}  // namespace core
