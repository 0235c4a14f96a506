/*
 * Builds the user login dialog from the shared login controls and checks the typed name and
 * password against the UserLogin account of the setting file. A pass sets UserLoginPassed and
 * accepts the dialog. A failure shows a two-language message and leaves the dialog open for
 * another try. Cancel rejects it.
 */
#include "ui/windows/TForm16.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "ui/AccessCredentials.h"
#include "ui/windows/LoginControls.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : platform::Form("Form16", "用户登录", parent) {
    const LoginControls c = MakeLoginControls(this);
    Label1 = c.Label1;
    Edit1 = c.Edit1;
    Label2 = c.Label2;
    Edit2 = c.Edit2;
    BitBtn1 = c.BitBtn1;
    BitBtn2 = c.BitBtn2;
    // Enter confirms, once.
    BitBtn1->setDefault(true);
    // In a dialog, an auto-default button becomes the default while it has focus, so without this
    // Enter could cancel instead of confirm.
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm16::BitBtn2Click);
}

void TForm16::BitBtn1Click() {
    core::AppState& s = core::App();
    if (ui::CheckAccess(s.SettingIniPath, ui::Account::UserLogin, Edit1->text(), Edit2->text())) {
        s.UserLoginPassed = true;
        accept();
        return;
    }
    ShowBuiltInMessage("登录失败！用户名或密码错误!", "提示", "Login Failure！User name or password error!", "Tips");
}

void TForm16::BitBtn2Click() { reject(); }
