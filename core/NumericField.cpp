/*
 * Filters typed keys for numeric fields and turns edited text into a bar position.
 */
#include "core/NumericField.h"

#include <algorithm>
#include <cstdint>

namespace core {

bool NumericKeyPasses(const QString& typed) {
    if (typed.size() != 1) return false;
    const QChar c = typed.at(0);
    return c == QChar(8) || (c >= QChar('0') && c <= QChar('9'));
}

NumericText FilterNumericText(const QString& text, int minimum, int maximum) {
    NumericText out;
    int64_t v = 0;
    bool any = false;
    for (QChar c : text) {
        if (c < QChar('0') || c > QChar('9')) continue;
        any = true;
        // Accumulation stops once v passes INT32_MAX, so v stays within 64 bits, yet a longer
        // digit run still counts as above any int maximum.
        if (v <= INT32_MAX) v = v * 10 + (c.unicode() - '0');
    }
    if (!any) {
        out.empty = true;
        return out;
    }
    // With minimum 1 and maximum 100, the text "2a50" reads 250, so it beeps and gives position
    // 100.
    out.beep = v > maximum;
    // std::clamp needs its low bound not above its high bound, hence the max.
    out.position = int(std::clamp<int64_t>(v, minimum, std::max(minimum, maximum)));
    return out;
}

}  // namespace core
