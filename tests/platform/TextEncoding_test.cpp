#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

using platform::DecodeLegacyText;
using platform::IsValidUtf8;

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
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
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
        {"GB18030 that is valid UTF-8 by chance", "Wall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB", "Wall_Mode0=模式一",
         false},
        {"UTF-8 Latin", "Name=Caf\xC3\xA9 \xC3\x84rger", "Name=Café Ärger", false},
        {"UTF-8 Cyrillic", "Name=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "Name=Привет", false},
        {"UTF-8 Greek and signs", "T=\xCE\xB1\xCE\xB2 25\xC2\xB0" "C \xC2\xB1" "1", "T=αβ 25°C ±1", false},
        {"GB18030 four-byte", "\x94\x39\xFC\x36", "\xF0\x9F\x98\x80", false},
        {"GB18030 with a bad byte", "\xC4\xA3\xFF\xD2\xBB", "模\xEF\xBF\xBD一", false},
        {"GB18030 cut at the end", "\xC4\xA3\xC4", "模\xEF\xBF\xBD", false},
        {"byte order mark dropped", "\xEF\xBB\xBF[A]", "[A]", true},
    };
    for (const Case& c : cases) {
        bool bom = !c.bom;
        EXPECT_EQ(DecodeLegacyText(c.bytes, &bom), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(bom, c.bom) << c.name;
    }
}

}  // namespace
