// The language file that ships beside the program: an English and a
// Traditional Chinese text for every key the windows use, and nothing else.

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/QtPrint.h"
#include "tests/ui/LanguageFixture.h"
#include "ui/WindowTexts.h"

namespace {

// Every key of the text tables and of the composed texts.
QSet<QString> KnownKeys() {
    QSet<QString> keys;
    for (const ui::WindowTextTable& t : ui::WindowTextTables())
        for (const ui::TextRow& row : t.rows)
            if (*row.key) keys.insert(QString::fromUtf8(row.key));
    for (const ui::KeyText& k : ui::ComposedKeyTexts()) keys.insert(QString::fromUtf8(k.key));
    return keys;
}

QByteArray FileBytes() {
    QFile f(testsupport::ShippedLanguageFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool HasIdeograph(const QString& text) {
    for (QChar c : text)
        if ((c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) || c.unicode() == 0x3000) return true;
    return false;
}

TEST(ShippedLanguageFile, IsOneLineUtf8TextWithTheTwoLanguageSectionsOnly) {
    const QByteArray bytes = FileBytes();
    ASSERT_FALSE(bytes.isEmpty()) << testsupport::ShippedLanguageFile().toStdString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains('\0'));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));

    // Section by section: each key line once (names compare without case).
    QStringList sections;
    QMap<QString, int> lines;   // "SECTION/KEY" -> count
    QString section;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            section = line.mid(1, line.indexOf(']') - 1).trimmed().toUpper();
            sections << section;
            continue;
        }
        ASSERT_TRUE(line.contains('=')) << line.toStdString();
        ++lines[section + "/" + line.section('=', 0, 0).trimmed().toUpper()];
    }
    EXPECT_EQ(sections, QStringList({"ENGLISH", "TAIWAN"}));
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

TEST(ShippedLanguageFile, EveryKeyInBothLanguagesAndNoOtherKey) {
    const QSet<QString> known = KnownKeys();
    ASSERT_GT(known.size(), 500);
    platform::IniFile ini(testsupport::ShippedLanguageFile());
    for (const char* section : {"ENGLISH", "TAIWAN"}) {
        const QStringList present = ini.ReadSection(section);
        const QSet<QString> keys(present.cbegin(), present.cend());
        for (const QString& key : known - keys) ADD_FAILURE() << section << " lacks " << key.toStdString();
        for (const QString& key : keys - known) ADD_FAILURE() << section << " has unknown key " << key.toStdString();
        for (const QString& key : present) {
            const QString value = ini.ReadString(section, key, "<none>");
            const std::string where = std::string(section) + " " + key.toStdString();
            EXPECT_FALSE(value.isEmpty()) << where;
            EXPECT_FALSE(value.contains('\n') || value.contains('\r')) << where;
            if (QString(section) == "ENGLISH") {
                EXPECT_FALSE(HasIdeograph(value)) << where << " " << value.toStdString();
            }
        }
    }
}

// Blanks that a value keeps: the plan and output words take a number, the
// read state takes "Success" or "Failure" when a read ends, and the inner blanks and ideographic spaces of the built-in texts stay.
TEST(ShippedLanguageFile, ValuesKeepTheirBlanks) {
    platform::IniFile ini(testsupport::ShippedLanguageFile());
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"ENGLISH", "10048", "Plan "},
        {"ENGLISH", "260027.1", "Plan "},
        {"ENGLISH", "190006", "Output "},
        {"ENGLISH", "10050", "Baud rate: "},
        {"ENGLISH", "10053", "Read State: "},
        {"TAIWAN", "10062", "  系    統"},
        {"TAIWAN", "20002", "確  定"},
        {"TAIWAN", "100008", "拼接盒輸入通道\u3000"},
        {"TAIWAN", "180003", "增\u3000益-紅"},
        {"TAIWAN", "260016", "1 月"},
        {"TAIWAN", "350015", "勾選  啟用輪詢"},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "<none>"), c.value) << c.key;
}

}  // namespace
