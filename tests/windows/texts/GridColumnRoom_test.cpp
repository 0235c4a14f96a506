// Grids whose columns take the widths of their texts: every column as wide as
// its header row and its widest value, the grid as wide as its columns, what
// stands beside it moving along, and room left over shared among the columns.

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "windows/rows/PageRows.h"
#include "windows/texts/TextRoom.h"

namespace {

// Row 0 of each grid holds these headers; kValues[col] lists the data each column must also fit,
// so "AUDIO+VIDEO" is the widest text of the Kind column.
const QStringList kHeader = {"Number", "Maker name", "Kind", "Address"};
const QList<QStringList> kValues = {{"99"}, {"CREATEK5"}, {"AUDIO+VIDEO"}, {"255"}};

QTableWidget* MakeGrid(QWidget* parent, const QRect& geometry) {
    // Three rows with the header views hidden, so the header texts come only from the row 0 items.
    auto* grid = new QTableWidget(3, int(kHeader.size()), parent);
    grid->setObjectName("Grid");
    grid->setGeometry(geometry);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    for (int col = 0; col < kHeader.size(); ++col) grid->setItem(0, col, new QTableWidgetItem(kHeader[col]));
    FitColumnsToTexts(grid, 1, kValues);
    return grid;
}

int Widest(const QTableWidget* grid, int col) {
    // The header and value widths are measured in the grid's own font, the same font the fitting
    // uses.
    int widest = grid->fontMetrics().horizontalAdvance(kHeader[col]);
    for (const QString& value : kValues[col]) widest = std::max(widest, grid->fontMetrics().horizontalAdvance(value));
    return widest;
}

TEST(GridColumnRoom, ANarrowGridWidensToShowEveryColumnAndWhatStandsBesideItMoves) {
    QDialog window;
    window.resize(220, 200);
    // At 120 px the grid is far too narrow for four columns.
    QTableWidget* grid = MakeGrid(&window, QRect(8, 8, 120, 184));
    QPushButton* add = MakeButton(&window, "Add", "+", QRect(136, 8, 60, 24));
    QPushButton* below = MakeButton(&window, "Below", "-", QRect(136, 40, 60, 24));

    FitWindowToTexts(&window);
    window.show();
    QApplication::processEvents();

    EXPECT_GT(grid->width(), 120);
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    // A maximum of 0 means there is nothing left to scroll sideways.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    for (int col = 0; col < grid->columnCount(); ++col) EXPECT_GT(grid->columnWidth(col), Widest(grid, col)) << col;
    // The made gap was 136 - (8 + 120) = 8 px, and the button keeps it after the grid widens.
    EXPECT_EQ(add->x(), grid->x() + grid->width() + 8);   // keeps its distance
    EXPECT_EQ(below->x(), add->x());                      // and its column
    EXPECT_GE(window.width(), add->x() + add->width());

    const QRect before = grid->geometry();
    const int width = window.width();
    // A second fit must change nothing, so fitting can be repeated safely.
    FitWindowToTexts(&window);
    EXPECT_EQ(grid->geometry(), before);
    EXPECT_EQ(window.width(), width);
}

TEST(GridColumnRoom, AWideGridSharesItsRoomAmongItsColumns) {
    QDialog window;
    window.resize(700, 200);
    QTableWidget* grid = MakeGrid(&window, QRect(8, 8, 600, 184));
    FitWindowToTexts(&window);
    window.show();
    QApplication::processEvents();

    // A grid already wider than its columns need keeps its geometry, and so does the window.
    EXPECT_EQ(grid->geometry(), QRect(8, 8, 600, 184));
    EXPECT_EQ(window.width(), 700);
    const int length = grid->horizontalHeader()->length();
    EXPECT_LE(length, grid->viewport()->width());
    // The leftover width is handed to the columns; at most about a scroll bar's width plus one
    // pixel per column stays unused.
    EXPECT_GT(length, grid->viewport()->width() - grid->verticalScrollBar()->sizeHint().width() - grid->columnCount());
    for (int col = 0; col < grid->columnCount(); ++col)
        EXPECT_GT(grid->columnWidth(col), Widest(grid, col) + 20) << col;
}

}  // namespace
