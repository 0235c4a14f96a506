/*
 * Reads the decimal digits of operator text, skipping every other character, with ReadDigits
 * clamping at a limit.
 */
#include "core/DecimalDigits.h"

namespace core {

DigitsNumber ReadDigits(const QString& text, uint32_t limit) {
    DigitsNumber n;
    uint64_t value = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') continue;
        n.Any = true;
        value = value * 10 + uint64_t(ch.unicode() - u'0');
        // Past the limit the number only grows: stop counting there.
        if (value > limit) {
            n.Over = true;
            // With limit 100 and "1234": 123 exceeds the limit and becomes 101, then 1014 exceeds
            // it again, so the result is Value 100 with Over set.
            value = uint64_t(limit) + 1;
        }
    }
    n.Value = n.Over ? limit : uint32_t(value);
    return n;
}

QString DigitsOnly(const QString& text) {
    QString digits;
    for (QChar ch : text)
        if (ch >= u'0' && ch <= u'9') digits += ch;
    return digits;
}

}  // namespace core
