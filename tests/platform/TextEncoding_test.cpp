/*
 * Checks the text-encoding helpers. IsValidUtf8 applies strict UTF-8 rules, and TextOfUtf8 decodes
 * UTF-8 while keeping every U+FEFF. DecodeLegacyText picks UTF-16 by its mark, and otherwise reads
 * the whole file as UTF-8 or GB18030 or decides line by line, reporting through its second
 * argument whether a mark was dropped. FileLines tells which encoding a file's lines were in only
 * after they have all been read. LineEncoder writes a new line in that encoding so that
 * DecodeLegacyText gives the same text back.
 */
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

using platform::DecodeLegacyText;
using platform::FileEncoding;
using platform::FileLines;
using platform::IsValidUtf8;
using platform::LineBreak;
using platform::LineEncoder;
using platform::TextOfUtf8;

TEST(TextEncoding, Utf8Validity) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"ASCII", "[Wall]\r\nWall_Mode=1", true},
        {"empty", "", true},
        {"two, three and four bytes", "\xC3\xA9 \xE6\xA8\xA1 \xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"GB18030 text", "\xC4\xE3\xBA\xC3", false},
        {"GB18030 text that is valid UTF-8 by chance", "\xC4\xA3\xCA\xBD\xD2\xBB", true},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "abc\xE6\xA8", false},
        {"lone continuation byte", "a\x80z", false},
        {"F5 lead byte", "\xF5\x80\x80\x80", false},
    };
    // The table covers overlong forms, surrogates (ED A0 80 is U+D800), code points above
    // U+10FFFF, sequences cut short, lone continuation bytes and F5 lead bytes; F4 8F BF BF is
    // U+10FFFF, the highest valid code point.
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(TextEncoding, Utf8TextKeepsALeadingFeff) {
    // A leading EF BB BF decodes to U+FEFF rather than being dropped, and an invalid byte such as
    // FF becomes U+FFFD without swallowing the next character.
    EXPECT_EQ(TextOfUtf8("\xEF\xBB\xBFk"), QString(QChar(0xFEFF)) + "k");
    EXPECT_EQ(TextOfUtf8("\xEF\xBB\xBF\xEF\xBB\xBF"), QString(2, QChar(0xFEFF)));
    EXPECT_EQ(TextOfUtf8("\xEF\xBB\xBF\xFFk"), QString(QChar(0xFEFF)) + QChar(0xFFFD) + "k");
    EXPECT_EQ(TextOfUtf8("k\xE7\x94\xB5"), "k电");
}

