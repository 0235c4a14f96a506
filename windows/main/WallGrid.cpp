/*
 * Shows the video wall as a table with one cell per screen. Selection reports the selected block,
 * or the current cell when nothing is selected, as a ScreenRect of left, top, right and bottom;
 * SetSelection sets one, and SetWallSize resizes the table to the wall and spreads the cells over
 * the widget. Cell text is set and read column first, then row. A delegate paints cells in the app
 * state's per-screen colours when custom colours are on, and hovering shows a one-based row:column
 * tool tip.
 */
#include "windows/main/WallGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "core/AppState.h"
#include "platform/windows/ColorGrid.h"

namespace {

// Paints cells in their custom colours when those are switched on; the fill
// covers the selection colour too.
class WallCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const core::AppState& s = core::App();
        if (!s.WallCustomColors) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const int c = index.column(), r = index.row();
        // White in the Windows colour order, kept for cells outside the colour table.
        uint32_t bgr = 16777215;
        // The colour table is indexed column first.
        if (c >= 0 && c < core::kMaxCols && r >= 0 && r < core::kMaxRows) bgr = s.WallColors[c][r];
        painter->fillRect(option.rect, platform::FromWindowsColour(bgr));
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        // The text sits 2 pixels in from the left and 3 from the top, in black over the fill.
        const QRect text = option.rect.adjusted(2, 3, 0, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    }
};

}  // namespace

WallGrid::WallGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName("StringGrid1");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    setItemDelegate(new WallCellDelegate(this));
    setRowCount(1);
    setColumnCount(1);
    // Starts with one cell, so there is always a current cell for Selection to fall back on.
    setCurrentCell(0, 0);
}

core::ScreenRect WallGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& r = ranges.first();
        // Only the first range counts; contiguous selection keeps it to one block.
        return {r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow()};
    }
    // Nothing selected: the current cell is the selection, as it always was.
    const int row = std::max(currentRow(), 0), col = std::max(currentColumn(), 0);
    return {col, row, col, row};
}

void WallGrid::SetSelection(const core::ScreenRect& rect) {
    clearSelection();
    // NoUpdate moves the current cell without touching the selection, then the range selects the
    // block; the range takes top, left, bottom, right.
    setCurrentCell(rect.Top, rect.Left, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(rect.Top, rect.Left, rect.Bottom, rect.Right), true);
}

void WallGrid::SetCellText(int col, int row, const QString& text) {
    // Cells outside the table are ignored, and items are made on first write.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    QTableWidgetItem* item = this->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        setItem(row, col, item);
    }
    item->setText(text);
}

QString WallGrid::CellText(int col, int row) const {
    const QTableWidgetItem* item = this->item(row, col);
    return item ? item->text() : QString();
}

void WallGrid::SetWallSize(int rows, int cols) {
    const core::ScreenRect keep = Selection();
    setRowCount(rows);
    setColumnCount(cols);
    // Each cell shares the widget's size less one pixel per grid line: a height of 300 over 4 rows
    // gives (300 - 5) / 4 = 73; rows and cols must be above 0.
    const int rowHeight = std::max((height() - rows - 1) / rows, 1);
    const int colWidth = std::max((width() - cols - 1) / cols, 1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultSectionSize(colWidth);
    for (int r = 0; r < rows; ++r) setRowHeight(r, rowHeight);
    for (int c = 0; c < cols; ++c) setColumnWidth(c, colWidth);
    if (selectedRanges().isEmpty()) {
        // If resizing lost the selection, the current cell goes to the old top left, clipped into
        // the new size.
        const int row = std::min(keep.Top, rows - 1), col = std::min(keep.Left, cols - 1);
        setCurrentCell(row, col);
    }
}

QString WallGrid::HintAt(int x, int y) const {
    const int rows = rowCount(), cols = columnCount();
    if (rows <= 0 || cols <= 0) return {};
    // Cells of the grid's outer size split evenly; the strip left over at the
    // right and bottom edge gives no hint.
    const int w = width() / cols, h = height() / rows;
    if (w <= 0 || h <= 0 || x < 0 || y < 0) return {};
    // A width of 400 over 3 columns gives w = 133, so x = 399 gives j = 3 and no hint.
    const int j = x / w, i = y / h;
    if (j >= cols || i >= rows) return {};
    return QString("%1:%2").arg(i + 1).arg(j + 1);
}

void WallGrid::mouseMoveEvent(QMouseEvent* event) {
    const QString hint = HintAt(event->position().toPoint().x(), event->position().toPoint().y());
    // An empty hint keeps the last tool tip.
    if (!hint.isEmpty()) setToolTip(hint);
    QTableWidget::mouseMoveEvent(event);
}
