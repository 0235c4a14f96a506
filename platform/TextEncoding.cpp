/*
 * Decides how the bytes of settings and language files read as text, and writes changed lines back
 * in a form that reads the same. FileLines scans the bytes once. A byte order mark picks UTF-16;
 * otherwise the whole file is checked for valid UTF-8, and only when that fails does each line go
 * through ReadsAsGb18030, which combines LongestUtf8Sequence with an iconv converter opened on
 * first use. Encoding gives the verdict after the last line. LineEncoder goes the other way: it
 * keeps candidate bytes only when reading them back by the same rule gives the same text, and each
 * owner closes its handles in its destructor.
 */
#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform {

namespace {

// iconv_open returns this value on failure; once it is stored in a slot, the slot is non-null and
// the open is never retried.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t Handle(void* h) { return static_cast<iconv_t>(h); }

// Takes an unopened slot (null) or a failed one, and closes only a real handle.
void Close(void* h) {
    if (h && Handle(h) != kNoConverter) iconv_close(Handle(h));
}

// Opens a converter on first use; kNoConverter when glibc has none.
iconv_t Open(void*& slot, const char* to, const char* from) {
    // The slot belongs to the caller (FileLines, LineEncoder, or a local in DecodeGb18030), which
    // must pass it to Close.
    if (!slot) slot = iconv_open(to, from);
    return Handle(slot);
}

// Needs eight readable bytes at p; memcpy avoids an unaligned load, and the mask tests the high
// bit of each byte at once.
bool IsAscii8(const unsigned char* p) {
    quint64 w;
    std::memcpy(&w, p, 8);
    return (w & 0x8080808080808080ull) == 0;
}

// Converts all of in through cd, appending to out. A sequence the converter
// rejects (or a cut one at the end) is one replacement per byte when
// replacement is given, else the conversion stops. True when nothing was
// replaced or left.
bool Convert(iconv_t cd, std::string_view in, std::string& out, std::string_view replacement) {
    // Resets the shift state so nothing carries over from the converter's last use.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    bool clean = true;
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    const size_t base = out.size();
    size_t used = 0;
    // A first guess at the room needed; E2BIG below grows it when the guess is short.
    out.resize(base + in.size() * 2 + 16);
    while (left > 0) {
        char* dst = out.data() + base + used;
        size_t room = out.size() - base - used;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        // Recomputed from the buffer's start because a resize may have moved the buffer; dst and
        // room are rebuilt from used on each pass.
        used = static_cast<size_t>(dst - (out.data() + base));
        if (r != static_cast<size_t>(-1)) break;
        // Output full: src and left already point past what was converted, so doubling and looping
        // resumes there.
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // A rejected or cut sequence: one replacement for the first byte only, then retry from the
        // next byte. For example, "A\x81" at the end gives "A", then EF BF BD.
        clean = false;
        // An empty replacement stops here, keeping what converted so far; LineEncoder passes none
        // so that a failure is seen.
        if (replacement.empty()) break;
        // After doubling, the free room is at least the old size, at least 16 bytes, so the
        // three-byte replacement fits.
        if (out.size() - base - used < replacement.size()) out.resize(out.size() * 2);
        std::memcpy(out.data() + base + used, replacement.data(), replacement.size());
        used += replacement.size();
        ++src;
        --left;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Trims the guessed room down to the bytes written.
    out.resize(base + used);
    return clean;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// None gives nothing, so a last line without a break adds no bytes.
std::string_view BreakText(LineBreak lineBreak) {
    switch (lineBreak) {
    case LineBreak::LF: return "\n";
    case LineBreak::CR: return "\r";
    case LineBreak::CRLF: return "\r\n";
    case LineBreak::None: break;
    }
    return {};
}

// GB18030 bytes to UTF-8, appended. No converter: the bytes as they are,
// replaced where they are not UTF-8.
bool AppendGb18030AsUtf8(void*& slot, std::string_view bytes, std::string& out) {
    iconv_t cd = Open(slot, "UTF-8", "GB18030");
    if (cd != kNoConverter) return Convert(cd, bytes, out, kReplacement);
    // TextOfUtf8 turns the malformed sequences into U+FFFD; the line never counts as clean.
    out += TextOfUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))).toStdString();
    return false;
}

// The length of the longest sequence of valid UTF-8 bytes: 1 for ASCII (and
// for nothing), 0 when the bytes are not valid UTF-8.
int LongestUtf8Sequence(QByteArrayView bytes) {
    // Examples: CF B5 CD B3 gives 2, a Chinese character in UTF-8 gives 3, and a lone 0x81 gives
    // 0.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    int longest = 1;
    while (p < end) {
        // Skips eight ASCII bytes per step.
        if (end - p >= 8 && IsAscii8(p)) {
            p += 8;
            continue;
        }
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        // Only the second byte has a narrower range; for example, E0 80 80 is rejected because E0
        // needs A0 to BF.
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
            // C0, C1, F5 to FF and stray continuation bytes start no valid sequence.
            return 0;
        }
        // Fewer than n bytes follow the lead; for example, a lone C3 at the end gives 0.
        if (end - p <= n) return 0;
        if (p[1] < lo || p[1] > hi) return 0;
        for (int i = 2; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80) return 0;
        longest = std::max(longest, n + 1);
        p += n + 1;
    }
    return longest;
}

