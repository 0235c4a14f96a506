#include "platform/TextEncoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform {

bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        unsigned lo = 0x80, hi = 0xBF;   // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0) lo = 0xA0;        // overlong
            else if (c == 0xED) hi = 0x9F;   // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) lo = 0x90;        // overlong
            else if (c == 0xF4) hi = 0x8F;   // above U+10FFFF
        } else {
            return false;
        }
        if (end - p <= n) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += n + 1;
    }
    return true;
}

QString DecodeGb18030(QByteArrayView bytes, bool* clean) {
    if (clean) *clean = true;
    static const char kReplacement[] = "\xEF\xBF\xBD";
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromUtf8(bytes);   // no converter: best effort

    QByteArray out;
    out.resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    size_t used = 0;
    while (inLeft > 0) {
        char* dst = out.data() + used;
        size_t outLeft = static_cast<size_t>(out.size()) - used;
        size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
        used = static_cast<size_t>(dst - out.data());
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else {
            // EILSEQ or a sequence cut at the end: replace one byte, go on.
            if (clean) *clean = false;
            if (static_cast<size_t>(out.size()) - used < 3) out.resize(out.size() * 2);
            memcpy(out.data() + used, kReplacement, 3);
            used += 3;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    out.truncate(static_cast<qsizetype>(used));
    return QString::fromUtf8(out);
}

namespace {

// Script of a character below U+0800 (what a two-byte UTF-8 sequence gives):
// 0 joins any script, -1 is not seen in ordinary text.
int ScriptOf(char16_t c) {
    if (c < 0xA0) return -1;                      // C1 controls
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return 0;   // signs: degree, plus-minus, times...
    if (c < 0x250) return 1;                      // Latin
    if (c < 0x300) return -1;                     // IPA, spacing modifier letters
    if (c < 0x370) return 0;                      // combining marks
    if (c < 0x400) return 2;                      // Greek
    if (c < 0x530) return 3;                      // Cyrillic
    if (c < 0x590) return 4;                      // Armenian
    if (c < 0x600) return 5;                      // Hebrew
    if (c < 0x700 || (c >= 0x750 && c < 0x780)) return 6;   // Arabic
    return 7 + (c >> 6);                          // Syriac, Thaana, NKo
}

// Text decoded from valid UTF-8 that holds nothing above U+07FF may as well be
// GB18030 (two-byte GB18030 characters often form valid two-byte UTF-8).
// It reads as real text when each run of non-ASCII characters keeps to one
// script and uses no rare characters; GB18030 read as UTF-8 mixes scripts
// within a word ("模式一" gives "ģʽһ").
bool LooksLikeGbMisreadAsUtf8(const QString& text) {
    int runScript = 0;
    for (QChar qc : text) {
        char16_t c = qc.unicode();
        if (c < 0x80) {
            runScript = 0;
            continue;
        }
        if (c >= 0x800) return false;   // a three- or four-byte sequence: real UTF-8
        int script = ScriptOf(c);
        if (script < 0) return true;
        if (script == 0) continue;
        if (runScript != 0 && runScript != script) return true;
        runScript = script;
    }
    return false;
}

}  // namespace

QString DecodeLegacyText(QByteArrayView bytes, bool* hadBom) {
    bool bom = bytes.size() >= 3 && bytes.startsWith("\xEF\xBB\xBF");
    if (hadBom) *hadBom = bom;
    if (bom) return QString::fromUtf8(bytes.sliced(3));   // marked as UTF-8: trust the mark
    if (!IsValidUtf8(bytes)) return DecodeGb18030(bytes);
    QString text = QString::fromUtf8(bytes);
    if (LooksLikeGbMisreadAsUtf8(text)) {
        bool clean = false;
        QString gb = DecodeGb18030(bytes, &clean);
        if (clean) return gb;
    }
    return text;
}

}  // namespace platform
