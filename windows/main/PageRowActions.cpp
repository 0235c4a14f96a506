/*
 * Wires a page row's buttons to board commands: a bar row's minus and plus step the value, its
 * write sends the bar's value, and its read fills the bar and edit. A list row writes the selected
 * index and reads into the list, and ConnectListChange can also send an operation whenever the
 * operator picks an entry. PageSlot places rows on a fixed grid.
 */
#include "windows/main/PageRowActions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "windows/main/TForm1.h"

void ConnectBarRow(TForm1& form, const PageRow& row, uint8_t command) {
    QScrollBar* bar = row.Bar;
    QLineEdit* edit = row.Edit;
    QObject::connect(row.Minus, &QPushButton::clicked, [command] { core::ButtonIncDec(command, 0); });
    QObject::connect(row.Plus, &QPushButton::clicked, [command] { core::ButtonIncDec(command, 1); });
    QObject::connect(row.Write, &QPushButton::clicked, [command, bar] { core::ButtonWrite(command, uint32_t(bar->value())); });
    // The form is captured by reference, so it must outlive the row's buttons.
    QObject::connect(row.Read, &QPushButton::clicked, [&form, command, bar, edit] { form.ButtonRead(command, bar, edit); });
}

void ConnectListRow(TForm1& form, const PageRow& row, uint8_t command, const ListChange& change) {
    QComboBox* list = row.List;
    QObject::connect(row.Write, &QPushButton::clicked,
                     [command, list] { core::ButtonWrite(command, uint32_t(list->currentIndex())); });
    QObject::connect(row.Read, &QPushButton::clicked, [&form, command, list] { form.ButtonRead1(command, list); });
    ConnectListChange(list, change);
}

void ConnectListChange(QComboBox* list, const ListChange& change) {
    // An empty change function leaves the list with no change handler.
    if (!change) return;
    // QComboBox::activated fires only on the operator's choice, not when code sets the index.
    QObject::connect(list, &QComboBox::activated, [change](int index) {
        // While reading is enabled the choice sends nothing, and a change that yields no operation
        // is dropped.
        if (core::App().Setting.bReadEn) return;
        if (std::optional<wall::BoardOp> op = change(index)) wall::Send(*op);
    });
}

void ConnectAction(QPushButton* button, const std::function<wall::BoardOp()>& op) {
    QObject::connect(button, &QPushButton::clicked, [op] { wall::Send(op()); });
}

// Rows are kRowWidth + 6 apart across and kRowHeight + 2 apart down; slot (0, 0) is (4, 2).
QPoint PageSlot(int column, int row) { return {4 + column * (kRowWidth + 6), 2 + row * (kRowHeight + 2)}; }
