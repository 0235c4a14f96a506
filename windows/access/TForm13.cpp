/*
 * Checks the advanced-functions login. The first button and Enter in the password field both call
 * CheckAdvancedLogin, and the second button closes the window. A match sets the shared access
 * level (20 for the factory account, 1 for level 1), tells the main window, then closes the window
 * and clears both fields. Each failure raises the shared LoginFailCount, which nothing here
 * resets.
 */
#include "windows/access/TForm13.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/BuiltInMessage.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

TForm13* Form13 = nullptr;

namespace {

// With 3, failures one and two show the plain error and clear the fields; the third shows the
// shutdown warning and closes the main window.
constexpr int kFailuresToEnd = 3;

}  // namespace

TForm13::TForm13(QWidget* parent) : LoginWindow("Form13", parent) {
    // Enter runs the check only through Edit2, never by pressing a button as well.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm13::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm13::suitempBitBtn2Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm13::Edit2KeyPress);
    ui::SetInitialTexts(this, 13);
}

void TForm13::suitempBitBtn1Click() { CheckAdvancedLogin(); }

void TForm13::suitempBitBtn2Click() { close(); }

void TForm13::Edit2KeyPress() { CheckAdvancedLogin(); }

void TForm13::CheckAdvancedLogin() {
    core::AppState& s = core::App();
    const QString name = Edit1->text(), password = Edit2->text();
    int level = 0;
    // The factory account is tried first, so a name and password that both accounts accept get
    // level 20. Level 0 means no match.
    if (loginCheck_.Accepts(ui::Account::AdvancedFactory, name, password))
        level = 20;
    else if (loginCheck_.Accepts(ui::Account::AdvancedLevel1, name, password))
        level = 1;

    if (level != 0) {
        s.AccessLevel = level;
        if (Form1) Form1->ShowAccessItems(level);
        close();
        Edit1->clear();
        Edit2->clear();
        return;
    }

    // Focus goes back to the user name for the next try.
    Edit1->setFocus();
    ++s.LoginFailCount;
    if (s.LoginFailCount >= kFailuresToEnd) {
        core::ShowBuiltInMessage(s.Setting.Language, "用户名或密码出错，累积三次将关闭系统!", "失败",
                           "User name or password error，Accumulated three times the system will shut down!",
                           "Failure");
        close();
        // Closing the main window ends the program. This window is closed first, and the fields
        // are not cleared on this path.
        if (Form1) Form1->close();
        return;
    }
    core::ShowBuiltInMessage(s.Setting.Language, "用户名或密码错误!", "失败", "User name or password error!", "Failure");
    Edit1->clear();
    Edit2->clear();
}
