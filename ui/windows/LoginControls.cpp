/*
 * Lays out the login rows on a fixed-size window and returns pointers to the six controls, all
 * parented to the window. MakeEdit and MaskAsPassword, defined here too, build the two edits and
 * mask the second.
 */
#include "ui/windows/LoginControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/windows/PageRows.h"

LoginControls MakeLoginControls(QWidget* window) {
    // 300 by 160 fits the layout: labels span x 30 to 100, edits span 100 to 260, and the buttons
    // end at y 136.
    window->setFixedSize(300, 160);
    LoginControls c;
    c.Label1 = MakeLabel(window, "Label1", "用户名：", QRect(30, 24, 70, 22));
    c.Edit1 = MakeEdit(window, "Edit1", QRect(100, 24, 160, 22));
    c.Label2 = MakeLabel(window, "Label2", "密    码：", QRect(30, 60, 70, 22));
    c.Edit2 = MakeEdit(window, "Edit2", QRect(100, 60, 160, 22));
    MaskAsPassword(c.Edit2);
    c.BitBtn1 = MakeButton(window, "BitBtn1", "确  认", QRect(50, 108, 80, 28));
    // Both buttons sit 50 pixels from their edge, at 50 to 130 and 170 to 250 on the 300-wide
    // window.
    c.BitBtn2 = MakeButton(window, "BitBtn2", "取 消", QRect(170, 108, 80, 28));
    return c;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
}

void MaskAsPassword(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet("lineedit-password-character: 42");   // '*'
}

void ShowBuiltInMessage(const QString& chinese, const QString& chineseCaption, const QString& english,
                        const QString& englishCaption, platform::MsgIcon icon) {
    const bool cn = core::App().Setting.Language == 0;
    platform::messages().Show(cn ? chinese : english, cn ? chineseCaption : englishCaption, platform::MsgButtons::Ok,
                              icon);
}
