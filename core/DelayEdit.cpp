/*
 * Filters a delay field through ReadDigits, clamped at maximum. Printing the number again drops
 * non-digits and leading zeros.
 */
#include "core/DelayEdit.h"

#include "core/DecimalDigits.h"

namespace core {

DelayEditResult FilterDelayEdit(const QString& text, int maximum) {
    DelayEditResult r;
    const DigitsNumber n = ReadDigits(text, uint32_t(maximum));
    if (!n.Any) return r;
    r.Value = int(n.Value);
    r.Text = QString::number(n.Value);
    r.Beep = n.Over;
    return r;
}

}  // namespace core
