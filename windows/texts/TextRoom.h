#pragma once
// Room for texts: controls whose text (caption, title, widest list item) does
// not show whole get wider, and what stands to their right moves along, so
// rows and columns stay as they were: a row with equal gaps, a cross, a
// column keep their gaps, and neighbours move apart only across a wide blank.
// Runs after a language is applied, each time from the places the window gave
// its controls before the first run: a window gets the same layout whichever
// language it showed before.

#include <QList>
#include <QStringList>

class QLabel;
class QTableView;
class QWidget;

// The width the control needs to show its text whole, as its style draws it;
// 0 for a control without text.
int TextWidthNeeded(const QWidget* control);

// The width a label needs to show the given text whole on one line.
int LabelWidthFor(const QLabel* label, const QString& text);

// Room a label keeps from the control beside it.
constexpr int kLabelGap = 4;
// Room the title bar needs beside a window's caption: its icon and buttons.
constexpr int kTitleBarRoom = 120;

// A container that lays its own controls out for their texts.
class FitsOwnTexts {
public:
    virtual ~FitsOwnTexts() = default;
    virtual void FitTexts() = 0;
};

// Widens the controls inside the container (its own size stays) and returns
// by how much its contents grew to the right. Controls come back to their
// first places (left edge, width, least and greatest width) before they widen.
int GiveTextsRoom(QWidget* container);

// The same for a whole window, which is as wide as first made plus what its
// contents need, and at least as wide as its caption needs in the title bar.
void FitWindowToTexts(QWidget* window);

// A grid whose columns take the widths of their texts: each column as wide as
// the cells of its first headerRows rows, its header when shown, and the
// widest texts it may come to show (values, one list per column). The grid
// keeps these texts; every text-room pass sets the widths again, widens the
// grid to show all its columns and shares what room is left among them.
void FitColumnsToTexts(QTableView* grid, int headerRows, const QList<QStringList>& values);
