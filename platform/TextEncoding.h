#pragma once
// Text of settings and language files. A file that is valid UTF-8 is UTF-8.
// A file that is not is read line by line: a line that is valid UTF-8 as
// UTF-8, any other line as GB18030 (the encoding of files written by older
// versions of the program). A file that starts with a UTF-16 byte order mark
// (little or big endian) is UTF-16.
//
// Readers get each line's bytes as they stand in the file, so that a line
// nobody changed can be written back byte for byte, and its text as UTF-8;
// writers turn new lines back into the file's encoding.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(QByteArrayView bytes);

// GB18030 to text through glibc iconv; a byte that starts no valid sequence
// becomes U+FFFD (and *clean false) and decoding goes on with the next byte.
QString DecodeGb18030(QByteArrayView bytes, bool* clean = nullptr);

// The encoding new and changed lines of a file are written in.
enum class FileEncoding : uint8_t {
    Utf8,
    Gb18030,   // not valid UTF-8, and every line that is not UTF-8 is clean GB18030
    Utf16LE,
    Utf16BE,
};

enum class LineBreak : uint8_t { None, LF, CR, CRLF };

// The lines of a file's bytes, in order. A line ends at LF, CR or CR LF (in
// UTF-16: at those code units).
class FileLines {
public:
    struct Line {
        qsizetype start = 0;    // offset of the line's bytes in the file, break excluded
        qsizetype size = 0;
        LineBreak lineBreak = LineBreak::None;
        std::string_view text;  // UTF-8; valid until the next call of Next
    };

    explicit FileLines(QByteArrayView file);
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // The byte order mark at the start of the file (UTF-8 or UTF-16), or none.
    QByteArrayView Mark() const { return file_.first(markSize_); }
    // An odd last byte of a UTF-16 file: part of no line, kept at the end.
    QByteArrayView Tail() const { return file_.sliced(end_); }
    // False at the end of the file.
    bool Next(Line* line);
    // Known once Next has returned false.
    FileEncoding Encoding() const;

private:
    QByteArrayView file_;
    qsizetype markSize_ = 0;
    qsizetype end_ = 0;       // of the lines
    qsizetype pos_ = 0;
    qsizetype nextLf_ = -1;   // the next LF and CR at or after pos_ (UTF-8 and GB18030 files)
    qsizetype nextCr_ = -1;
    bool utf16_ = false;
    bool bigEndian_ = false;
    bool wholeUtf8_ = true;   // the file is valid UTF-8
    bool gbClean_ = true;     // every line that is not UTF-8 is clean GB18030
    std::string buffer_;      // text of a line that is not UTF-8 in the file
    void* gb_ = nullptr;      // iconv handle, opened at the first GB18030 line

    bool NextUtf16(Line* line);
};

// Writes lines in a file's encoding. A line whose GB18030 form would read
// back as other text (because those bytes are also valid UTF-8) is written
// as UTF-8, which the line-by-line reading gives back unchanged.
class LineEncoder {
public:
    explicit LineEncoder(FileEncoding encoding);
    ~LineEncoder();
    LineEncoder(const LineEncoder&) = delete;
    LineEncoder& operator=(const LineEncoder&) = delete;

    void AppendText(QByteArray& out, std::string_view utf8);
    void AppendBreak(QByteArray& out, LineBreak lineBreak);

private:
    FileEncoding encoding_;
    void* toGb_ = nullptr;
    void* fromGb_ = nullptr;
    std::string check_;
};

// The whole text of a file by the rules above, line breaks as in the file;
// the byte order mark is dropped and reported in *hadMark.
QString DecodeLegacyText(QByteArrayView bytes, bool* hadMark = nullptr);

// Appends the UTF-8 form of UTF-16 text, an unpaired surrogate as U+FFFD,
// leaving out the code points for which drop is true. Out: a byte container
// with push_back.
template <class Out, class Drop>
void AppendUtf8(Out& out, QStringView text, Drop drop) {
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
            else
                c = 0xFFFD;
        }
        if (drop(c)) continue;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace platform
