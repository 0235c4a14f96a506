#pragma once
// Row builders of the main window's pages. A row is a panel holding a name
// label and its controls: a bar row has "-" and "+", a value field, a scroll
// bar, and read and write buttons; a list row an option list with read and
// write buttons. Controls get their object names here, and the "-" and "+"
// their captions; the other texts are the window's (its text table gives
// them to the table's windows). What they send is connected by the page that
// builds them.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

struct PageRow {
    QFrame* Panel = nullptr;
    QLabel* Label = nullptr;
    QPushButton* Minus = nullptr;
    QPushButton* Plus = nullptr;
    QComboBox* List = nullptr;
    QLineEdit* Edit = nullptr;
    QScrollBar* Bar = nullptr;
    QPushButton* Read = nullptr;
    QPushButton* Write = nullptr;
    // Shown only with read-back on: value field, bar, read and write buttons.
    std::vector<QWidget*> ReadBackOnly;
    // Whether the panel's frame changes with the read-back layout.
    bool FrameChanges = false;
};

// Where a page read puts one parameter of a page (its tab index): into a bar
// and its edit, or into a list; after runs once the read is done, whatever
// its outcome. The rows register their targets as they are built.
struct PageReadTarget {
    int page = -1;
    uint8_t code = 0;
    QScrollBar* bar = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* list = nullptr;
    std::function<void(bool ok)> after;
};

// Object names of a bar row's controls.
struct BarRowNames {
    const char* panel;
    const char* label;
    const char* minus;
    const char* plus;
    const char* edit;
    const char* bar;
    const char* read;
    const char* write;
};

struct ListRowNames {
    const char* panel;
    const char* label;
    const char* list;
    const char* read;
    const char* write;
};

// Size of a row's panel.
constexpr int kRowWidth = 200;
constexpr int kRowHeight = 50;

// A bar row at the given place of its page; the bar runs minimum..maximum
// from its minimum and the edit shows the position. The captions are for
// controls that the window's text table does not name; a window passes none
// for a control whose text its table gives.
PageRow MakeBarRow(QWidget* parent, const BarRowNames& names, const QString& caption, int minimum, int maximum,
                   QPoint at, const QString& readCaption = QString(), const QString& writeCaption = QString());
// A list row holding these items; captions as for a bar row.
PageRow MakeListRow(QWidget* parent, const ListRowNames& names, const QString& caption, const QStringList& items,
                    QPoint at, const QString& readCaption = QString(), const QString& writeCaption = QString());
// A plain button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// A plain edit, list and group box.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString());
QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items = {});
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

// The row in the read-back layout (on) or in the step layout (off); the
// other rows of its column are placed again.
void ApplyReadBackLayout(const PageRow& row, bool on);
// Places the row's controls in that layout. Rows of one container whose
// panels were made with one left edge form a column: the name label is as
// wide as the widest beside a box in the column (shown rows only), so every
// box of the column moves by the same room.
void LayOutRow(const PageRow& row, bool on);

// Fills a list without running its handlers; keeps the chosen item when the
// new list still has it, else chooses the first.
void RefillList(QComboBox* list, const QStringList& items);

// Sets a list's index from code (its handlers do not run); an index beyond
// its items selects nothing.
void SetListIndex(QComboBox* list, int index);
