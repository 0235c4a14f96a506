/*
 * Switches a line edit to password echo with an asterisk mask.
 */
#include "windows/access/AccessWindowParts.h"

#include <QLineEdit>

void MaskAsPassword(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet("lineedit-password-character: 42");   // '*'
}
