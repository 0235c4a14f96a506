/*
 * Turns typed text into frame bytes in one pass, where each hexadecimal digit at an odd position
 * completes the byte begun by the digit before it.
 */
#include "core/FreeSendFrame.h"

namespace core {

namespace {

int Nibble(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

FreeSendFrame ParseFreeSendText(const QString& text) {
    FreeSendFrame f;
    int digits = 0;
    int high = 0;
    for (QChar ch : text) {
        const int n = Nibble(ch);
        if (n < 0) continue;
        // Digits 0, 2, 4 and so on start a byte. For example, "1A 2" gives the single byte 0x1A,
        // and the lone 2 only sets high.
        if (digits++ % 2 == 0) {
            high = n;
        } else if (f.Bytes.size() < kFreeSendMaxBytes) {
            f.Bytes.append(char(high << 4 | n));
        } else {
            f.TooLong = true;
        }
    }
    f.NoDigits = digits == 0;
    // Digits past the limit are still counted, so NoDigits stays false while the bytes gathered so
    // far are thrown away.
    if (f.TooLong) f.Bytes.clear();
    return f;
}

}  // namespace core
