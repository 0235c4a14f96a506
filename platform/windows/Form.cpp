/*
 * Sets up a modeless named window and runs its close action once the dialog has left the screen.
 */
#include "platform/windows/Form.h"

#include <QColor>
#include <QPalette>

#include "platform/ProgramEnd.h"

namespace platform {

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
}

Form::Form(const QString& name, QWidget* parent) : Form(name, QString(), parent) {}

void Form::UseGradientCaptionColour() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(185, 209, 234));
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::done(int result) {
    // Nothing of the close waits with the window on screen.
    QDialog::done(result);
    // Lives through FormClose, so the close action's sends are made under it.
    const ProgramEnd::CloseAction closing;
    FormClose();
}

}  // namespace platform
