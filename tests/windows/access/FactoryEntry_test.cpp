/*
 * Checks the factory entry window (Form29), opened by the main window's BitBtn76Click. The right
 * code sends one command frame for the wall selection and closes the window. A wrong code shows an
 * information message in the program's language, sends nothing and keeps the typed text. Enter
 * clears the edit before typing, so each call submits exactly the given text.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/windows/AccessWindowsTestSupport.h"
#include "windows/access/TForm29.h"
#include "windows/main/WallGrid.h"

namespace {

using namespace accesstest;
using testsupport::Hex;

void Enter(const QString& code) {
    Form1->BitBtn76Click();
    Form29->Edit1->clear();
    QTest::keyClicks(Form29->Edit1, code);
    QTest::mouseClick(Form29->BitBtn2, Qt::LeftButton);
}

TEST(FactoryEntry, RightCodeSendsTheFactoryCommandToTheSelectionInEachLayoutAndCloses) {
    struct Case {
        int cmdForm;
        const char* frame;
    } cases[] = {
        {0, "FB B0 22 33 C6 01 AE"},
        {1, "FB B0 22 33 C6 01 00 AE"},
        {2, "FB B0 02 02 03 03 C6 01 AE"},
    };
    // A 4-by-4 wall with the selection {1, 1, 2, 2}; Setting.CmdForm picks one of three frame
    // layouts for the same command.
    Program p;
    p.folder.SetKey("SETTING", "Row", "4");
    p.folder.SetKey("SETTING", "Col", "4");
    p.StartActive();
    Form1->StringGrid1->SetSelection({1, 1, 2, 2});
    for (const Case& c : cases) {
        core::App().Setting.CmdForm = c.cmdForm;
        Enter(kCode);
        // Only as many bytes as the expected frame holds are read, e.g. 8 for layout 1.
        EXPECT_EQ(Hex(p.wall.ReadCount(int(testsupport::FromHex(c.frame).size()))), c.frame) << c.cmdForm;
        // After each success the window is closed and the edit empty for the next entry.
        EXPECT_FALSE(Form29->isVisible());
        EXPECT_EQ(Form29->Edit1->text(), "");
    }
    EXPECT_TRUE(p.Messages().isEmpty());
}

TEST(FactoryEntry, WrongCodeShowsTheMessageSendsNothingAndKeepsTheText) {
    struct Case {
        int language;
        const char* message;
    } cases[] = {
        {0, "错误提示: 数据输入错误!"},
        {1, "errors: Data entry errors!"},
    };
    for (const Case& c : cases) {
        Program p(c.language);
        p.StartActive();
        Form1->StringGrid1->SetSelection({0, 0, 0, 0});
        // A short code, the code with a trailing space and an empty text all fail, so the window
        // and the text both stay.
        for (const char* wrong : {"471", "4711 ", ""}) {
            Enter(wrong);
            EXPECT_TRUE(Form29->isVisible()) << wrong;
            EXPECT_EQ(Form29->Edit1->text(), wrong);
        }
        // One message per wrong try, in the case's language.
        EXPECT_EQ(p.Messages(), QStringList({c.message, c.message, c.message}));
        // Only the first message's icon is checked.
        EXPECT_EQ(p.run->seams.messages.shown.front().icon, platform::MsgIcon::Information);
        // The first frame on the line is the one of the right code.
        Enter(kCode);
        EXPECT_EQ(Hex(p.wall.ReadCount(7)), "FB B0 11 11 C6 01 AE");
    }
}

TEST(FactoryEntry, ReopeningAfterACloseShowsAnEmptyField) {
    Program p;
    p.StartActive();
    Enter("12");
    // After a close without success, reopening shows an empty field that still echoes as a
    // password.
    Form29->close();
    Form1->BitBtn76Click();
    EXPECT_TRUE(Form29->isVisible());
    EXPECT_EQ(Form29->Edit1->text(), "");
    EXPECT_EQ(Form29->Edit1->echoMode(), QLineEdit::Password);
}

}  // namespace
