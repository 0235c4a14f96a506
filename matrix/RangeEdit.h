#pragma once
// The polling window's number fields: digits only, 1 .. a maximum.

#include <QString>
#include <optional>

namespace matrix {

struct RangeEditResult {
    QString Text;              // what the field shows afterwards
    std::optional<int> Value;  // the field's number; none when no digit is left
    bool Beep = false;         // the number was 0 or above the maximum
};

// Non-digits are removed; the digits' value (any number of digits) becomes
// 1 when it is 0 and the maximum when it is above it, each with a beep, and
// is shown without leading zeros; no digits leave the field empty.
RangeEditResult FilterRangeEdit(const QString& text, int maximum);

}  // namespace matrix
