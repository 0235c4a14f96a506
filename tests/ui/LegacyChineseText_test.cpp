// Language files and settings of older versions are GB18030, in which many
// short Chinese texts are valid UTF-8 by chance: every Chinese built-in text
// of the window tables, written so, reads back exactly.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/IniFile.h"
#include "tests/support/QtPrint.h"
#include "tests/ui/LanguageFixture.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"

namespace {

using testsupport::Gb18030;
using ui::LanguageFile;

// Each distinct built-in text with a character outside ASCII, without line
// breaks (a value is one line).
std::vector<QString> ChineseBuiltInTexts() {
    std::vector<QString> texts;
    std::set<QString> seen;
    auto add = [&](const char* builtIn) {
        QString text = QString::fromUtf8(builtIn);
        text.remove(u'\r').remove(u'\n');
        const bool chinese = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
        if (chinese && seen.insert(text).second) texts.push_back(text);
    };
    for (const ui::WindowTextTable& table : ui::WindowTextTables())
        for (const ui::TextRow& row : table.rows) add(row.builtIn);
    for (const ui::KeyText& key : ui::ComposedKeyTexts()) add(key.builtIn);
    return texts;
}

QString Key(size_t i) { return QString("T%1").arg(i); }

// "T0=\"text\"" lines: the quotes keep a text's blanks.
QString Lines(const std::vector<QString>& texts) {
    QString lines;
    for (size_t i = 0; i < texts.size(); ++i) lines += Key(i) + "=\"" + texts[i] + "\"\r\n";
    return lines;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LegacyChineseText, EveryBuiltInTextReadsBackFromAGb18030LanguageFile) {
    const std::vector<QString> texts = ChineseBuiltInTexts();
    ASSERT_GT(texts.size(), 300u);
    QTemporaryDir dir;
    testsupport::WriteLanguageFile(dir.path(), "[CHINESE]\r\n" + Lines(texts), true);
    const LanguageFile chinese(dir.path(), 0);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(chinese.Text(Key(i), "<built-in>"), texts[i]) << i;
}

TEST(LegacyChineseText, EveryBuiltInTextReadsBackFromAndIsWrittenToAGb18030SettingsFile) {
    const std::vector<QString> texts = ChineseBuiltInTexts();
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    const QByteArray before = Gb18030("[SETTING]\r\nLanguage=0\r\n[Texts]\r\n" + Lines(texts));
    WriteFile(path, before);
    {
        platform::IniFile ini(path);
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(ini.ReadString("Texts", Key(i), "<none>"), texts[i]) << i;
        for (size_t i = 0; i < texts.size(); ++i) ini.WriteString("Written", Key(i), "\"" + texts[i] + "\"");
    }
    // The file stays GB18030: every new line in it, the lines before unchanged.
    EXPECT_EQ(ReadFile(path).toHex(' '), (before + Gb18030("[Written]\r\n" + Lines(texts))).toHex(' '));

    const QString again = dir.filePath("Again.ini");
    WriteFile(again, ReadFile(path));
    platform::IniFile ini(again);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(ini.ReadString("Written", Key(i), "<none>"), texts[i]) << i;
}

// Measured: "系统" in GB18030 is CF B5 CD B3, "ϵͳ" when read as UTF-8.
TEST(LegacyChineseText, AnEnglishSectionHoldingChineseReadsIt) {
    QTemporaryDir dir;
    testsupport::WriteLanguageFile(dir.path(),
                                   "[CHINESE]\r\n10001=系统(S)\r\n10008=设置\r\n[ENGLISH]\r\n10001=系统(S)\r\n10008=Settings\r\n",
                                   true);
    EXPECT_EQ(LanguageFile(dir.path(), 1).Text("10001", "系统"), "系统(S)");
    EXPECT_EQ(LanguageFile(dir.path(), 0).Text("10001", "系统"), "系统(S)");
}

}  // namespace
