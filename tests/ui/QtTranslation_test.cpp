/*
 * Tests the choice of Qt's own translation file for each language. Language 0 uses
 * qtbase_zh_CN.qm, language 2 uses qtbase_zh_TW.qm, and the others keep Qt's English texts.
 * UseQtTranslation installs the file and reports whether one is in use.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"
#include "ui/QtTranslation.h"

namespace {

TEST(QtTranslation, OneFileOfQtsTextsPerChineseLanguage) {
    const struct {
        int language;
        const char* name;
    } cases[] = {
        {0, "qtbase_zh_CN.qm"}, {1, ""}, {2, "qtbase_zh_TW.qm"}, {3, ""}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::QtTranslationName(c.language), c.name) << c.language;
}

TEST(QtTranslation, AMissingFileLeavesQtsEnglishTexts) {
    QTemporaryDir dir;
    QFile file(dir.filePath("qtbase_zh_CN.qm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file is chosen only when it exists in the folder; an empty file is enough, and a missing
    // folder gives the empty name.
    EXPECT_EQ(ui::QtTranslationFile(0, dir.path()), dir.filePath("qtbase_zh_CN.qm"));
    EXPECT_EQ(ui::QtTranslationFile(2, dir.path()), "") << "not installed";
    EXPECT_EQ(ui::QtTranslationFile(1, dir.path()), "");
    EXPECT_EQ(ui::QtTranslationFile(0, dir.filePath("none")), "");
}

TEST(QtTranslation, SwitchingReplacesTheTranslation) {
    const QString folder = ui::QtTranslationsFolder();
    // The test is skipped rather than failed where Qt's translations are not installed.
    if (ui::QtTranslationFile(0, folder).isEmpty() || ui::QtTranslationFile(2, folder).isEmpty())
        GTEST_SKIP() << "Qt's translations are not installed in " << folder.toStdString();
    auto ok = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    const struct {
        int language;
        bool translated;
        const char* ok;
    } steps[] = {
        {0, true, "确定"}, {2, true, "確定"}, {1, false, "OK"}, {2, true, "確定"}, {3, false, "OK"}, {0, true, "确定"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(ui::UseQtTranslation(s.language), s.translated) << s.language;
        EXPECT_EQ(ok(), s.ok) << s.language;
    }
    // English is left in place, so later tests see Qt's untranslated texts.
    ui::UseQtTranslation(1);
    EXPECT_EQ(ok(), "OK");
}

}  // namespace
