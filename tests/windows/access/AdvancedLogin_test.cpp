/*
 * Drives the advanced login window (Form13) through the main window's N14Click and checks what
 * each account unlocks: the access level, which of PageControl1's first ten pages show, and which
 * menu items and buttons appear. Login types both fields and confirms by button or Enter. Tabs and
 * ShownItems turn the main window's state into a string and a list, so one comparison covers it
 * all. The failure tests follow LoginFailCount across logins and watch the main window's close
 * counter, which the third failure of a run raises.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/windows/AccessWindowsTestSupport.h"
#include "windows/access/TForm13.h"

namespace {

using namespace accesstest;

// Shown for each wrong login before the third; kFinal is shown on the third.
const char kFailure[] = "失败: 用户名或密码错误!";
const char kFinal[] = "失败: 用户名或密码出错，累积三次将关闭系统!";

// The operator opens the window, types and confirms with the button or Enter.
void Login(const QString& name, const QString& password, bool enter = false) {
    // The edits are cleared after opening, so earlier text never joins the new input.
    Form1->N14Click();
    Form13->Edit1->clear();
    Form13->Edit2->clear();
    QTest::keyClicks(Form13->Edit1, name);
    QTest::keyClicks(Form13->Edit2, password);
    // Focus goes to the password edit so that an Enter lands in it.
    Form13->Edit2->setFocus();
    if (enter)
        QTest::keyClick(Form13->Edit2, Qt::Key_Return);
    else
        QTest::mouseClick(Form13->BitBtn1, Qt::LeftButton);
}

// "1" for each shown tab of TabSheet1..9, suiTabSheet1.
std::string Tabs() {
    std::string s;
    // Index i of the result is page i, e.g. "0000000110" means only pages 7 and 8 show.
    for (int i = 0; i < 10; ++i) s += Form1->PageControl1->isTabVisible(i) ? '1' : '0';
    return s;
}

// The shown ones of the items a login may show, and of btn2 and btn3.
QStringList ShownItems() {
    QStringList shown;
    for (QAction* a : {Form1->N22, Form1->N23->menuAction(), Form1->N9, Form1->N65, Form1->N13, Form1->N10, Form1->N29,
                       Form1->N8, Form1->N21, Form1->N62, Form1->N19, Form1->N11})
        if (a->isVisible()) shown << (a == Form1->N23->menuAction() ? "N23" : a->objectName());
    for (QWidget* w : {static_cast<QWidget*>(Form1->btn2), static_cast<QWidget*>(Form1->btn3)})
        if (!w->isHidden()) shown << w->objectName();
    return shown;
}

// Items every successful level-1 or factory login shows, in the order ShownItems checks them.
const QStringList kLevel1Items = {"N22", "N23", "N9", "N65", "N13", "N10", "N29", "N8", "N21"};

TEST(AdvancedLogin, FactoryAccountGivesLevel20WithTheDebugPageAndItsItems) {
    Program p;
    p.StartActive();
    EXPECT_EQ(Tabs(), "0000000110");   // roaming page and picture adjustment at start
    EXPECT_TRUE(ShownItems().isEmpty());
    Login(kFactory, kFactoryPassword);
    EXPECT_EQ(core::App().AccessLevel, 20);
    // The factory level shows pages 0 to 7 and 9; page 8, shown at start, is hidden again.
    EXPECT_EQ(Tabs(), "1111111101");
    // Level 20 adds N62, N19, N11 and both buttons to the level-1 items.
    EXPECT_EQ(ShownItems(), kLevel1Items + QStringList({"N62", "N19", "N11", "btn2", "btn3"}));
    EXPECT_FALSE(Form13->isVisible());
    // A successful login empties both edits, hides the window and shows no message.
    EXPECT_EQ(Form13->Edit1->text(), "");
    EXPECT_EQ(Form13->Edit2->text(), "");
    EXPECT_TRUE(p.Messages().isEmpty());
}

TEST(AdvancedLogin, Level1AccountShowsThePagesAndItemsOfTheModel) {
    // Each board selection, the second Program argument, gives its own page set and extras; e.g.
    // board 1 adds page 9 and N62, and board 12 adds btn2 and btn3.
    struct Case {
        int boardSel;
        const char* tabs;
        QStringList extra;
    } cases[] = {
        {5, "1101000100", {}},
        {1, "1101000101", {"N62"}},
        {10, "1101110100", {}},
        {11, "1101110100", {}},
        {12, "1101100100", {"btn2", "btn3"}},
    };
    for (const Case& c : cases) {
        Program p(0, c.boardSel);
        p.StartActive();
        Login(kLevel1, kLevel1Password);
        EXPECT_EQ(core::App().AccessLevel, 1) << c.boardSel;
        EXPECT_EQ(Tabs(), c.tabs) << c.boardSel;
        EXPECT_EQ(ShownItems(), kLevel1Items + c.extra) << c.boardSel;
        EXPECT_FALSE(Form13->isVisible()) << c.boardSel;
    }
}

TEST(AdvancedLogin, LaterLevel1LoginKeepsTheDebugPage) {
    Program p;
    p.StartActive();
    Login(kFactory, kFactoryPassword);
    // Logging in as level 1 after the factory account lowers the level but keeps the factory page
    // set shown; no failure is counted.
    Login(kLevel1, kLevel1Password);
    EXPECT_EQ(core::App().AccessLevel, 1);
    EXPECT_EQ(Tabs(), "1111111101");
    EXPECT_EQ(core::App().LoginFailCount, 0);
}

TEST(AdvancedLogin, FailuresEmptyTheFieldsAndTheThirdOfARunEndsTheProgram) {
    Program p;
    p.StartActive();
    // A wrong password for the level-1 account empties both fields, puts focus back on the name
    // edit and keeps the window up.
    Login(kLevel1, "level-2");
    EXPECT_EQ(Form13->focusWidget(), Form13->Edit1);
    EXPECT_EQ(Form13->Edit1->text(), "");
    EXPECT_EQ(Form13->Edit2->text(), "");
    EXPECT_TRUE(Form13->isVisible());
    Login(kFactory, kLevel1Password);   // a password of the other account
    EXPECT_EQ(p.Messages(), QStringList({kFailure, kFailure}));
    EXPECT_EQ(core::App().LoginFailCount, 2);

    Login(kLevel1, kLevel1Password);   // a success does not reset the count
    EXPECT_EQ(core::App().LoginFailCount, 2);
    EXPECT_EQ(p.mainClose->closes, 0);

    // The trailing space makes the name wrong, so this is the third failure. It brings the final
    // message, one close of the main window and a hidden window, and keeps the level from the
    // earlier success.
    Login("tech ", kLevel1Password);
    EXPECT_EQ(p.Messages(), QStringList({kFailure, kFailure, kFinal}));
    EXPECT_EQ(p.mainClose->closes, 1);
    EXPECT_FALSE(Form13->isVisible());
    EXPECT_EQ(core::App().AccessLevel, 1);
}

TEST(AdvancedLogin, EnterCountsOneFailureAndEnglishMessages) {
    Program p(1);
    p.StartActive();
    // Program(1) shows the English texts. Each Enter adds exactly one failure, so Enter does not
    // also trigger the button.
    Login(kLevel1, "x", true);
    EXPECT_EQ(core::App().LoginFailCount, 1);
    Login(kLevel1, "y", true);
    Login(kLevel1, "z", true);
    EXPECT_EQ(p.Messages(), QStringList({"Failure: User name or password error!", "Failure: User name or password error!",
                                         "Failure: User name or password error，Accumulated three times the system will "
                                         "shut down!"}));
    // The English final message keeps its full-width comma as stored.
    EXPECT_EQ(core::App().LoginFailCount, 3);
    EXPECT_EQ(p.mainClose->closes, 1);
}

TEST(AdvancedLogin, EnterWithTheRightCredentialsLogsInAndCancelHides) {
    Program p;
    p.StartActive();
    // Enter with the right credentials logs in like the button. BitBtn2 then hides the window
    // without counting a failure or showing anything.
    Login(kLevel1, kLevel1Password, true);
    EXPECT_EQ(core::App().AccessLevel, 1);
    Form1->N14Click();
    QTest::keyClicks(Form13->Edit1, "typed");
    QTest::mouseClick(Form13->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form13->isVisible());
    EXPECT_EQ(core::App().LoginFailCount, 0);
    EXPECT_TRUE(p.Messages().isEmpty());
}

TEST(AdvancedLogin, MalformedFactoryValueIsNamedOnceAndTheLevel1AccountStillLogsIn) {
    Program p(1);
    // The factory key holds a value that cannot be parsed, so the factory credentials fail: one
    // failure counted, level left at 0, and the level-1 account unaffected.
    p.folder.SetKey("Access", "AdvancedFactory", "$argon2id$v=19$m=8,t=1,p=1$broken");
    p.StartActive();
    Login(kFactory, kFactoryPassword);
    EXPECT_EQ(core::App().AccessLevel, 0);
    EXPECT_EQ(core::App().LoginFailCount, 1);
    Login(kLevel1, kLevel1Password);
    EXPECT_EQ(core::App().AccessLevel, 1);
    const QStringList shown = p.Messages();
    // There must be exactly two messages: one naming the bad key without repeating its content,
    // and the ordinary failure. The later level-1 login adds none.
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Tessaline: Key AdvancedFactory of section [Access]")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains("broken"));
    EXPECT_EQ(shown[1], "Failure: User name or password error!");
}

}  // namespace
