// The text of settings files in their encodings: read, one key changed,
// written and read again. Lines nobody changed keep their bytes; every value
// reads back as written.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/IniFile.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;

std::string ReadBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

enum class Order { LittleEndian, BigEndian };

std::string Utf16(const std::string& utf8, Order order) {
    std::string out;
    for (QChar c : U(utf8)) {
        const char16_t u = c.unicode();
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += order == Order::BigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

std::vector<std::string> Utf16Lines(const std::vector<std::string>& lines, Order order) {
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(Utf16(l, order));
    return out;
}

struct Key {
    std::string section;
    std::string key;
    std::string value;   // UTF-8
};

struct FileCase {
    std::string name;
    std::string mark;
    std::vector<std::string> lines;   // each line's bytes, break excluded
    std::string lineBreak;
    std::vector<Key> keys;            // every key, with the value it reads as
    Key change;                       // the key written, with the value written
    size_t changedLine;               // the line the key stands on
    std::string changedBytes;         // that line as written
    bool writtenByProgram = false;    // the program writes the file from keys first
};

std::string Join(const FileCase& c, const std::vector<std::string>& lines) {
    std::string out = c.mark;
    for (const std::string& l : lines) out += l + c.lineBreak;
    return out;
}

void ExpectValues(const QString& path, const std::vector<Key>& keys) {
    IniFile ini(path);
    for (const Key& k : keys)
        EXPECT_EQ(ini.ReadString(U(k.section), U(k.key), "<none>").toStdString(), k.value) << k.section << "/" << k.key;
}

TEST(IniFileEncoding, OneKeyChangedKeepsEveryOtherLineAndReadsBackAsWritten) {
    const std::string caption = "Caption=电视墙", captionGb = "Caption=\xB5\xE7\xCA\xD3\xC7\xBD";
    const std::vector<std::string> wide = {"[Wall]", caption, "Name=Wall\xCB\x86", "[SETTING]", "Language=0"};
    const std::vector<Key> wideKeys = {
        {"Wall", "Caption", "电视墙"}, {"Wall", "Name", "Wallˆ"}, {"SETTING", "Language", "0"}};

    const std::vector<FileCase> cases = {
        {"a stray Latin-1 byte beside UTF-8 Chinese",
         "",
         {"; caf\xE9 au lait", "[Wall]", caption, "Wall_Mode0=模式一", "[SETTING]", "Language=0"},
         "\r\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode0", "模式一"}, {"SETTING", "Language", "0"}},
         {"SETTING", "Language", "1"},
         5,
         "Language=1"},
        {"GB18030 file",
         "",
         {"[Wall]", captionGb, "Wall_Mode1=\xC4\xA3\xCA\xBD\xB6\xFE", "[SETTING]", "Language=0"},
         "\r\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode1", "模式二"}, {"SETTING", "Language", "0"}},
         {"Wall", "Wall_Mode1", "模式三"},
         2,
         "Wall_Mode1=\xC4\xA3\xCA\xBD\xC8\xFD"},
        // "模式一" in GB18030 is valid UTF-8 as well, so it would read back as
        // other text: that line goes in as UTF-8.
        {"GB18030 file, new text whose GB18030 bytes are valid UTF-8",
         "",
         {"[Wall]", captionGb, "Wall_Mode1=\xC4\xA3\xCA\xBD\xB6\xFE"},
         "\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode1", "模式二"}},
         {"Wall", "Caption", "模式一"},
         1,
         "Caption=模式一"},
        {"short modifier-letter text",
         "",
         {"[Wall]", "Name=Wall\xCB\x86", "Pair=\xCE\xA9\xD0\x96", "[SETTING]", "Language=0"},
         "\r\n",
         {{"Wall", "Name", "Wallˆ"}, {"Wall", "Pair", "ΩЖ"}, {"SETTING", "Language", "0"}},
         {"Wall", "Name", "Wall˜"},
         1,
         "Name=Wall˜"},
        {"UTF-16 LE with its mark", "\xFF\xFE", Utf16Lines(wide, Order::LittleEndian),
         Utf16("\r\n", Order::LittleEndian), wideKeys, {"Wall", "Caption", "模式三\xF0\x9F\x98\x80"}, 1,
         Utf16("Caption=模式三\xF0\x9F\x98\x80", Order::LittleEndian)},
        {"UTF-16 BE with its mark", "\xFE\xFF", Utf16Lines(wide, Order::BigEndian), Utf16("\r\n", Order::BigEndian),
         wideKeys, {"SETTING", "Language", "1"}, 4, Utf16("Language=1", Order::BigEndian)},
        {"a file the program wrote", "", {"[Wall]", caption, "Name=Wall\xCB\x86", "Pair=\xCE\xA9\xD0\x96", "[SETTING]",
          "Language=0"},
         "\r\n", {{"Wall", "Caption", "电视墙"}, {"Wall", "Name", "Wallˆ"}, {"Wall", "Pair", "ΩЖ"},
                  {"SETTING", "Language", "0"}},
         {"SETTING", "Language", "1"}, 5, "Language=1", true},
    };

    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        const std::string before = Join(c, c.lines);
        if (c.writtenByProgram) {
            {
                IniFile ini(path);
                for (const Key& k : c.keys) ini.WriteString(U(k.section), U(k.key), U(k.value));
            }
            ASSERT_EQ(ReadBytes(path), before);
        } else {
            WriteBytes(path, before);
        }

        ExpectValues(path, c.keys);
        { IniFile(path).WriteString(U(c.change.section), U(c.change.key), U(c.change.value)); }

        std::vector<std::string> lines = c.lines;
        lines[c.changedLine] = c.changedBytes;
        const std::string after = Join(c, lines);
        EXPECT_EQ(QByteArray::fromStdString(ReadBytes(path)).toHex(' ').toStdString(),
                  QByteArray::fromStdString(after).toHex(' ').toStdString());

        // Read again from disk, by a document of its own.
        const QString again = dir.filePath("Again.ini");
        WriteBytes(again, ReadBytes(path));
        std::vector<Key> expected = c.keys;
        for (Key& k : expected)
            if (k.section == c.change.section && k.key == c.change.key) k.value = c.change.value;
        ExpectValues(again, expected);
    }
}

