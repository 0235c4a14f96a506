/*
 * Keeps numeric edits and their scroll bars in step. BindBarAndEdit connects the two both ways,
 * and EditChange turns edit text into a bar position. A key filter installed by
 * InstallEditKeyPress drops rejected keys through EditKeyPress.
 */
#include "windows/rows/NumericEdit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>

#include "core/NumericField.h"
#include "platform/Seams.h"

namespace {

class KeyPressFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true stops the key before it reaches the edit.
        if (event->type() == QEvent::KeyPress && EditKeyPress(static_cast<QKeyEvent*>(event))) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void EditChange(QLineEdit* edit, QScrollBar* bar) {
    if (!edit || !bar) return;
    const core::NumericText t = core::FilterNumericText(edit->text(), bar->minimum(), bar->maximum());
    if (t.empty) {
        // The text is written only when some remains, which avoids running this handler again
        // through textChanged for nothing.
        if (!edit->text().isEmpty()) edit->setText(QString());
        return;
    }
    if (t.beep) platform::beeper().Beep();
    bar->setValue(t.position);
    // The edit shows the bar's value after the bar's own clamping, so typing 150 on a 0..100 bar
    // ends as 100. Setting the text only when it differs ends the textChanged loop.
    const QString shown = QString::number(bar->value());
    if (edit->text() != shown) edit->setText(shown);
}

bool EditKeyPress(QKeyEvent* event) {
    // Pasting is a typed character (Ctrl+V) to these fields.
    const bool paste = event->matches(QKeySequence::Paste);
    // A paste skips every check below and is always dropped with a beep.
    if (!paste) {
        const int key = event->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        if (event->text().isEmpty()) return false;
        if (core::NumericKeyPasses(event->text())) return false;
    }
    platform::beeper().Beep();
    return true;
}

void InstallEditKeyPress(QLineEdit* edit) {
    // The filter is a child of the edit, so it is destroyed along with it.
    if (edit) edit->installEventFilter(new KeyPressFilter(edit));
}

void BindBarAndEdit(QScrollBar* bar, QLineEdit* edit) {
    // The first text is set before the connections exist, so EditChange does not run on it.
    edit->setText(QString::number(bar->value()));
    QObject::connect(bar, &QScrollBar::valueChanged, edit, [edit](int v) { edit->setText(QString::number(v)); });
    QObject::connect(edit, &QLineEdit::textChanged, bar, [edit, bar] { EditChange(edit, bar); });
}
