#include "windows/Forms.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <span>
#include <vector>

#include "platform/ProgramEnd.h"
#include "platform/windows/Form.h"
#include "windows/WindowTable.h"
#include "windows/main/TForm1.h"

void CreateForms() {
    for (const WindowRow& row : WindowTable()) row.window.create();
}

void CloseForms() {
    std::vector<QPointer<platform::Form>> shown;
    for (const WindowRow& row : WindowTable())
        if (auto* form = qobject_cast<platform::Form*>(row.window.instance()); form && form->isVisible())
            shown.emplace_back(form);
    // Hiding a modal window ends its loop as closing it does; it returns
    // once the close is over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->hide();
    if (Form1) {
        const platform::ProgramEnd::CloseAction closing;
        Form1->FormClose();
    }
    // Hidden already: reject() runs the close action alone.
    for (const QPointer<platform::Form>& form : shown)
        if (form) form->reject();
}

void DestroyForms() {
    const std::span<const WindowRow> table = WindowTable();
    for (auto row = table.rbegin(); row != table.rend(); ++row) row->window.destroy();
}
