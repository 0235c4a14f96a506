/*
 * Checks the start-up user login (Form16), which is shown only when SETTING/bLogin is 1. The login
 * runs modally during the first activation, so each test queues its actions with a zero-time timer
 * before activating, and those actions must end the modal run. Success sets UserLoginPassed and
 * lets the program go on. Closing without success ends the program, seen as one close of the main
 * window. Unlike the advanced login, a failed try keeps both texts.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "core/AppState.h"
#include "tests/support/windows/AccessWindowsTestSupport.h"
#include "windows/access/TForm16.h"

namespace {

using namespace accesstest;

// The program with the user login on; `operate` runs while the login window
// is up (queued before the first activation) and must end its modal run.
void RunLogin(Program& p, const std::function<void()>& operate) {
    // bLogin=1 makes the first activation open the login window modally.
    p.folder.SetKey("SETTING", "bLogin", "1");
    p.Start();
    // The zero timer fires inside the modal loop that Activate enters, so operate finds the window
    // already up.
    QTimer::singleShot(0, Form16, operate);
    // Returns only after operate has ended the modal run.
    p.run->Activate();
}

void Type(QLineEdit* edit, const QString& text) {
    // Clearing first makes the edit hold exactly the given text, whatever an earlier try left in
    // it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

TEST(UserLogin, StartsEmptyAndEnterConfirmsOnceUntilTheRightCredentialsLetTheProgramGoOn) {
    Program p;
    QString firstName;
    int messagesAfterWrongEnter = -1;
    RunLogin(p, [&] {
        // Read before any typing, to show that the name edit starts empty.
        firstName = Form16->Edit1->text();
        Type(Form16->Edit1, kUser);
        Type(Form16->Edit2, "wrong");
        QTest::keyClick(Form16->Edit2, Qt::Key_Return);
        // Exactly one message after one Enter on wrong credentials, so Enter confirms only once.
        messagesAfterWrongEnter = int(p.run->seams.messages.shown.size());
        Type(Form16->Edit2, kUserPassword);
        QTest::keyClick(Form16->Edit2, Qt::Key_Return);
    });
    EXPECT_EQ(firstName, "");
    EXPECT_EQ(messagesAfterWrongEnter, 1);
    EXPECT_TRUE(core::App().UserLoginPassed);
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_EQ(p.mainClose->closes, 0);
    // The whole run shows only that one failure message.
    EXPECT_EQ(p.Messages().size(), 1);
}

TEST(UserLogin, WrongCredentialsShowTheMessageAndKeepTheWindowAndTheTexts) {
    struct Case {
        int language;
        const char* message;
    } cases[] = {
        {0, "提示: 登录失败！用户名或密码错误!"},
        {1, "Tips: Login Failure！User name or password error!"},
        {2, "Tips: Login Failure！User name or password error!"},
    };
    // Languages 1 and 2 both get the English message.
    for (const Case& c : cases) {
        Program p(c.language);
        bool stayed = false;
        QString name, password;
        RunLogin(p, [&] {
            // A wrong case and a trailing space both fail, so the password comparison is exact and
            // untrimmed.
            for (const char* wrong : {"login-2", "LOGIN-1", "login-1 "}) {
                Type(Form16->Edit1, kUser);
                Type(Form16->Edit2, wrong);
                QTest::mouseClick(Form16->BitBtn1, Qt::LeftButton);
            }
            stayed = Form16->isVisible();
            // After three failures the window is still up, and both edits hold the last typed
            // values.
            name = Form16->Edit1->text();
            password = Form16->Edit2->text();
            QTest::mouseClick(Form16->BitBtn2, Qt::LeftButton);
        });
        EXPECT_TRUE(stayed) << c.language;
        EXPECT_EQ(name, kUser);
        EXPECT_EQ(password, "login-1 ");
        EXPECT_EQ(p.Messages(), QStringList({c.message, c.message, c.message})) << c.language;
        EXPECT_FALSE(core::App().UserLoginPassed);
    }
}

TEST(UserLogin, CancelEscapeAndTheTitleBarWithoutSuccessEndTheProgram) {
    // Three ways out: the cancel button, Escape in an edit, and closing the window as the title
    // bar would.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"cancel", [] { QTest::mouseClick(Form16->BitBtn2, Qt::LeftButton); }},
        {"Esc", [] { QTest::keyClick(Form16->Edit1, Qt::Key_Escape); }},
        {"title bar", [] { Form16->close(); }},
    };
    for (const auto& [what, closeIt] : ways) {
        Program p;
        RunLogin(p, closeIt);
        EXPECT_FALSE(Form16->isVisible()) << what;
        // Each way closes the main window once and shows nothing.
        EXPECT_EQ(p.mainClose->closes, 1) << what;
        EXPECT_TRUE(p.Messages().isEmpty()) << what;
    }
}

TEST(UserLogin, ValueAskingTooMuchAcceptsNothingAtOnceAndNamesItsKeyOnce) {
    struct Case {
        int language;
        const char* failure;
        const char* keyText;
    } cases[] = {
        {0, "提示: 登录失败！用户名或密码错误!", "[Access] 节的键 UserLogin 不是有效的登录值"},
        {1, "Tips: Login Failure！User name or password error!", "Key UserLogin of section [Access]"},
    };
    for (const Case& c : cases) {
        Program p(c.language);
        // A valid value is built with the minimal cost, then its memory and pass parameters are
        // raised far above it; the login refuses to evaluate such a value.
        QByteArray costly = ui::MakeAccessValue(kUser, kUserPassword, ui::HashCost::Minimal);
        costly.replace("m=8,t=1,p=1", "m=2097152,t=4000,p=1");
        // Guards that the replace found its target, so the test really uses the raised cost.
        ASSERT_TRUE(costly.contains("$m=2097152,t=4000,p=1$"));
        p.folder.SetKey("Access", "UserLogin", costly);
        bool stayed = false;
        RunLogin(p, [&] {
            for (int attempt = 0; attempt < 2; ++attempt) {
                Type(Form16->Edit1, kUser);
                Type(Form16->Edit2, kUserPassword);
                QTest::mouseClick(Form16->BitBtn1, Qt::LeftButton);
            }
            stayed = Form16->isVisible();
            QTest::mouseClick(Form16->BitBtn2, Qt::LeftButton);
        });
        EXPECT_TRUE(stayed) << c.language;
        EXPECT_FALSE(core::App().UserLoginPassed);
        const QStringList shown = p.Messages();
        ASSERT_EQ(shown.size(), 3) << shown.join("\n").toStdString();
        EXPECT_TRUE(shown[0].startsWith("Tessaline: ")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(c.keyText)) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains("tessaline --login-hash")) << shown[0].toStdString();
        // The part after the last '$' must not appear in the message.
        EXPECT_FALSE(shown[0].contains(costly.mid(costly.lastIndexOf('$') + 1))) << "the value stays unshown";
        // Two attempts give three messages: the key is named once on the first attempt, then each
        // attempt shows the window's failure text.
        EXPECT_EQ(shown.mid(1), QStringList({c.failure, c.failure})) << "told once, then the window's own message";
    }
}

TEST(UserLogin, NotShownWithoutBLogin) {
    Program p;
    p.StartActive();
    // Without bLogin the login window never shows and the program keeps running.
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_EQ(p.mainClose->closes, 0);
}

}  // namespace
