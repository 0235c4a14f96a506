/*
 * Reduces a field's text to its digit value, forced into 1 .. maximum, with a beep when it was 0
 * or too large.
 */
#include "matrix/RangeEdit.h"

#include "core/DecimalDigits.h"

namespace matrix {

RangeEditResult FilterRangeEdit(const QString& text, int maximum) {
    RangeEditResult r;
    const core::DigitsNumber n = core::ReadDigits(text, uint32_t(maximum));
    if (!n.Any) return r;
    int v = int(n.Value);
    r.Beep = n.Over;
    // A value of 0 is never kept: it becomes 1.
    if (v == 0) {
        v = 1;
        r.Beep = true;
    }
    r.Value = v;
    r.Text = QString::number(v);
    return r;
}

}  // namespace matrix
