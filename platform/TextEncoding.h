#pragma once
// Text of settings and language files.
//
// A file that starts with a UTF-16 byte order mark (little or big endian) is
// UTF-16. A file that is valid UTF-8 as a whole is UTF-8, even where it
// could be GB18030 that is valid UTF-8 by chance: new files are written in
// UTF-8, and a text of two-byte characters (Latin, Greek, Cyrillic) has the
// same bytes as some GB18030 text, so only the whole file can tell, and a
// GB18030 file of more than a few Chinese texts is almost never valid UTF-8.
// Any other file is read line by line, as older versions of the program
// wrote GB18030: a line that is not valid UTF-8 is GB18030; a line that is
// valid UTF-8 is UTF-8 when it holds a character of three or four bytes
// (Chinese in UTF-8) or does not decode cleanly as GB18030; a line whose
// UTF-8 reading holds only two-byte characters (U+0080 to U+07FF) and that
// decodes cleanly as GB18030 is GB18030, as short GB18030 texts often are
// such lines by chance ("系统" is CF B5 CD B3, "ϵͳ" as UTF-8). In a file
// read line by line, a new or changed line is written in the file's
// encoding where those bytes read back as its text by this rule, else in
// the other one, which then does (GB18030 bytes of two-byte characters are
// never valid UTF-8); a file read line by line that would be written valid
// UTF-8 as a whole is written all in UTF-8, each line as its text, so that
// no line reads differently.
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

// UTF-8 to text, a malformed sequence as U+FFFD. Unlike QString::fromUtf8,
// a leading U+FEFF is kept: it is text, not a byte order mark.
QString TextOfUtf8(QByteArrayView utf8);

// GB18030 to text through glibc iconv; a byte that starts no valid sequence
// becomes U+FFFD (and *clean false) and decoding goes on with the next byte.
QString DecodeGb18030(QByteArrayView bytes, bool* clean = nullptr);

// How a file is read, and the encoding its new and changed lines are
// written in first (see above).
enum class FileEncoding : uint8_t {
    Utf8,        // valid UTF-8 as a whole, or a new file
    Gb18030,     // read line by line, every line read as GB18030 decodes cleanly
    MixedUtf8,   // read line by line, some line decodes neither as UTF-8 nor cleanly as GB18030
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
    bool gbClean_ = true;     // every line read as GB18030 decodes cleanly
    std::string buffer_;      // text of a line that is not UTF-8 in the file
    void* gb_ = nullptr;      // iconv handle, opened at the first GB18030 line

    bool NextUtf16(Line* line);
};

// Writes lines in a file's encoding; in a file read line by line, each line
// in the encoding that reads back as its text (see above).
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
    std::string back_;

    bool ReadsBackAs(std::string_view bytes, std::string_view utf8);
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