TEST(TextEncoding, LegacyTextDecoding) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* text;   // UTF-8
        bool bom;
    } cases[] = {
        {"UTF-8", "Wall_Mode0=\xE6\xA8\xA1\xE5\xBC\x8F\xE4\xB8\x80", "Wall_Mode0=模式一", false},
        {"GB18030", "Input1=\xC4\xE3\xBA\xC3", "Input1=你好", false},
        // Valid UTF-8 is UTF-8, also where the bytes are GB18030 text as well.
        {"GB18030 that is valid UTF-8 by chance", "Wall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB", "Wall_Mode0=ģʽһ",
         false},
        {"short modifier letter", "Name=Wall\xCB\x86", "Name=Wallˆ", false},
        {"two scripts side by side", "Name=\xCE\xA9\xD0\x96", "Name=ΩЖ", false},
        // Beside GB18030, a line of two-byte UTF-8 characters is GB18030 that is valid UTF-8 by chance.
        {"line by line: a UTF-8 line of Chinese beside GB18030 lines",
         "A=\xE7\x94\xB5\xE8\xA7\x86\r\nB=\xC4\xE3\xBA\xC3\r\nC=Wall\xCB\x86\n", "A=电视\r\nB=你好\r\nC=Wall藛\n", false},
        {"line by line: GB18030 that is valid UTF-8 by chance",
         "[ENGLISH]\r\n10001=\xCF\xB5\xCD\xB3(S)\r\n10008=\xC9\xE8\xD6\xC3\r\nWall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB",
         "[ENGLISH]\r\n10001=系统(S)\r\n10008=设置\r\nWall_Mode0=模式一", false},
        {"a line's leading U+FEFF after the mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF" "A=\xE7\x94\xB5\r\nB=\xC4\xE3",
         "\xEF\xBB\xBF" "A=电\r\nB=你", true},
        {"line by line: a stray Latin-1 byte spoils only its own line",
         "; caf\xE9\r\nCaption=\xE7\x94\xB5\xE8\xA7\x86\xE5\xA2\x99", "; caf\xEF\xBF\xBD\r\nCaption=电视墙", false},
        {"UTF-16 LE with its mark", QByteArray("\xFF\xFE" "A\0=\0\x35\x75\r\0\n\0B\0", 14), "A=电\r\nB", true},
        {"UTF-16 BE with its mark", QByteArray("\xFE\xFF\0A\0=\x75\x35\0\r\0B", 12), "A=电\rB", true},
        {"UTF-16 with a lone surrogate and an odd last byte", QByteArray("\xFF\xFE\x00\xD8x\0y", 7),
         "\xEF\xBF\xBDx\xEF\xBF\xBD", true},
        {"UTF-8 Latin", "Name=Caf\xC3\xA9 \xC3\x84rger", "Name=Café Ärger", false},
        {"UTF-8 Cyrillic", "Name=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "Name=Привет", false},
        {"UTF-8 Greek and signs", "T=\xCE\xB1\xCE\xB2 25\xC2\xB0" "C \xC2\xB1" "1", "T=αβ 25°C ±1", false},
        {"GB18030 four-byte", "\x94\x39\xFC\x36", "\xF0\x9F\x98\x80", false},
        {"GB18030 with a bad byte", "\xC4\xA3\xFF\xD2\xBB", "模\xEF\xBF\xBD一", false},
        {"GB18030 cut at the end", "\xC4\xA3\xC4", "模\xEF\xBF\xBD", false},
        {"byte order mark dropped", "\xEF\xBB\xBF[A]", "[A]", true},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected value, so each check proves DecodeLegacyText
        // set it instead of leaving it alone.
        bool bom = !c.bom;
        EXPECT_EQ(DecodeLegacyText(c.bytes, &bom), TextOfUtf8(c.text)) << c.name;
        EXPECT_EQ(bom, c.bom) << c.name;
    }
}

TEST(TextEncoding, EncodingOfNewLines) {
    struct Case {
        const char* name;
        QByteArray bytes;
        FileEncoding encoding;
    } cases[] = {
        {"new file", "", FileEncoding::Utf8},
        {"UTF-8", "A=\xE7\x94\xB5\r\n", FileEncoding::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "A=1", FileEncoding::Utf8},
        {"GB18030", "A=\xC4\xE3\xBA\xC3\r\nB=\xC4\xA3\xCA\xBD\xD2\xBB\r\n", FileEncoding::Gb18030},
        {"GB18030 beside UTF-8 lines", "A=\xE7\x94\xB5\r\nB=\xC4\xE3\r\n", FileEncoding::Gb18030},
        {"GB18030 whose every line is valid UTF-8 by chance", "A=\xC4\xA3\xCA\xBD\xD2\xBB\r\n", FileEncoding::Utf8},
        {"a stray Latin-1 byte that is no GB18030", "; caf\xE9\r\nA=\xE7\x94\xB5\r\n", FileEncoding::MixedUtf8},
        {"UTF-16 LE", "\xFF\xFE" "A\0", FileEncoding::Utf16LE},
        {"UTF-16 BE", "\xFE\xFF\0A", FileEncoding::Utf16BE},
    };
    for (const Case& c : cases) {
        // The encoding is only settled once every line has been read, hence the empty loop that
        // drains the lines before Encoding() is asked.
        FileLines lines(c.bytes);
        FileLines::Line line;
        while (lines.Next(&line)) {
        }
        EXPECT_EQ(lines.Encoding(), c.encoding) << c.name;
    }
}

