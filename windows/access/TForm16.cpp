/*
 * Runs the user login as a dialog. The confirm button is the default, so Enter presses it once. A
 * match on the UserLogin account sets UserLoginPassed and accepts the dialog. A failed check shows
 * a message and keeps the dialog open. Cancel rejects the dialog.
 */
#include "windows/access/TForm16.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/BuiltInMessage.h"
#include "windows/texts/WindowTextApplier.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : LoginWindow("Form16", parent) {
    // Enter confirms, once.
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm16::BitBtn2Click);
    ui::SetInitialTexts(this, 16);
}

void TForm16::BitBtn1Click() {
    core::AppState& s = core::App();
    if (loginCheck_.Accepts(ui::Account::UserLogin, Edit1->text(), Edit2->text())) {
        s.UserLoginPassed = true;
        // accept() ends a modal run with the Accepted result, which tells the caller the login
        // passed.
        accept();
        return;
    }
    core::ShowBuiltInMessage(s.Setting.Language, "登录失败！用户名或密码错误!", "提示", "Login Failure！User name or password error!", "Tips");
}

void TForm16::BitBtn2Click() { reject(); }