// One line of a file read line by line, by the rule in the header: true
// when it is GB18030, its text then in out and *clean false where bytes
// were replaced; false when it is UTF-8, its text being its bytes.
bool ReadsAsGb18030(void*& gb, std::string_view bytes, std::string& out, bool* clean) {
    // A result of 1 (ASCII) reads the same either way, and 3 or more is UTF-8; only 0 and 2 are
    // decoded as GB18030.
    const int longest = LongestUtf8Sequence(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (longest == 1 || longest >= 3) return false;
    out.clear();
    *clean = AppendGb18030AsUtf8(gb, bytes, out);
    // Invalid UTF-8 is always GB18030; a two-byte UTF-8 line only when it decodes cleanly. out is
    // overwritten even when false is returned.
    return longest == 0 || *clean;
}

}  // namespace

bool IsValidUtf8(QByteArrayView bytes) { return LongestUtf8Sequence(bytes) != 0; }

QString TextOfUtf8(QByteArrayView utf8) {
    // With a leading EF BB BF, the decoder keeps U+FEFF in the text instead of dropping it.
    if (!utf8.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QString DecodeGb18030(QByteArrayView bytes, bool* clean) {
    // A converter of this call only, closed straight after.
    void* cd = nullptr;
    std::string out;
    bool ok = AppendGb18030AsUtf8(cd, std::string_view(bytes.data(), static_cast<size_t>(bytes.size())), out);
    Close(cd);
    if (clean) *clean = ok;
    return TextOfUtf8(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
}

FileLines::FileLines(QByteArrayView file) : file_(file) {
    if (file.startsWith("\xEF\xBB\xBF")) {
        markSize_ = 3;
    } else if (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF")) {
        markSize_ = 2;
        utf16_ = true;
        bigEndian_ = file[0] == '\xFE';
    }
    pos_ = markSize_;
    // An odd byte after the mark is left out of the lines: 7 bytes with a 2-byte mark give end_ 6,
    // and Tail is the last byte.
    end_ = utf16_ ? file.size() - (file.size() - markSize_) % 2 : file.size();
    // Checked once; when valid, Next never applies the per-line rule.
    if (!utf16_) wholeUtf8_ = IsValidUtf8(file.sliced(markSize_));
}

FileLines::~FileLines() { Close(gb_); }

FileEncoding FileLines::Encoding() const {
    if (utf16_) return bigEndian_ ? FileEncoding::Utf16BE : FileEncoding::Utf16LE;
    if (wholeUtf8_) return FileEncoding::Utf8;
    // gbClean_ is cleared only by lines Next decoded as GB18030, so this is final only after the
    // last line.
    return gbClean_ ? FileEncoding::Gb18030 : FileEncoding::MixedUtf8;
}

bool FileLines::Next(Line* line) {
    if (utf16_) return NextUtf16(line);
    const qsizetype n = file_.size();
    // A file holding only a mark has no lines, and a break at the end leaves no empty last line.
    if (pos_ >= n) return false;
    const char* d = file_.data();
    // The nearest LF and CR, each looked up again only once passed.
    if (nextLf_ < pos_) {
        const void* f = std::memchr(d + pos_, '\n', static_cast<size_t>(n - pos_));
        nextLf_ = f ? static_cast<const char*>(f) - d : n;
    }
    if (nextCr_ < pos_) {
        const void* f = std::memchr(d + pos_, '\r', static_cast<size_t>(n - pos_));
        nextCr_ = f ? static_cast<const char*>(f) - d : n;
    }
    const qsizetype end = std::min(nextLf_, nextCr_);
    line->start = pos_;
    line->size = end - pos_;
    if (end == n) {
        line->lineBreak = LineBreak::None;
        pos_ = n;
    } else if (d[end] == '\n') {
        line->lineBreak = LineBreak::LF;
        pos_ = end + 1;
    } else if (end + 1 < n && d[end + 1] == '\n') {
        line->lineBreak = LineBreak::CRLF;
        pos_ = end + 2;
    } else {
        line->lineBreak = LineBreak::CR;
        pos_ = end + 1;
    }
    std::string_view bytes(d + line->start, static_cast<size_t>(line->size));
    bool clean = true;
    if (wholeUtf8_ || !ReadsAsGb18030(gb_, bytes, buffer_, &clean)) {
        line->text = bytes;
        return true;
    }
    if (!clean) gbClean_ = false;
    // Points into buffer_, which the next call overwrites.
    line->text = buffer_;
    return true;
}

// pos_, start and size stay byte offsets; only the text is decoded.
bool FileLines::NextUtf16(Line* line) {
    const qsizetype n = end_;
    if (pos_ >= n) return false;
    const auto* d = reinterpret_cast<const unsigned char*>(file_.data());
    auto unit = [&](qsizetype at) -> char16_t {
        return bigEndian_ ? char16_t(d[at] << 8 | d[at + 1]) : char16_t(d[at + 1] << 8 | d[at]);
    };
    std::u16string units;
    qsizetype at = pos_;
    for (; at < n; at += 2) {
        const char16_t u = unit(at);
        // Only single units are compared, so surrogate pairs pass through whole.
        if (u == u'\n' || u == u'\r') break;
        units.push_back(u);
    }
    line->start = pos_;
    line->size = at - pos_;
    if (at == n) {
        line->lineBreak = LineBreak::None;
        pos_ = n;
    } else if (unit(at) == u'\n') {
        line->lineBreak = LineBreak::LF;
        pos_ = at + 2;
    } else if (at + 2 < n && unit(at + 2) == u'\n') {
        line->lineBreak = LineBreak::CRLF;
        pos_ = at + 4;
    } else {
        line->lineBreak = LineBreak::CR;
        pos_ = at + 2;
    }
    buffer_.clear();
    // Nothing is dropped; AppendUtf8 turns an unpaired surrogate into U+FFFD.
    AppendUtf8(buffer_, QStringView(units.data(), static_cast<qsizetype>(units.size())), [](char32_t) { return false; });
    line->text = buffer_;
    return true;
}

LineEncoder::LineEncoder(FileEncoding encoding) : encoding_(encoding) {}

LineEncoder::~LineEncoder() {
    Close(toGb_);
    Close(fromGb_);
}

// Applies the reading rule to candidate bytes: read as UTF-8, the bytes must equal the text; read
// as GB18030, the decoding must be clean and equal.
bool LineEncoder::ReadsBackAs(std::string_view bytes, std::string_view utf8) {
    bool clean = true;
    if (!ReadsAsGb18030(fromGb_, bytes, back_, &clean)) return bytes == utf8;
    return clean && back_ == utf8;
}

void LineEncoder::AppendText(QByteArray& out, std::string_view utf8) {
    const QByteArrayView asUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    switch (encoding_) {
    case FileEncoding::Utf8:
        out.append(asUtf8);
        return;
    case FileEncoding::Gb18030:
    case FileEncoding::MixedUtf8: {
        // The text's own UTF-8 bytes are tried first. "ϵͳ" fails because its bytes read cleanly as
        // "系统", while a line with Chinese in UTF-8 passes.
        if (encoding_ == FileEncoding::MixedUtf8 && ReadsBackAs(utf8, utf8)) {
            out.append(asUtf8);
            return;
        }
        iconv_t cd = Open(toGb_, "GB18030", "UTF-8");
        check_.clear();
        // No replacement, so a character with no GB18030 form fails the conversion; otherwise the
        // bytes are kept only when they read back as the text.
        if (cd != kNoConverter && Convert(cd, utf8, check_, {}) && ReadsBackAs(check_, utf8)) {
            out.append(check_.data(), static_cast<qsizetype>(check_.size()));
            return;
        }
        // Text that has no GB18030 form reading back holds a character of
        // three or more UTF-8 bytes, and so reads back as UTF-8.
        out.append(asUtf8);
        return;
    }
    case FileEncoding::Utf16LE:
    case FileEncoding::Utf16BE: {
        // Malformed UTF-8 becomes U+FFFD, and a surrogate pair is written as its two units.
        const QString text = TextOfUtf8(asUtf8);
        const bool big = encoding_ == FileEncoding::Utf16BE;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            out.append(static_cast<char>(big ? u >> 8 : u & 0xFF));
            out.append(static_cast<char>(big ? u & 0xFF : u >> 8));
        }
        return;
    }
    }
}

void LineEncoder::AppendBreak(QByteArray& out, LineBreak lineBreak) {
    const std::string_view text = BreakText(lineBreak);
    // In UTF-16 a break goes through AppendText, so CR and LF take two bytes each; in the other
    // encodings the ASCII bytes are the same.
    if (encoding_ == FileEncoding::Utf16LE || encoding_ == FileEncoding::Utf16BE) {
        AppendText(out, text);
        return;
    }
    out.append(text.data(), static_cast<qsizetype>(text.size()));
}

QString DecodeLegacyText(QByteArrayView bytes, bool* hadMark) {
    FileLines lines(bytes);
    if (hadMark) *hadMark = !lines.Mark().isEmpty();
    std::string text;
    FileLines::Line line;
    while (lines.Next(&line)) {
        text += line.text;
        text += BreakText(line.lineBreak);
    }
    // The odd last byte of a UTF-16 file comes out as one U+FFFD; the mark is never part of a
    // line.
    if (!lines.Tail().isEmpty()) text += kReplacement;
    return TextOfUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace platform
