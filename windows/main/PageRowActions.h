#pragma once
// The row rules of the picture pages: "-" and "+" step the row's command,
// "写" writes the bar's position or the list's index, "读" reads it back, and
// a list's own change sends only while read-back is off.

#include <QPoint>
#include <functional>
#include <optional>

#include "wall/PictureCommands.h"
#include "windows/rows/PageRows.h"

class QComboBox;
class QPushButton;
class TForm1;

// What a list's change sends for the chosen index; nothing for lists whose
// change sends nothing.
using ListChange = std::function<std::optional<wall::BoardOp>(int index)>;

void ConnectBarRow(TForm1& form, const PageRow& row, uint8_t command);
void ConnectListRow(TForm1& form, const PageRow& row, uint8_t command, const ListChange& change);
// A one-shot button sending what op returns at the moment of the click.
void ConnectAction(QPushButton* button, const std::function<wall::BoardOp()>& op);
// Runs the list's change (index chosen by the operator) only while read-back is off.
void ConnectListChange(QComboBox* list, const ListChange& change);

// Place of a row on a page: three columns of three rows.
QPoint PageSlot(int column, int row);