// Random files of the pieces that matter to the parser: brackets, equals
// signs, quotes, blanks, every kind of line break, NUL, UTF-8, GB18030 and
// bytes that are neither. Parse, write, parse: the same keys and values.
using Entries = std::vector<std::tuple<QString, QString, QString>>;

Entries AllValues(const QString& path) {
    Entries out;
    IniFile ini(path);
    for (const QString& s : ini.ReadSections())
        for (const QString& k : ini.ReadSection(s)) out.emplace_back(s, k, ini.ReadString(s, k, "<none>"));
    return out;
}

std::string RandomFile(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "[", "]", "=", ";", " ", "\t", "\"", "'", "a", "B", "k", "1", std::string(1, '\0'), "\xE9", "\xC4\xE3",
        "\xC4\xA3", "\xE7\x94\xB5", "\xCB\x86", "\x94\x39\xFC\x36", "\xFF", "\x80", "\xE7\x94"};
    static const std::vector<std::string> breaks = {"\r\n", "\n", "\r", ""};
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    auto junk = [&](int most) {
        std::string r;
        for (int i = std::uniform_int_distribution<int>(0, most)(rng); i > 0; --i) r += pick(pieces);
        return r;
    };
    // Mostly lines that look like sections and keys, with junk in and around them.
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 16)(rng); n > 0; --n) {
        std::string line = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? junk(1) : "";
        switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
        case 0: line += "[" + junk(3) + "]" + junk(1); break;
        case 1:
        case 2: line += junk(3) + "=" + junk(4); break;
        case 3: line += ";" + junk(3); break;
        default: line += junk(6); break;
        }
        text += line + pick(breaks);
    }
    switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
    case 0: return "\xEF\xBB\xBF" + text;
    case 1: return "\xFF\xFE" + Utf16(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toStdString(),
                                     Order::LittleEndian);
    case 2: return "\xFE\xFF" + text;   // UTF-16 of any bytes, an odd last byte too
    default: return text;
    }
}

TEST(IniFileEncoding, RandomFilesReadBackTheSameAfterAWrite) {
    std::mt19937 rng(20240611);
    QTemporaryDir dir;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::string before = RandomFile(rng);
        const QString path = dir.filePath(QString("f%1.ini").arg(round));
        WriteBytes(path, before);
        const Entries parsed = AllValues(path);

        // A new key: everything before it stays as it was (an odd last byte
        // of a UTF-16 file stays last), and so does every value.
        { IniFile(path).WriteString("Fuzz", "Key", "值ˆ"); }
        const std::string written = ReadBytes(path);
        const bool utf16 = before.starts_with("\xFF\xFE") || before.starts_with("\xFE\xFF");
        const size_t tail = utf16 ? before.size() % 2 : 0;
        EXPECT_EQ(written.substr(0, before.size() - tail), before.substr(0, before.size() - tail));
        EXPECT_EQ(written.substr(written.size() - tail), before.substr(before.size() - tail));
        Entries withNewKey = parsed;
        withNewKey.emplace_back("Fuzz", "Key", "值ˆ");
        EXPECT_EQ(AllValues(path), withNewKey);

        // A key of the file rewritten.
        QString section, key;
        for (const auto& [s, k, v] : parsed) {
            if (s.contains(QChar(0)) || k.contains(QChar(0))) continue;   // a caller's NUL is dropped
            section = s;
            key = k;
            { IniFile(path).WriteString(s, k, "v2"); }
            break;
        }

        // Parsed again from disk: what memory held.
        const Entries held = AllValues(path);
        const QString again = dir.filePath(QString("g%1.ini").arg(round));
        WriteBytes(again, ReadBytes(path));
        EXPECT_EQ(AllValues(again), held) << QByteArray::fromStdString(before).toHex(' ').toStdString();
        if (!key.isNull()) {
            EXPECT_EQ(IniFile(again).ReadString(section, key, ""), "v2");
        }
    }
}

}  // namespace
