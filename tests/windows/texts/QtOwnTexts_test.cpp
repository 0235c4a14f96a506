/*
 * Checks that Qt's own texts (the OK and Cancel buttons of a message box and "Select All" in an
 * edit's context menu) follow the program's window language. Each check builds fresh Qt widgets
 * and compares their texts with one QtTexts row. The texts are checked both for the language
 * stored in the settings when a run starts and after switching through the language menu handlers
 * on Form1.
 */
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "ui/QtTranslation.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::ProgramRun;
using testsupport::TestFolder;

// Qt's own texts as each window language shows them.
struct QtTexts {
    int language;
    const char* ok;
    const char* cancel;
    const char* selectAll;   // in an edit's menu
};
constexpr QtTexts kSimplified = {0, "确定", "取消", "全选"};
constexpr QtTexts kEnglish = {1, "OK", "Cancel", "Select All"};
constexpr QtTexts kTraditional = {2, "確定", "取消", "全部選擇"};

QString ButtonText(const QMessageBox& box, QMessageBox::StandardButton button) {
    QAbstractButton* b = box.button(button);
    return b ? b->text() : QStringLiteral("<none>");
}

QString SelectAllText() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // "Select All" closes the menu.
    const QList<QAction*> actions = menu->actions();
    // The shortcut after the tab is cut off, so "Select All\tCtrl+A" compares as "Select All".
    return actions.isEmpty() ? QStringLiteral("<none>") : actions.last()->text().section('\t', 0, 0);
}

// A message box made now, as the program's message boxes and notices are,
// and an edit's menu.
void ExpectQtTextsIn(const QtTexts& t) {
    QMessageBox box(QMessageBox::Information, "Tessaline", "text", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(ButtonText(box, QMessageBox::Ok), t.ok) << "language " << t.language;
    EXPECT_EQ(ButtonText(box, QMessageBox::Cancel), t.cancel) << "language " << t.language;
    EXPECT_EQ(SelectAllText(), t.selectAll) << "language " << t.language;
}

class QtOwnTexts : public ::testing::Test {
protected:
    // Only languages 0 and 2 are checked for a translation file; an empty name for either skips
    // the whole test.
    void SetUp() override {
        const QString folder = ui::QtTranslationsFolder();
        if (ui::QtTranslationFile(0, folder).isEmpty() || ui::QtTranslationFile(2, folder).isEmpty())
            GTEST_SKIP() << "Qt's translations are not installed in " << folder.toStdString();
    }

    TestFolder folder;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(QtOwnTexts, FollowTheStoredLanguageFromTheStart) {
    for (const QtTexts& t : {kSimplified, kEnglish, kTraditional}) {
        folder.SetKey("SETTING", "Language", QString::number(t.language));
        run = std::make_unique<ProgramRun>(folder);
        // The run is made but not yet activated here.
        ExpectQtTextsIn(t);   // before the first activation: the links' messages at start
        run->Activate();
        ExpectQtTextsIn(t);
        run.reset();
    }
    // Once every run is reset, Qt's texts are expected to be English again.
    ExpectQtTextsIn(kEnglish);
}

TEST_F(QtOwnTexts, TheLanguageMenuSwitchesQtsTexts) {
    run = std::make_unique<ProgramRun>(folder);
    run->Activate();
    ExpectQtTextsIn(kSimplified);

    // A notice left open follows as well.
    QMessageBox open(QMessageBox::Warning, "Tessaline", "text", QMessageBox::Ok);
    // The six steps go 0 > 2 > 1 > 0 > 1 > 2 > 0, so every ordered pair of the three languages is
    // switched once.
    const struct {
        void (TForm1::*click)();
        const QtTexts& texts;
    } steps[] = {
        {&TForm1::N64Click, kTraditional}, {&TForm1::N18Click, kEnglish},     {&TForm1::N17Click, kSimplified},
        {&TForm1::N18Click, kEnglish},     {&TForm1::N64Click, kTraditional}, {&TForm1::N17Click, kSimplified},
    };
    for (const auto& s : steps) {
        (Form1->*s.click)();
        ExpectQtTextsIn(s.texts);
        EXPECT_EQ(ButtonText(open, QMessageBox::Ok), s.texts.ok) << "language " << s.texts.language;
    }
}

}  // namespace
