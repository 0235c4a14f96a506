/*
 * Tests platform::IniFile against real files in temporary folders, checking both what each call
 * returns and the exact bytes left on disk. The main table pairs starting file text with an
 * operation built from small composable lambdas, an expected result string and expected file
 * bytes. Each row runs in a fresh folder, and its IniFile scope closes before the bytes are read,
 * because the tests show writes reach disk only when the outermost object for a file goes away.
 * The remaining tests cover several areas: failures reported through recording seams, GB18030
 * files, and names holding U+FEFF or NUL. They also cover file mode, shared documents counted by
 * write and load counters, reloading after disk changes, and line breaks around blank lines.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "platform/RecordingSeams.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;

// Returns nullopt when the file cannot be opened, so callers can tell a missing file from an empty
// one ("") and compare both with EXPECT_EQ.
std::optional<std::string> ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll().toStdString();
}

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test goes
// on; Truncate makes the bytes replace any earlier content.
void WriteBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// fromStdString reads the bytes as UTF-8, so rows can spell non-ASCII names and values directly in
// source.
QString Q(const std::string& s) { return QString::fromStdString(s); }

using Op = std::function<QString(IniFile&)>;

Op Read(const char* section, const char* key, const std::string& def = "<none>") {
    return [=](IniFile& f) { return f.ReadString(section, key, Q(def)); };
}
// Renders the integer as decimal text so every Op yields a QString that compares with
// Case::result.
Op Int(const char* section, const char* key, int def) {
    return [=](IniFile& f) { return QString::number(f.ReadInteger(section, key, def)); };
}
// Renders the flag as "true" or "false" text, again so all Ops share one return type.
Op Bool(const char* section, const char* key, bool def) {
    return [=](IniFile& f) { return QString(f.ReadBool(section, key, def) ? "true" : "false"); };
}
// Returns an empty QString, which is why every pure write row expects "" as its result.
Op Write(const std::string& section, const std::string& key, const std::string& value) {
    return [=](IniFile& f) {
        f.WriteString(Q(section), Q(key), Q(value));
        return QString();
    };
}
// Runs first only for its effect and returns what second returns; nesting Then chains three steps,
// as in "new keys keep their order".
Op Then(Op first, Op second) {
    return [=](IniFile& f) {
        first(f);
        return second(f);
    };
}
// Length in UTF-8 bytes of what op returns.
Op Bytes(Op op) {
    // For kLongChinese this gives 2046: each character there is three UTF-8 bytes, and 682
    // characters (2046 bytes) is the most that fits under 2047 without splitting one.
    return [=](IniFile& f) { return QString::number(op(f).toUtf8().size()); };
}

// Joins the flags as 1 or 0 separated by single spaces, e.g. {true, true, false} gives "1 1 0".
QString Flags(std::initializer_list<bool> flags) {
    QStringList parts;
    for (bool b : flags) parts << (b ? "1" : "0");
    return parts.join(' ');
}

// Default for Case::after: the file must end up byte for byte as before, or still absent when
// before is kNoFile.
constexpr const char* kUnchanged = "<unchanged>";
// Null pointer, so the loop skips writing any file and the operation starts with the path missing.
constexpr const char* kNoFile = nullptr;

// One table row: before is the starting file, result is compared with what op returns, and after
// with the file bytes once the IniFile is gone.
struct Case {
    std::string name;
    const char* before;   // kNoFile: no file
    Op op;
    std::string result;
    std::string after = kUnchanged;
};

// 3000 bytes, well past the 2047-byte cut that reads apply; kLongFile serves both as input and as
// the expected file when a long value is written whole.
const std::string kLong(3000, 'a');
const std::string kLongFile = "[A]\r\nk=" + kLong + "\r\n";
// Concatenates n copies of s; used to build a long run of multibyte characters.
std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}
// Long enough that the 2047-byte cut must land inside the run, testing that it stops on a
// character boundary.
const std::string kLongChinese = "[A]\r\nk=" + Repeat("模", 1000) + "\r\n";

TEST(IniFile, Cases) {
    // Integer rows build their file text at run time; keep it alive.
    std::vector<std::string> texts;
    // Stores the file text in texts so the c_str pointer held by the Case stays valid; the default
    // -1 makes an expected -1 mean the stored text was rejected.
    auto IntRow = [&](const char* stored, int expected) {
        texts.push_back(std::string("[A]\r\nk=") + stored + "\r\n");
        return Case{std::string("integer \"") + stored + "\"", texts.back().c_str(), Int("A", "k", -1),
                    std::to_string(expected)};
    };
    // Reserving up front means push_back never reallocates, which would move short strings held
    // inline and leave earlier c_str pointers dangling; it holds while fewer than 64 integer rows
    // exist.
    texts.reserve(64);

    // Rows are grouped by behavior; IntRow calls run while this vector is being built, so texts is
    // filled before the loop starts.
    const std::vector<Case> cases = {
        // Names without regard to case, blanks around names.
        {"began reads Began", "[SETTING]\r\nBegan=1\r\n", Int("SETTING", "began", 0), "1"},
        {"Began reads began", "[setting]\r\nbegan=1\r\n", Bool("SETTING", "Began", false), "true"},
        {"began rewrites Began in its own spelling", "[SETTING]\r\nBegan=1\r\n", Write("setting", "began", "0"), "",
         "[SETTING]\r\nBegan=0\r\n"},
        {"blanks around names", "  [ Wall ]  \r\n\t Wall_Mode \t=\t 3 \t\r\n", Read("WALL", "wall_mode"), "3"},
        {"only ASCII letters fold", "[A]\r\nÄ=1\r\n", Read("a", "ä"), "<none>"},

        // Values: blanks, quotes, splitting.
        {"blanks around a value", "[A]\r\nk=  two  words \t\r\n", Read("A", "k"), "two  words"},
        {"double quotes", "[A]\r\nk=\"quoted value\"\r\n", Read("A", "k"), "quoted value"},
        {"single quotes", "[A]\r\nk= 'single' \r\n", Read("A", "k"), "single"},
        {"blanks inside quotes kept", "[A]\r\nk=\" inner \"\r\n", Read("A", "k"), " inner "},
        {"one pair only", "[A]\r\nk=\"\"x\"\"\r\n", Read("A", "k"), "\"x\""},
        {"unmatched quote kept", "[A]\r\nk=\"half\r\n", Read("A", "k"), "\"half"},
        {"mixed quotes kept", "[A]\r\nk='mixed\"\r\n", Read("A", "k"), "'mixed\""},
        {"a lone quote is no pair", "[A]\r\nk=\"\r\n", Read("A", "k"), "\""},
        {"split at the first equals sign", "[A]\r\nk = a=b\r\n", Read("A", "k"), "a=b"},
        {"empty value is no default", "[A]\r\nk=\r\n", Read("A", "k", "d"), ""},
        {"default loses its trailing blanks", "[A]\r\n", Read("A", "k", "  left kept \t "), "  left kept"},
        {"UTF-8 text", "[Wall]\r\nWall_Mode0=模式一\r\n", Read("wall", "WALL_MODE0"), "模式一"},
        {"byte order mark", "\xEF\xBB\xBF[A]\r\nx=1\r\n", Read("A", "x"), "1"},
        {"byte order mark kept on write", "\xEF\xBB\xBF[A]\r\nx=1\r\n", Write("A", "x", "2"), "",
         "\xEF\xBB\xBF[A]\r\nx=2\r\n"},

        // Ignored lines.
        {"comment with equals sign is no key", "[A]\r\n;k=1\r\n", Read("A", "k"), "<none>"},
        {"lines before the first section belong to none", "k=1\r\n[A]\r\n", Read("", "k"), "<none>"},
        {"line without equals sign", "[A]\r\nk\r\n", Read("A", "k"), "<none>"},
        {"section header without bracket", "[A\r\nk=1\r\n", Read("A", "k"), "1"},
        {"LF line ends", "[A]\nx=1\ny=2\n", Read("A", "y"), "2"},
        {"lone CR ends a line", "[A]\rx=1\ry=2", Read("A", "y"), "2"},

        // First duplicate wins.
        {"first duplicate key read", "[A]\r\nk=1\r\nK=2\r\n", Read("A", "k"), "1"},
        {"first duplicate key written", "[A]\r\nk=1\r\nK=2\r\n", Write("A", "K", "9"), "", "[A]\r\nk=9\r\nK=2\r\n"},
        {"first duplicate section read", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", Read("A", "j"), "<none>"},
        {"first duplicate section written", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", Write("a", "n", "5"), "",
         "[A]\r\nk=1\r\nn=5\r\n[a]\r\nk=2\r\n"},

        // Integers and flags.
        IntRow("12a", -1),
        IntRow("", -1),
        IntRow("+7", 7),
        IntRow("-0", 0),
        IntRow("2147483647", 2147483647),
        IntRow("2147483648", -1),
        IntRow("-2147483648", -2147483647 - 1),
        IntRow("-2147483649", -1),
        IntRow("99999999999999999999", -1),
        IntRow(" 42 ", 42),
        IntRow("'5'", 5),
        IntRow("\"-12\"", -12),
        IntRow("' 5 '", -1),
        IntRow("0x10", -1),
        IntRow("1 2", -1),
        IntRow("-", -1),
        IntRow("+-1", -1),
        IntRow("１２", -1),
        {"integer missing", "[A]\r\n", Int("A", "k", 200), "200"},
        {"flag 2 is true", "[A]\r\nf=2\r\n", Bool("A", "f", false), "true"},
        {"flag -1 is true", "[A]\r\nf=-1\r\n", Bool("A", "f", false), "true"},
        {"flag 0 is false", "[A]\r\nf=0\r\n", Bool("A", "f", true), "false"},
        {"malformed flag takes default", "[A]\r\nf=yes\r\n", Bool("A", "f", true), "true"},
        {"missing flag takes default", "[A]\r\n", Bool("A", "f", false), "false"},
        {"WriteBool true", "[A]\r\n",
         [](IniFile& f) { f.WriteBool("A", "t", true); f.WriteBool("A", "f", false); return QString(); }, "",
         "[A]\r\nt=1\r\nf=0\r\n"},
        {"WriteInteger", "[A]\r\n", [](IniFile& f) { f.WriteInteger("A", "n", -2147483647 - 1); return QString(); },
         "", "[A]\r\nn=-2147483648\r\n"},

        // Writes keep everything else.
        {"comments, unknown lines and order survive",
         "; top\r\nstray line\r\n[A]\r\n; about x\r\nx = 1 ; note\r\njunk\r\n\r\n[B]\r\ny=2\r\n", Write("A", "X", "5"),
         "", "; top\r\nstray line\r\n[A]\r\n; about x\r\nx=5\r\njunk\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key after the last key of its section", "[A]\r\nx=1\r\n; tail\r\n\r\n[B]\r\ny=2\r\n",
         Write("a", "z", "-3"), "", "[A]\r\nx=1\r\nz=-3\r\n; tail\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key in a section without keys", "[A]\r\n; only a comment\r\n\r\n[B]\r\ny=2\r\n", Write("A", "k", "v"),
         "", "[A]\r\n; only a comment\r\nk=v\r\n\r\n[B]\r\ny=2\r\n"},
        {"new keys keep their order", "[A]\r\nx=1\r\n",
         Then(Write("A", "b", "2"), Then(Write("A", "a", "3"), Write("A", "x", "4"))), "",
         "[A]\r\nx=4\r\nb=2\r\na=3\r\n"},
        {"new section at the end of the file", "[A]\r\nx=1\r\n\r\n; end\r\n", Write("B", "y", "2"), "",
         "[A]\r\nx=1\r\n\r\n; end\r\n[B]\r\ny=2\r\n"},
        {"file without a final line break", "[A]\r\nx=1", Write("A", "y", "2"), "", "[A]\r\nx=1\r\ny=2\r\n"},
        {"LF file stays LF", "[A]\nx=1\n", Write("B", "y", "2"), "", "[A]\nx=1\n[B]\ny=2\n"},
        {"rewriting keeps the key's place and spelling", "[A]\r\n  MyKey  =  old\r\nz=1\r\n",
         Write("a", "mykey", "new"), "", "[A]\r\nMyKey=new\r\nz=1\r\n"},
        {"writing the stored text changes nothing", "[A]\r\nx=1\r\n", Write("A", "x", "1"), ""},
        {"reading never writes", "[A]\r\nx = 1\r\n", Read("A", "x"), "1"},

        // Create-if-missing.
        {"a write creates a missing file", kNoFile, Write("S", "k", "v"), "", "[S]\r\nk=v\r\n"},
        {"create-if-missing makes an empty file", kNoFile,
         [](IniFile& f) { return QString(IniFile::EnsureExists(f.FileName()) ? "true" : "false"); }, "true", ""},
        {"create-if-missing leaves a file alone", "[A]\r\nx=1\r\n",
         [](IniFile& f) { return QString(IniFile::EnsureExists(f.FileName()) ? "true" : "false"); }, "true"},
        {"a missing file reads defaults", kNoFile, Int("SETTING", "Row", 3), "3"},

        // Nothing written can add lines.
        {"CR and LF in a value cannot add a key or section", "[A]\r\n",
         Then(Write("A", "k", std::string("a\r\n[B]\r\nb=1\nc=2") + '\0' + "x"),
              [](IniFile& f) { return f.ReadString("B", "b", "none") + "|" + f.ReadString("A", "c", "none"); }),
         "none|none", "[A]\r\nk=a[B]b=1c=2x\r\n"},
        {"line breaks and equals sign in a key", "[A]\r\n",
         Then(Write("A", "x=y\r\nz", "1"), Read("A", "xyz")), "1", "[A]\r\nxyz=1\r\n"},
        {"bracket and line breaks in a section name", "",
         Then(Write("a]\r\n[b", "k", "1"), Read("a]\r\n[b", "k")), "1", "[a[b]\r\nk=1\r\n"},
        {"a key cannot turn into a section or comment", "[A]\r\n",
         Then(Write("A", "[x", "1"), Write("A", " ; c", "2")), "", "[A]\r\nx=1\r\nc=2\r\n"},
        {"a new key before a blank LF line, in a file whose first break is CR", "[A]\r[B]\n\n[C]\nx=1\n",
         Write("B", "k", "1"), "", "[A]\r[B]\nk=1\r\n\n[C]\nx=1\n"},
        {"a key deleted between a lone CR and a blank LF line", "[A]\rk=1\n\n[B]\n",
         [](IniFile& f) { f.DeleteKey("A", "k"); return QString(); }, "", "[A]\r\n\n[B]\n"},

        // Value length.
        {"value cut at 2047 bytes", kLongFile.c_str(), Bytes(Read("A", "k")), "2047"},
        {"value cut on a character boundary", kLongChinese.c_str(), Bytes(Read("A", "k")), "2046"},
        {"default cut at 2047 bytes", "", Bytes(Read("A", "k", kLong)), "2047"},
        {"a long value is written whole", "[A]\r\n", Write("A", "k", kLong), "", kLongFile},

        // Sections and keys as lists.
        {"ReadSection: each key once, in file order",
         "[A]\r\n; c\r\nOne=1\r\ntwo=2\r\nONE=3\r\nnot a key\r\n Three = 3\r\n[B]\r\nx=1\r\n",
         [](IniFile& f) { return f.ReadSection("a").join(","); }, "One,two,Three"},
        {"ReadSection of a missing section", "[A]\r\n", [](IniFile& f) { return f.ReadSection("B").join(","); }, ""},
        {"SectionExists", "[Empty]\r\n[B]\r\nx=1\r\n",
         [](IniFile& f) {
             // A section with no keys still exists, and lookups ignore case, so [Empty] and [B]
             // both report 1 while C reports 0.
             return Flags({f.SectionExists("empty"), f.SectionExists("b"), f.SectionExists("C")});
         },
         "1 1 0"},
        {"ValueExists", "[A]\r\nx=\r\n",
         [](IniFile& f) { return Flags({f.ValueExists("a", "X"), f.ValueExists("A", "y")}); }, "1 0"},
        {"DeleteKey removes every line of the key", "[A]\r\nk=1\r\nx=2\r\nK=3\r\n",
         [](IniFile& f) { f.DeleteKey("a", "K"); return f.ReadString("A", "k", "gone"); }, "gone", "[A]\r\nx=2\r\n"},
        {"DeleteKey then a new key", "[A]\r\nk=1\r\nx=2\r\n; tail\r\n",
         [](IniFile& f) { f.DeleteKey("A", "x"); f.WriteString("A", "n", "3"); return QString(); }, "",
         "[A]\r\nk=1\r\nn=3\r\n; tail\r\n"},
        {"DeleteKey of a missing key", "[A]\r\nk=1\r\n", [](IniFile& f) { f.DeleteKey("A", "z"); return QString(); },
         ""},
        {"DeleteKeys removes every line of each key, other lines stay", "[A]\r\nk=1\r\n; note\r\nx=2\r\nK=3\r\ny=4\r\n[B]\r\nk=5\r\n",
         [](IniFile& f) {
             // Names differ in case from the file and z is absent; both lines of k (k and K) and
             // the line of y go, while the comment and x stay.
             f.DeleteKeys("a", {"K", "y", "z", "k"});
             // Reading B's k checks that the deletion was limited to section A.
             return f.ReadString("A", "k", "gone") + "|" + f.ReadString("B", "k", "");
         },
         "gone|5", "[A]\r\n; note\r\nx=2\r\n[B]\r\nk=5\r\n"},
        {"DeleteKeys in a missing section", "[A]\r\nk=1\r\n",
         [](IniFile& f) { f.DeleteKeys("B", {"k"}); return QString(); }, ""},
        {"EraseSection removes every section of the name", "; top\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n",
         [](IniFile& f) {
             // Both [A] and [a] are removed with their keys, and the comment before the first
             // section is kept.
             f.EraseSection("A");
             // Gives "0 2": no section named a remains, and B's value is untouched.
             return Flags({f.SectionExists("a")}) + " " + f.ReadString("B", "y", "");
         },
         "0 2", "; top\r\n[B]\r\ny=2\r\n"},
        {"EraseSection then write", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
         [](IniFile& f) { f.EraseSection("A"); f.WriteString("a", "x", "5"); return QString(); }, "",
         "[B]\r\ny=2\r\n[a]\r\nx=5\r\n"},
    };

    // Each row is independent: a new folder, file and IniFile, so state from one row cannot reach
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder and everything in it are deleted when dir leaves scope at the end of the
        // iteration.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Setting.ini");
        // Only rows with file text write a file; kNoFile rows start with no file at the path.
        if (c.before) WriteBytes(path, c.before);
        QString result;
        {
            // The inner block ends the IniFile's life before the bytes are read, since the write
            // to disk happens when the object is destroyed.
            IniFile ini(path);
            result = c.op(ini);
        }
        EXPECT_EQ(result.toStdString(), c.result);
        // Read after the IniFile is gone, so after reflects what was saved, or nullopt if no file
        // exists.
        std::optional<std::string> after = ReadBytes(path);
        // With kUnchanged a row asserts that the operation left the file alone: same bytes, or
        // still no file.
        if (c.after == kUnchanged) {
            if (c.before) EXPECT_EQ(after, std::optional<std::string>(c.before));
            else EXPECT_FALSE(after.has_value());
        } else {
            EXPECT_EQ(after, std::optional<std::string>(c.after));
        }
    }
}

// ScopedSeams records message boxes and notices instead of showing them, so the test can count
// them.
TEST(IniFile, UnwritableFolderIsReportedOnceAndReadsGoOn) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    // A regular file used as the folder: no one can create files under it, root neither.
    const QString folder = dir.filePath("plain");
    // A regular file takes the folder's place, so any path under it fails whatever the process's
    // rights.
    WriteBytes(folder, "x");
    const QString path = folder + "/Setting.ini";

    // EnsureExists reports failure by its return value alone; the next check shows it raises no
    // notice.
    EXPECT_FALSE(IniFile::EnsureExists(path));
    EXPECT_TRUE(seams.messages.notices.empty());

    {
        IniFile ini(path);
        ini.WriteInteger("SETTING", "Began", 1);
        {
            // The nested object sees the value written by the outer one even though nothing could
            // be saved, because both work on one document in memory.
            IniFile nested(path);
            EXPECT_EQ(nested.ReadInteger("SETTING", "began", 0), 1);
        }
        // The notice is raised only when the outermost object for the file is destroyed, so none
        // is recorded yet.
        EXPECT_TRUE(seams.messages.notices.empty()) << "reported when the operation ends";
    }
    ASSERT_EQ(seams.messages.notices.size(), 1u);
    EXPECT_EQ(seams.messages.notices[0].caption, "警告 / Warning");
    const QString text = seams.messages.notices[0].text;
    // Built from the folder, since canonicalFilePath returns an empty string for a path that does
    // not exist, and the file under it never does.
    const QString shownPath = QFileInfo(folder).canonicalFilePath() + "/Setting.ini";
    EXPECT_TRUE(text.contains("Settings cannot be saved to " + shownPath)) << text.toStdString();
    EXPECT_TRUE(text.contains("设置无法保存到 " + shownPath)) << text.toStdString();
    EXPECT_TRUE(text.contains("keeps working"));
    EXPECT_TRUE(text.contains("（路径中有一部分不是文件夹）") && text.contains("(part of the path is not a folder)"))
        << text.toStdString();

    // Three more operations each read Began from memory and write Row as 4, 5, then 6; none of
    // them can save.
    for (int i = 0; i < 3; ++i) {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("SETTING", "Began", 0), 1) << "reads go on from memory";
        ini.WriteInteger("SETTING", "Row", 4 + i);
    }
    EXPECT_EQ(seams.messages.notices.size(), 1u) << "once per run";
    // The writes counter stays 0 because no attempt ever reached disk.
    EXPECT_EQ(IniFile::CountersFor(path).writes, 0u);

    // Once the folder can be written, the next operation saves what memory holds.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkdir(folder));
    {
        IniFile ini(path);
        // Row comes from memory (6, the last of the three writes), since the file still does not
        // exist.
        EXPECT_EQ(ini.ReadInteger("SETTING", "Row", 0), 6);
    }
    // A read-only operation still saves here, because memory held unsaved changes; the keys appear
    // in the order they were first written.
    EXPECT_EQ(ReadBytes(path), std::optional<std::string>("[SETTING]\r\nBegan=1\r\nRow=6\r\n"));
    EXPECT_EQ(seams.messages.notices.size(), 1u);
    // The failure was only ever a notice; no blocking message box was shown.
    EXPECT_TRUE(seams.messages.shown.empty()) << "a notice, never a box that waits";
}

TEST(IniFile, UnreadableFileIsNeverOverwritten) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    // A folder where the file should be: it cannot be read, and must not be replaced.
    const QString path = dir.filePath("Setting.ini");
    // A folder sits at the file's path, so loading fails and any save must not replace it.
    ASSERT_TRUE(QDir().mkdir(path));
    {
        IniFile ini(path);
        // The default 7 comes back because nothing could be loaded.
        EXPECT_EQ(ini.ReadInteger("A", "x", 7), 7);
        ini.WriteInteger("A", "x", 1);
        // The write is kept in memory and read back within the same operation.
        EXPECT_EQ(ini.ReadInteger("A", "x", 7), 1);
    }
    // One notice for the failed save, and the check below confirms the folder was not replaced by
    // a file.
    EXPECT_EQ(seams.messages.notices.size(), 1u);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(IniFile, Gb18030FileIsReadAndWrittenInItsEncoding) {
    // A local Case for this test only; it shadows the table row type above.
    struct Case {
        const char* name;
        std::string gb;
        const char* key;
        const char* value;   // UTF-8
        std::string after;   // after writing Wall_Mode1=模式二
    } cases[] = {
        // "模式一" in GB18030 is valid UTF-8 as well ("ģʽһ"): a valid UTF-8 file is UTF-8.
        {"two-byte characters that are valid UTF-8", "[Wall]\r\nWall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB", "wall_mode0",
         "ģʽһ", "[Wall]\r\nWall_Mode0=\xC4\xA3\xCA\xBD\xD2\xBB\r\nWall_Mode1=模式二\r\n"},
        {"a four-byte character", "[Wall]\r\nFace=\x94\x39\xFC\x36\r\n", "FACE", "\xF0\x9F\x98\x80",
         "[Wall]\r\nFace=\x94\x39\xFC\x36\r\nWall_Mode1=\xC4\xA3\xCA\xBD\xB6\xFE\r\n"},
    };
    // Each row starts from its own GB18030 bytes in a fresh folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        WriteBytes(path, c.gb);
        {
            IniFile ini(path);
            // The section and key are looked up ignoring case, and the value is compared as
            // decoded Unicode text.
            EXPECT_EQ(ini.ReadString("WALL", c.key, ""), QString::fromUtf8(c.value));
        }
        // Reading must not rewrite the file, so its encoding and its missing final break both
        // survive.
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>(c.gb)) << "a read leaves the file as it is";
        {
            IniFile ini(path);
            // After this write the expected bytes differ by row: the first file was taken as UTF-8
            // and gets UTF-8 text, the second stays in its own encoding; both gain CR LF breaks.
            ini.WriteString("Wall", "Wall_Mode1", QString::fromUtf8("模式二"));
        }
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>(c.after));
    }
}

// Every name ReadSection and ReadSections list is found by the lookups, also
// one that starts with U+FEFF or holds NUL.
TEST(IniFile, ListedNamesAreFound) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    const std::string nul(1, '\0');
    // The UTF-8 byte order mark here is not at the file's start, so it becomes part of a key name;
    // the file also holds a key and a section whose names contain NUL.
    WriteBytes(path, "[A]\r\n\xEF\xBB\xBFkey=1\r\na" + nul + "b=2\r\nab=3\r\nxy=4\r\n[s" + nul + "t]\r\nk=5\r\n");
    // The same names as QStrings: U+FEFF for the mark, and QChar(0) for the embedded NUL.
    const QString feff(QChar(0xFEFF)), aNulB = QString("a") + QChar(0) + "b", sNulT = QString("s") + QChar(0) + "t";
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadSections(), (QStringList{"A", sNulT}));
        // Keys are listed with their stored names in file order, including the one starting with
        // U+FEFF.
        EXPECT_EQ(ini.ReadSection("A"), (QStringList{feff + "key", aNulB, "ab", "xy"}));
        EXPECT_EQ(ini.ReadString("A", feff + "key", ""), "1");
        EXPECT_EQ(ini.ReadString("A", aNulB, ""), "2");
        EXPECT_EQ(ini.ReadString("A", "ab", ""), "3");
        EXPECT_TRUE(ini.SectionExists(sNulT));
        EXPECT_EQ(ini.ReadSection(sNulT), QStringList{"k"});
        EXPECT_EQ(ini.ReadInteger(sNulT, "k", 0), 5);
        // The name without the U+FEFF is a different key and is not found.
        EXPECT_FALSE(ini.ValueExists("A", "key"));
        // A name with NUL that the file does not hold is the name without it.
        EXPECT_EQ(ini.ReadString("A", QString("x") + QChar(0) + "y", ""), "4");

        // Rewrites the existing key whose name holds NUL in place.
        ini.WriteString("A", aNulB, "20");
        // The file holds no such name, so the key is stored as "new" with the NUL dropped, and the
        // read below finds it.
        ini.WriteString("A", QString("n") + QChar(0) + "ew", "6");
        EXPECT_EQ(ini.ReadString("A", "new", ""), "6");
        // The line starting with the byte order mark is removed.
        ini.DeleteKey("A", feff + "key");
    }
    // The new key sits after A's last key, before the section whose name holds NUL.
    EXPECT_EQ(ReadBytes(path),
              std::optional<std::string>("[A]\r\na" + nul + "b=20\r\nab=3\r\nxy=4\r\nnew=6\r\n[s" + nul + "t]\r\nk=5\r\n"));
    { IniFile(path).EraseSection(sNulT); }
    // Erasing that section by its NUL-holding name leaves only section A.
    EXPECT_EQ(ReadBytes(path), std::optional<std::string>("[A]\r\na" + nul + "b=20\r\nab=3\r\nxy=4\r\nnew=6\r\n"));
}

// A write keeps the file's mode and leaves no temporary file behind.
TEST(IniFile, WritingKeepsTheFilesMode) {
    // Two modes, so a kept mode cannot pass by chance matching one default.
    for (mode_t mode : {0600, 0640}) {
        SCOPED_TRACE(mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        WriteBytes(path, "[Access]\r\nx=1\r\n");
        // Sets the mode the save must keep; chmod returns 0 on success.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        { IniFile(path).WriteInteger("Access", "x", 2); }
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Masking with 07777 compares the permission, setuid, setgid and sticky bits, and ignores
        // the file-type bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>("[Access]\r\nx=2\r\n"));
        // Only the settings file remains, so no temporary file was left behind by the save.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    }
}

TEST(IniFile, NestedObjectsShareOneDocumentAndWriteOncePerOperation) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    // Starts from an empty file, so "" below shows nothing was saved yet.
    ASSERT_TRUE(IniFile::EnsureExists(path));
    // Reads the counter fresh on each call.
    auto writes = [&] { return IniFile::CountersFor(path).writes; };

    {
        IniFile outer(path);
        outer.WriteInteger("A", "x", 1);
        {
            IniFile inner(path);
            EXPECT_EQ(inner.ReadInteger("a", "X", 0), 1);
            inner.WriteInteger("A", "y", 2);
            // The test expects this spelling to reach the same document even though the sub folder
            // does not exist.
            IniFile sameFileOtherSpelling(dir.path() + "/./sub/../Setting.ini");
            EXPECT_EQ(sameFileOtherSpelling.ReadInteger("A", "y", 0), 2);
        }
        // Inside the outer object's life nothing is written, however many nested objects made
        // changes.
        EXPECT_EQ(writes(), 0u);
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>(""));
        EXPECT_EQ(outer.ReadInteger("A", "y", 0), 2);
    }
    // One write once the outermost object is destroyed, carrying both keys.
    EXPECT_EQ(writes(), 1u);
    EXPECT_EQ(ReadBytes(path), std::optional<std::string>("[A]\r\nx=1\r\ny=2\r\n"));

    {
        IniFile ini(path);
        // A hundred key writes in one operation.
        for (int i = 0; i < 100; ++i) ini.WriteInteger("B", QString("k%1").arg(i), i);
    }
    // They still cost a single file write.
    EXPECT_EQ(writes(), 2u) << "one write however many keys";

    {
        IniFile ini(path);
        // Writing the stored value and reading leave the document unchanged, so no write follows.
        ini.WriteInteger("A", "x", 1);
        EXPECT_EQ(ini.ReadInteger("B", "k99", 0), 99);
    }
    EXPECT_EQ(writes(), 2u) << "nothing changed, nothing written";

    // Two operations in a row: two writes.
    { IniFile(path).WriteInteger("A", "x", 5); }
    { IniFile(path).WriteInteger("A", "x", 6); }
    // Each top-level operation that changes a value writes once: 2 + 2 = 4.
    EXPECT_EQ(writes(), 4u);
}

TEST(IniFile, FileChangedOnDiskIsReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    { IniFile(path).WriteInteger("A", "x", 1); }
    // Baseline, taken after the first write, that later load counts are compared against.
    const auto loads = IniFile::CountersFor(path).loads;

    { EXPECT_EQ(IniFile(path).ReadInteger("A", "x", 0), 1); }
    { EXPECT_EQ(IniFile(path).ReadInteger("A", "x", 0), 1); }
    // Two more operations on an unchanged file add no loads.
    EXPECT_EQ(IniFile::CountersFor(path).loads, loads) << "an unchanged file is not read again";

    // Changed in place.
    WriteBytes(path, "[A]\r\nx=22\r\n");
    { EXPECT_EQ(IniFile(path).ReadInteger("A", "x", 0), 22); }

    // Replaced by another file of the same size.
    const QString other = dir.filePath("other");
    // The same length as the earlier x=22 text (11 bytes), so the size alone does not reveal the
    // change.
    WriteBytes(other, "[A]\r\nx=33\r\n");
    // POSIX rename replaces the existing file at path with the new one.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("A", "x", 0), 33);
        // Not re-read while an operation runs.
        WriteBytes(path, "[A]\r\nx=444\r\n");
        // Within a running operation the document is kept, so the nested object still reads 33
        // rather than 444.
        IniFile nested(path);
        EXPECT_EQ(nested.ReadInteger("A", "x", 0), 33);
    }

    // Deleted.
    ASSERT_TRUE(QFile::remove(path));
    { EXPECT_EQ(IniFile(path).ReadInteger("A", "x", 0), 0); }
    // Reading after the file was deleted returns the default and does not recreate the file.
    EXPECT_FALSE(QFile::exists(path));
}

// A file's lines as a reader splits them: text and break, the break shown
// by name ("a=1 CR", "b=2 CR LF", "t=1" for none).
std::vector<std::string> LinesOf(const std::string& bytes) {
    // Each entry is a line's text followed by the name of its break; e.g. "a\rb\r\nc" gives "a
    // CR", "b CR LF", "c".
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        // The next CR or LF ends the line, whichever comes first.
        const size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        // CR directly followed by LF is one break; a CR at the very end of the bytes is a lone CR.
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        lines.push_back(bytes.substr(at, end - at) + (crlf ? " CR LF" : bytes[end] == '\r' ? " CR" : " LF"));
        // Skips the break's two bytes for CR LF, otherwise one.
        at = end + (crlf ? 2 : 1);
    }
    return lines;
}

// Matches a line whose text equals text exactly, followed by a break name or nothing; returns
// lines.size() when no line matches.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(text + " ") || lines[i] == text) return i;
    return lines.size();
}

TEST(IniFile, LineBreaksNeverJoinAroundBlankLines) {
    // Sections with keys before and after blank lines; every blank line's
    // break and every line before a blank line mixes CR, LF and CR LF (no
    // lone CR right before a blank LF line: that is one CR LF break).
    const std::string breaks[] = {"\r", "\n", "\r\n"};
    // A blank line whose break is LF follows a CR LF line; every other blank line follows a lone
    // CR.
    auto before = [](const std::string& blank) { return std::string(blank == "\n" ? "\r\n" : "\r"); };
    std::vector<std::string> files;
    // 27 files: each of first, x and y takes one of the three breaks.
    for (const std::string& first : breaks)
        for (const std::string& x : breaks)
            for (const std::string& y : breaks)
                files.push_back("[F]" + first + "[S]" + before(x) + x + "a=1" + before(y) + y + "b=2" + before(x) + x +
                                "[E]" + before(y) + y + "[T]" + before(x) + x + "t=1" + y);

    enum class Kind { Added, Changed, Deleted };
    struct Operation {
        std::string name;
        Kind kind;
        std::string line;   // the line added, changed or deleted
        // The replacement text for a Changed operation; empty for the other kinds.
        std::string changedTo;
        std::function<void(IniFile&)> run;
    };
    // Each operation is run against every file, giving 27 × 7 runs.
    const std::vector<Operation> operations = {
        {"key added before a blank line", Kind::Added, "n=9", "", [](IniFile& f) { f.WriteString("S", "n", "9"); }},
        {"key added to a section of blank lines", Kind::Added, "n=9", "",
         [](IniFile& f) { f.WriteString("E", "n", "9"); }},
        {"key added after a blank line", Kind::Added, "n=9", "", [](IniFile& f) { f.WriteString("T", "n", "9"); }},
        {"key before a blank line changed", Kind::Changed, "a=1", "a=7",
         [](IniFile& f) { f.WriteString("S", "a", "7"); }},
        {"key after a blank line changed", Kind::Changed, "b=2", "b=7",
         [](IniFile& f) { f.WriteString("S", "b", "7"); }},
        {"key between blank lines deleted", Kind::Deleted, "a=1", "", [](IniFile& f) { f.DeleteKey("S", "a"); }},
        {"key between a blank line and the next deleted", Kind::Deleted, "b=2", "",
         [](IniFile& f) { f.DeleteKey("S", "b"); }},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Numbers the files so each run writes a new file in the one folder.
    int n = 0;
    for (const std::string& file : files) {
        const std::vector<std::string> lines = LinesOf(file);
        // Twelve lines: seven with text plus five blank ones; the hex dump shows the exact bytes
        // on failure.
        ASSERT_EQ(lines.size(), 12u) << QByteArray::fromStdString(file).toHex(' ').toStdString();
        for (const Operation& op : operations) {
            SCOPED_TRACE(op.name + " in " + QByteArray::fromStdString(file).toHex(' ').toStdString());
            const QString path = dir.filePath(QString("f%1.ini").arg(n++));
            WriteBytes(path, file);
            { IniFile ini(path); op.run(ini); }
            // A missing file compares as no lines at all.
            std::vector<std::string> after = LinesOf(ReadBytes(path).value_or(""));
            std::vector<std::string> expected = lines;
            // Where the target line sits in the original; it must be absent for Added and present
            // otherwise.
            const size_t at = IndexOf(lines, op.line);
            ASSERT_EQ(at < lines.size(), op.kind != Kind::Added);
            switch (op.kind) {
            case Kind::Added: {
                // Every line as it was, and the new one.
                const size_t added = IndexOf(after, op.line);
                ASSERT_LT(added, after.size());
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(added));
                break;
            }
            case Kind::Changed:
                // Replaces only the text, so the line keeps its break name.
                expected[at].replace(0, op.line.size(), op.changedTo);
                break;
            case Kind::Deleted:
                // The line before keeps its text; a lone CR now before a
                // blank LF line became CR LF.
                if (expected[at - 1].ends_with(" CR") && expected[at + 1] == " LF") expected[at - 1] += " LF";
                // E.g. with x a CR and y an LF, the lines " CR", "a=1 CR LF" and " LF" become " CR
                // LF" and " LF".
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            }
            EXPECT_EQ(after, expected);
        }
    }
}

TEST(IniFile, ReadOnlyUseOfALanguageFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Language.lang");
    // The quotes hold a trailing blank inside them, which a read must keep.
    const std::string text = "[CHINESE]\r\n10001=\"设置 \"\r\n[ENGLISH]\r\n10001=Settings\r\n";
    WriteBytes(path, text);
    {
        IniFile lang(path);
        // The section name matches ignoring case.
        EXPECT_EQ(lang.ReadString("english", "10001", "x"), "Settings");
        // The quotes are removed and the blank inside them is kept.
        EXPECT_EQ(lang.ReadString("CHINESE", "10001", "x"), QString::fromUtf8("设置 "));
        // A missing section gives the default, with its trailing blank removed as in the table's
        // default rows.
        EXPECT_EQ(lang.ReadString("TAIWAN", "10001", "默认 "), QString::fromUtf8("默认"));
    }
    // Reads only, so the file is byte for byte as written and the writes counter below stays 0.
    EXPECT_EQ(ReadBytes(path), std::optional<std::string>(text));
    EXPECT_EQ(IniFile::CountersFor(path).writes, 0u);
}

}  // namespace
