#pragma once
// Table entries from which the pages build their rows, and the helpers that
// build, connect and register one entry.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/BoardParameters.h"
#include "windows/main/PageRowActions.h"
#include "windows/rows/PageRows.h"

class QFrame;
class QLineEdit;
class QScrollBar;
class QComboBox;
class QWidget;
class TForm1;

// A row's texts come from the main window's text table.
struct BarRowDef {
    BarRowNames names;
    core::BoardParameter parameter;   // its command and the bar's range
    int column;
    int row;
    QScrollBar* TForm1::*bar = nullptr;
    QLineEdit* TForm1::*edit = nullptr;
    QFrame* TForm1::*panel = nullptr;
};

struct ListRowDef {
    ListRowNames names;
    QStringList items;
    uint8_t command;
    int column;
    int row;
    ListChange change;                   // empty: the list's change sends nothing
    QComboBox* TForm1::*list = nullptr;
    QFrame* TForm1::*panel = nullptr;
    bool frameChanges = false;
};

// Whether ReadEnable lays the row out.
enum class ReadBackLayout { Switched, Fixed };

// Builds the row on the page, connects the row rules for its command, hands
// the named controls to the main window, registers the row for ReadEnable
// and its controls as the page read's target of its command on that page.
PageRow AddBarRow(TForm1& form, QWidget* page, const BarRowDef& def, ReadBackLayout layout);
PageRow AddListRow(TForm1& form, QWidget* page, const ListRowDef& def, ReadBackLayout layout);

// The tab index of a page of the main window (its panel or its tab); -1 for none.
int PageIndexOf(const TForm1& form, const QWidget* page);
