/*
 * Out-of-line helpers for settings-file text: right-trimming, UTF-8 to QString, cutting a default
 * to the read limit, strict 32-bit integer parsing, and dropping line breaks and NUL from a value
 * before it is written.
 */
#include "platform/IniNames.h"

namespace platform::ini {

QStringView TrimmedRight(QStringView s) {
    qsizetype e = s.size();
    while (e > 0 && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.first(e);
}

QString ToQString(View v) { return TextOfUtf8(QByteArrayView(v.data(), static_cast<qsizetype>(v.size()))); }

QString TruncatedUtf8(QStringView s) {
    // Each UTF-16 unit yields at most three UTF-8 bytes, so strings of 682 units or fewer (2046
    // bytes) never need cutting and skip the conversion.
    if (s.size() * 3 <= static_cast<qsizetype>(kMaxValueBytes)) return s.toString();
    QVarLengthArray<char, 256> utf8;
    AppendUtf8(utf8, s, [](char32_t) { return false; });
    return ToQString(CutUtf8(View(utf8.data(), static_cast<size_t>(utf8.size())), kMaxValueBytes));
}

bool ParseInt32(View s, int* out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    qint64 v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping once past 2^31 keeps the 64-bit total from overflowing on long digit runs,
        // while 2^31 itself passes so that -2147483648 parses.
        if (v > qint64(1) << 31) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = static_cast<int>(v);
    return true;
}

std::string CleanValue(QStringView s) {
    std::string r;
    r.reserve(static_cast<size_t>(s.size()));
    AppendUtf8(r, s, [](char32_t c) { return c == U'\r' || c == U'\n' || c == 0; });
    return r;
}

}  // namespace platform::ini
