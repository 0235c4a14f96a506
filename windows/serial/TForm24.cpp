/*
 * Shows the serial monitor text in a read-only memo. A core::MonitorBudget counts each line as it
 * enters and keeps the memo's size in check. The menu actions set the on/off and hex/character
 * flags in core::App(), each one leaving a marker line, and Clear empties both the memo and the
 * budget. Text must enter only through AddLine or SetText, or the budget and the memo drift apart.
 */
#include "windows/serial/TForm24.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "windows/texts/WindowTextApplier.h"

TForm24* Form24 = nullptr;

using core::App;

TForm24::TForm24(QWidget* parent) : platform::Form("Form24", parent) {
    resize(480, 360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    layout->setMenuBar(MainMenu1);
    auto item = [this](const char* name, void (TForm24::*slot)()) {
        QAction* a = MainMenu1->addAction(QString());
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The actions are added in this order, which is the order they appear in the menu bar.
    N0 = item("N0", &TForm24::N0Click);
    N1 = item("N1", &TForm24::N1Click);
    N3 = item("N3", &TForm24::N3Click);
    N4 = item("N4", &TForm24::N4Click);
    N2 = item("N2", &TForm24::N2Click);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setUndoRedoEnabled(false);   // no history of what was added and dropped
    layout->addWidget(Memo1);

    // FormCreate: the monitor starts on.
    App().SerialMonitorOn = true;
    Memo1->setEnabled(true);
    SetText("<Open>");
    // The second line names the current display mode, taken from SerialMonitorText.
    AddLine(App().SerialMonitorText ? "<Char>" : "<Hex>");
    ui::SetInitialTexts(this, 24);
}

void TForm24::AddLine(const QString& line) {
    // Add returns how many of the oldest lines must go before this one is appended.
    const int leaving = budget_.Add(line.size());
    if (leaving > 0) {
        QTextCursor cursor(Memo1->document());
        cursor.movePosition(QTextCursor::Start);
        // Moving forward that many blocks with the anchor kept selects those lines together with
        // their line breaks. With lines a, b, c and leaving 2, a and b go and c stays. When no
        // line follows them, the move fails and the whole memo is cleared.
        if (cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, leaving))
            cursor.removeSelectedText();
        else
            Memo1->clear();   // every line leaves
    }
    Memo1->appendPlainText(line);
}

void TForm24::SetText(const QString& line) {
    budget_.Clear();
    // The budget restarts from this one line so that it matches the replaced text.
    budget_.Add(line.size());
    Memo1->setPlainText(line);
}

QStringList TForm24::Lines() const {
    // An empty memo has no lines.
    if (Memo1->document()->isEmpty()) return {};
    return Memo1->toPlainText().split(u'\n');
}

void TForm24::N0Click() {
    App().SerialMonitorOn = true;
    Memo1->setEnabled(true);
    AddLine("<Open>");
}

void TForm24::N1Click() {
    // The close marker is written while the monitor is still on.
    AddLine("<Close>");
    App().SerialMonitorOn = false;
    Memo1->setEnabled(false);
}

void TForm24::N3Click() {
    App().SerialMonitorText = false;
    AddLine("<Hex>");
}

void TForm24::N4Click() {
    App().SerialMonitorText = true;
    AddLine("<Char>");
}

void TForm24::N2Click() {
    // The budget is cleared together with the memo so the two stay in step.
    budget_.Clear();
    Memo1->clear();
}
