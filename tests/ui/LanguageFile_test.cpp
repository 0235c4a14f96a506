/*
 * Tests LanguageFile, which looks up a text by key in the chosen language's section and falls back
 * to the built-in text passed with each call. Language 1 reads the English section and language 2
 * the Taiwan section, both matched without regard to case. The caption and the plan names come
 * from their own sections for every language. Files in UTF-8 and in GB18030 read the same, and the
 * file is only ever read.
 */
#include "ui/LanguageFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"
#include "tests/ui/LanguageFixture.h"
#include "ui/WindowTexts.h"

namespace {

using testsupport::WriteLanguageFile;
using ui::LanguageFile;

const char kFixture[] =
    "[english]\r\n"
    "20002=OK\r\n"
    "20003=\r\n"
    "20004=\"  Power off?  \"\r\n"
    "Caption = ignored here\r\n"
    "[TAIWAN]\r\n"
    "20002=確  定\r\n"
    "[Setting]\r\n"
    "caption=Wall Console\r\n"
    "[WALL]\r\n"
    "wall_mode0=Morning\r\n";

TEST(LanguageFile, BuiltInTextsWithoutAFile) {
    QTemporaryDir dir;
    for (int language : {0, 1, 2, 3, -1}) {
        const LanguageFile texts(dir.path(), language);
        // Built-in texts lose their trailing blanks but keep leading ones, and a trailing
        // ideographic space U+3000 is kept.
        EXPECT_EQ(texts.Text("10062", "  系    统  "), "  系    统") << language;
        EXPECT_EQ(texts.Text("100008", "拼接盒输入通道\u3000"), "拼接盒输入通道\u3000") << language;
        EXPECT_EQ(texts.Text("270003", "矩阵使用独立串口    "), "矩阵使用独立串口") << language;
        EXPECT_EQ(texts.Text("20002", "确  定"), "确  定") << language;
        // With no file, the caption is "Tessaline" and a plan name is the given prefix followed by
        // its 1-based number.
        EXPECT_EQ(texts.Caption(), "Tessaline") << language;
        EXPECT_EQ(texts.PlanName(0, "模式"), "模式1") << language;
        EXPECT_EQ(texts.PlanName(15, "Plan "), "Plan 16") << language;
    }
    // Reading never creates the file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Language.lang")));
}

TEST(LanguageFile, LookupsInTheLanguagesSection) {
    for (bool gb18030 : {false, true}) {
        QTemporaryDir dir;
        WriteLanguageFile(dir.path(), QString::fromUtf8(kFixture), gb18030);
        const LanguageFile english(dir.path(), 1);
        EXPECT_EQ(english.Text("20002", "确  定"), "OK") << gb18030;
        // A key with an empty value gives the empty text, not the built-in one.
        EXPECT_EQ(english.Text("20003", "取  消"), "") << gb18030;
        // Quotes keep the blanks inside them.
        EXPECT_EQ(english.Text("20004", "x"), "  Power off?  ") << gb18030;
        EXPECT_EQ(english.Text("20001", "关机 "), "关机") << gb18030;   // missing: the built-in text
        EXPECT_EQ(english.Caption(), "Wall Console") << gb18030;
        const LanguageFile taiwan(dir.path(), 2);
        EXPECT_EQ(taiwan.Text("20002", "确  定"), "確  定") << gb18030;
        // A key missing from the Taiwan section falls back to the built-in text, not to the
        // English one.
        EXPECT_EQ(taiwan.Text("20004", "是否确定要关闭大屏幕"), "是否确定要关闭大屏幕") << gb18030;
        const LanguageFile chinese(dir.path(), 0);
        // The file has no CHINESE section, so language 0 gets the built-in text.
        EXPECT_EQ(chinese.Text("20002", "确  定"), "确  定") << gb18030;
        for (int language : {0, 1, 2, 3}) {
            const LanguageFile texts(dir.path(), language);
            // The Wall section's wall_mode0 names plan 0 for every language, while plan 1 has no
            // key and keeps its numbered built-in name.
            EXPECT_EQ(texts.PlanName(0, "模式"), "Morning") << language;
            EXPECT_EQ(texts.PlanName(1, "模式"), "模式2") << language;
            // The Caption key inside the English section is not used; the caption key of the
            // Setting section is.
            EXPECT_EQ(texts.Caption(), "Wall Console") << language;
        }
    }
}

TEST(LanguageFile, ALanguageOutsideTheMenuGivesBuiltInTexts) {
    QTemporaryDir dir;
    WriteLanguageFile(dir.path(), "[ENGLISH]\n20002=OK\n[]\n20002=Empty section\n");
    for (int language : {3, -1, 100}) {
        // Languages 3, -1 and 100 map to no section, and the file's empty "[]" section is not
        // taken for them.
        EXPECT_EQ(LanguageFile::SectionFor(language), "");
        EXPECT_EQ(LanguageFile(dir.path(), language).Text("20002", "确  定"), "确  定") << language;
    }
}

TEST(LanguageFile, TheFileIsOnlyRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Language.lang");
    WriteLanguageFile(dir.path(), QString::fromUtf8(kFixture));
    const QDateTime before = QFileInfo(path).lastModified();
    for (int language : {0, 1, 2, 3}) {
        const LanguageFile texts(dir.path(), language);
        texts.Text("99999", "x");
        texts.Caption();
        texts.PlanName(3, "模式");
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both the bytes and the modification time stay as written.
    EXPECT_EQ(f.readAll(), QByteArray(kFixture));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
}

}  // namespace
