/*
 * Creates a named line edit at a given rectangle and switches an edit to password echo. It also
 * shows a one-button message box whose text and caption pair is chosen, at each call, from the
 * language setting.
 */
#include "ui/windows/AccessWindowParts.h"

#include <QLineEdit>

#include "core/AppState.h"

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry) {
    // Passing the parent lets Qt delete the edit together with its window.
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