// A new line is written so that it reads back as its text; in a file read
// line by line, beside the file's other lines.
TEST(TextEncoding, NewLinesReadBackAsWritten) {
    struct Case {
        const char* name;
        FileEncoding encoding;
        const char* text;   // UTF-8
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", FileEncoding::Utf8, "A=模式三", "A=\xE6\xA8\xA1\xE5\xBC\x8F\xE4\xB8\x89"},
        {"UTF-8 of two-byte characters", FileEncoding::Utf8, "A=Café", "A=Caf\xC3\xA9"},
        {"GB18030", FileEncoding::Gb18030, "A=模式三", "A=\xC4\xA3\xCA\xBD\xC8\xFD"},
        {"GB18030 four-byte", FileEncoding::Gb18030, "A=\xF0\x9F\x98\x80", "A=\x94\x39\xFC\x36"},
        {"GB18030 bytes that are valid UTF-8 of two-byte characters stay GB18030", FileEncoding::Gb18030, "A=模式一",
         "A=\xC4\xA3\xCA\xBD\xD2\xBB"},
        {"GB18030 bytes that would read as UTF-8 are written as UTF-8", FileEncoding::Gb18030, "A=唷班安",
         "A=\xE5\x94\xB7\xE7\x8F\xAD\xE5\xAE\x89"},
        {"ASCII in GB18030", FileEncoding::Gb18030, "A=1", "A=1"},
        {"UTF-8 beside a stray byte", FileEncoding::MixedUtf8, "A=模式一", "A=\xE6\xA8\xA1\xE5\xBC\x8F\xE4\xB8\x80"},
        {"UTF-8 that would read as GB18030 is written as GB18030", FileEncoding::MixedUtf8, "A=Café",
         "A=Caf\xA8\xA6"},
        {"UTF-16 LE", FileEncoding::Utf16LE, "A=电", QByteArray("A\0=\0\x35\x75", 6)},
        {"UTF-16 BE", FileEncoding::Utf16BE, "A=\xF0\x9F\x98\x80", QByteArray("\0A\0=\xD8\x3D\xDE\x00", 8)},
        {"UTF-16 keeps a line's leading U+FEFF", FileEncoding::Utf16LE, "\xEF\xBB\xBF" "A=1",
         QByteArray("\xFF\xFE" "A\0=\0" "1\0", 8)},
    };
    for (const Case& c : cases) {
        // A fresh encoder per case, so nothing carries over between cases.
        LineEncoder encoder(c.encoding);
        QByteArray out;
        encoder.AppendText(out, c.text);
        // Comparing spaced hex makes a mismatch show the differing bytes.
        EXPECT_EQ(out.toHex(' '), c.bytes.toHex(' ')) << c.name;
        // Before the line: the file's mark, or a line that makes the file one read line by line.
        QByteArray before;
        // Each prefix makes DecodeLegacyText treat the file as written in the case's encoding. A
        // GB18030 line or a stray Latin-1 byte forces line-by-line reading, and the UTF-16 marks
        // select the byte order.
        switch (c.encoding) {
        case FileEncoding::Utf8: break;
        case FileEncoding::Gb18030: before = "; \xC4\xE3\n"; break;
        case FileEncoding::MixedUtf8: before = "; caf\xE9\n"; break;
        case FileEncoding::Utf16LE: before = "\xFF\xFE"; break;
        case FileEncoding::Utf16BE: before = "\xFE\xFF"; break;
        }
        const QString text = DecodeLegacyText(before + out);
        // Only the text after the last newline is compared, that is the new line alone; with no
        // prefix lastIndexOf gives -1, so sliced(0) takes the whole text.
        EXPECT_EQ(text.sliced(text.lastIndexOf(u'\n') + 1), TextOfUtf8(c.text)) << c.name;
    }
    // In UTF-16 LE, CRLF gives 0D 00 0A 00, None adds nothing and LF gives 0A 00, six bytes in
    // all.
    QByteArray breaks;
    LineEncoder utf16(FileEncoding::Utf16LE);
    utf16.AppendBreak(breaks, LineBreak::CRLF);
    utf16.AppendBreak(breaks, LineBreak::None);
    utf16.AppendBreak(breaks, LineBreak::LF);
    EXPECT_EQ(breaks, QByteArray("\r\0\n\0\n\0", 6));
}

}  // namespace
