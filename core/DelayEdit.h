#pragma once
// The system settings window's delay fields: digits only, at most 10000.

#include <QString>
#include <optional>

namespace core {

struct DelayEditResult {
    QString Text;              // what the field shows afterwards
    std::optional<int> Value;  // the new value; none when no digit is left
    bool Beep = false;         // the number was above the maximum
};

// Non-digits are removed; the digits' value, clamped to maximum (any number
// of digits), becomes the value and the text (so leading zeros vanish); no
// digits leave the text empty and the value unchanged.
DelayEditResult FilterDelayEdit(const QString& text, int maximum = 10000);

}  // namespace core
