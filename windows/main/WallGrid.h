#pragma once
// The wall grid: one cell per screen. Its selection is always one rectangle,
// at least the current cell, and is the target of every board command.

#include <QTableWidget>

#include "core/BoardFrame.h"

class WallGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent = nullptr);

    // The selected rectangle (Left, Top, Right, Bottom), 0-based.
    core::ScreenRect Selection() const;
    void SetSelection(const core::ScreenRect& rect);

    void SetCellText(int col, int row, const QString& text);
    QString CellText(int col, int row) const;

    // Rows, columns and default cell sizes for the grid's own size.
    void SetWallSize(int rows, int cols);

    // The hint of a point, as the mouse-move handler sets it ("" outside the cells).
    QString HintAt(int x, int y) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
