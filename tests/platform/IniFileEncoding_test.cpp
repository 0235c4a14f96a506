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
        // "模式一" in GB18030 is valid UTF-8 of two-byte characters, which
        // reads as GB18030 beside GB18030 lines: it goes in as GB18030.
        {"GB18030 file, new text whose GB18030 bytes are valid UTF-8 of two-byte characters",
         "",
         {"[Wall]", captionGb, "Wall_Mode1=\xC4\xA3\xCA\xBD\xB6\xFE"},
         "\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode1", "模式二"}},
         {"Wall", "Caption", "模式一"},
         1,
         "Caption=\xC4\xA3\xCA\xBD\xD2\xBB"},
        // "唷班安" in GB18030 is valid UTF-8 of three-byte characters, so it
        // would read back as other text: that line goes in as UTF-8.
        {"GB18030 file, new text whose GB18030 bytes would read as UTF-8",
         "",
         {"[Wall]", captionGb, "Wall_Mode1=\xC4\xA3\xCA\xBD\xB6\xFE"},
         "\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode1", "模式二"}},
         {"Wall", "Caption", "唷班安"},
         1,
         "Caption=唷班安"},
        {"GB18030 file with texts that are valid UTF-8 by chance",
         "",
         {"[ENGLISH]", "10001=\xCF\xB5\xCD\xB3(S)", "10008=\xC9\xE8\xD6\xC3", "[Wall]",
          "Wall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB"},
         "\r\n",
         {{"ENGLISH", "10001", "系统(S)"}, {"ENGLISH", "10008", "设置"}, {"Wall", "Wall_Mode0", "模式一"}},
         {"Wall", "Wall_Mode0", "模式三"},
         4,
         "Wall_Mode0=\xC4\xA3\xCA\xBD\xC8\xFD"},
        {"a stray Latin-1 byte, new text of two-byte UTF-8 characters",
         "",
         {"; caf\xE9 au lait", "[Wall]", caption, "Wall_Mode0=模式一"},
         "\r\n",
         {{"Wall", "Caption", "电视墙"}, {"Wall", "Wall_Mode0", "模式一"}},
         {"Wall", "Caption", "Café"},
         2,
         "Caption=Caf\xA8\xA6"},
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

// Without its last line that is not valid UTF-8, a GB18030 file would be
// read as UTF-8 as a whole, and its lines that are valid UTF-8 by chance as
// other text: it is written all in UTF-8.
TEST(IniFileEncoding, AFileThatWouldComeOutValidUtf8IsWrittenAllInUtf8) {
    const std::string gb = "[Wall]\r\nCaption=\xB5\xE7\xCA\xD3\xC7\xBD\r\nWall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB\r\n";
    for (bool erase : {false, true}) {
        SCOPED_TRACE(erase ? "key deleted" : "key changed");
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        WriteBytes(path, gb);
        {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadString("Wall", "Wall_Mode0", ""), "模式一");
            if (erase) ini.DeleteKey("Wall", "Caption");
            else ini.WriteString("Wall", "Caption", "Wall");
        }
        const std::string expected = erase ? "[Wall]\r\nWall_Mode0=模式一\r\n" : "[Wall]\r\nCaption=Wall\r\nWall_Mode0=模式一\r\n";
        EXPECT_EQ(QByteArray::fromStdString(ReadBytes(path)).toHex(' ').toStdString(),
                  QByteArray::fromStdString(expected).toHex(' ').toStdString());
        const QString again = dir.filePath("Again.ini");
        WriteBytes(again, ReadBytes(path));
        EXPECT_EQ(IniFile(again).ReadString("Wall", "Wall_Mode0", "").toStdString(), "模式一");
    }
}

// A line's leading U+FEFF is text, not a byte order mark: it survives a
// write and a read in every encoding.
TEST(IniFileEncoding, ALinesLeadingByteOrderMarkCharacterIsKept) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string name;
        std::string file;
    } cases[] = {
        {"UTF-8", bom + "[A]\r\n" + bom + "k=1\r\n"},
        {"GB18030", "[A]\r\n; \xC4\xE3\r\n\x84\x31\x95\x33k=1\r\n"},
        {"UTF-16 LE", "\xFF\xFE" + Utf16("[A]\r\n" + bom + "k=1\r\n", Order::LittleEndian)},
        {"UTF-16 BE", "\xFE\xFF" + Utf16("[A]\r\n" + bom + "k=1\r\n", Order::BigEndian)},
    };
    const QString feff(QChar(0xFEFF));   // QString::fromUtf8 would drop it
    const QString k = feff + "k", n = feff + "n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        WriteBytes(path, c.file);
        {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadSection("A"), QStringList{k});
            EXPECT_EQ(ini.ReadString("A", k, ""), "1");
            ini.WriteString("A", k, feff + "2");
            ini.WriteString("A", n, "3");
        }
        const QString again = dir.filePath("Again.ini");
        WriteBytes(again, ReadBytes(path));
        IniFile ini(again);
        EXPECT_EQ(ini.ReadSection("A"), (QStringList{k, n}));
        EXPECT_EQ(ini.ReadString("A", k, ""), feff + "2");
        EXPECT_EQ(ini.ReadString("A", n, ""), "3");
        EXPECT_FALSE(ini.ValueExists("A", "k"));
    }
}

// Random files of the pieces that matter to the parser: brackets, equals
// signs, quotes, blanks, every kind of line break, NUL, UTF-8, GB18030 and
// bytes that are neither. Parse, write, parse: the same keys and values.
using Entries = std::vector<std::tuple<QString, QString, QString>>;

Entries AllValues(const QString& path) {
    Entries out;
    IniFile ini(path);
    for (const QString& s : ini.ReadSections()) {
        EXPECT_TRUE(ini.SectionExists(s)) << s.toStdString();
        for (const QString& k : ini.ReadSection(s)) {
            EXPECT_TRUE(ini.ValueExists(s, k)) << s.toStdString() << "/" << k.toStdString();
            out.emplace_back(s, k, ini.ReadString(s, k, "<none>"));
        }
    }
    return out;
}

std::string RandomFile(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "[", "]", "=", ";", " ", "\t", "\"", "'", "a", "B", "k", "1", std::string(1, '\0'), "\xE9", "\xC4\xE3",
        "\xC4\xA3", "\xE7\x94\xB5", "\xCB\x86", "\x94\x39\xFC\x36", "\xFF", "\x80", "\xE7\x94", "\xEF\xBB\xBF"};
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
        case 0: line += '[' + junk(3) + ']' + junk(1); break;
        case 1:
        case 2: line += junk(3) + "=" + junk(4); break;
        case 3: line += ';' + junk(3); break;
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
