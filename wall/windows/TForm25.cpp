/*
 * Builds a read-only grid without headers and places a frame inside the grid, so the frame's
 * position is measured in grid coordinates.
 */
#include "wall/windows/TForm25.h"

#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>

TForm25* Form25 = nullptr;

TForm25::TForm25(QWidget* parent) : platform::Form("Form25", "漫游控制窗口", parent) {
    suiStringGrid1 = new QTableWidget(this);
    suiStringGrid1->setObjectName("suiStringGrid1");
    suiStringGrid1->setGeometry(8, 8, 560, 280);
    suiStringGrid1->horizontalHeader()->hide();
    suiStringGrid1->verticalHeader()->hide();
    suiStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Parenting the frame to the grid keeps it clipped to the grid and moving with it.
    Panel3 = new QFrame(suiStringGrid1);
    Panel3->setObjectName("Panel3");
}
