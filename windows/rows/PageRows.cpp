#include "windows/rows/PageRows.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "windows/rows/NumericEdit.h"
#include "windows/texts/TextRoom.h"

namespace {

// Designed widths of a row's name label and value field.
constexpr int kLabelWidth = 62;
constexpr int kEditWidth = 62;
// The value field keeps room for its digits.
constexpr int kEditMinimum = 34;
constexpr int kListRowListWidth = 91;
constexpr int kStepListWidth = 57;
constexpr int kButtonsX = 157;

// A row's panel: lays its controls out again for their texts.
class RowPanel : public QFrame, public FitsOwnTexts {
public:
    using QFrame::QFrame;
    void FitTexts() override { LayOutRow(row, readBackOn); }
    PageRow row;
    bool readBackOn = true;
    int column = 0;   // its left edge as made: rows of one container with one edge form a column
};

RowPanel* MakePanel(QWidget* parent, const char* name, QPoint at) {
    auto* panel = new RowPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(QRect(at, QSize(kRowWidth, kRowHeight)));
    panel->column = at.x();
    return panel;
}

// The shown rows standing in one column with this one (itself included).
std::vector<RowPanel*> ColumnOf(const RowPanel* panel) {
    std::vector<RowPanel*> rows;
    if (!panel->parentWidget()) return rows;
    for (QObject* o : panel->parentWidget()->children())
        if (auto* other = dynamic_cast<RowPanel*>(o); other && other->column == panel->column && !other->isHidden())
            rows.push_back(other);
    return rows;
}

// The room a row's name label needs beyond its designed width, where the
// label stands beside the row's box; 0 where it stands alone above it (a
// list row in the read-back layout).
int LabelRoom(const PageRow& row, bool on) {
    if (!row.Label || (row.List && on)) return 0;
    return std::max(0, TextWidthNeeded(row.Label) + kLabelGap - kLabelWidth);
}

// The room of the widest name label of the row's column: every box of a
// column moves by it, so the boxes keep one left edge.
int ColumnRoom(const PageRow& row, bool on) {
    int room = LabelRoom(row, on);
    if (auto* panel = dynamic_cast<const RowPanel*>(row.Panel))
        for (const RowPanel* other : ColumnOf(panel))
            if (other != panel) room = std::max(room, LabelRoom(other->row, other->readBackOn));
    return room;
}

void Remember(const PageRow& row) {
    if (auto* panel = dynamic_cast<RowPanel*>(row.Panel)) panel->row = row;
}

QPushButton* MakeRowButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    QPushButton* b = MakeRowButton(parent, name, caption);
    b->setGeometry(geometry);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* l = new QLabel(caption, parent);
    if (name) l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->addItems(items);
    return list;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

PageRow MakeBarRow(QWidget* parent, const BarRowNames& n, const QString& caption, int minimum, int maximum, QPoint at,
                   const QString& readCaption, const QString& writeCaption) {
    PageRow row;
    row.FrameChanges = true;
    row.Panel = MakePanel(parent, n.panel, at);
    row.Label = MakeLabel(row.Panel, n.label, caption, QRect(0, 8, 62, 16));
    row.Minus = MakeRowButton(row.Panel, n.minus, QStringLiteral("-"));
    row.Plus = MakeRowButton(row.Panel, n.plus, QStringLiteral("+"));
    row.Edit = new QLineEdit(row.Panel);
    row.Edit->setObjectName(n.edit);
    row.Edit->setGeometry(62, 3, 62, 20);
    row.Bar = new QScrollBar(Qt::Horizontal, row.Panel);
    row.Bar->setObjectName(n.bar);
    row.Bar->setGeometry(0, 28, 124, 18);
    row.Bar->setRange(minimum, maximum);
    row.Bar->setValue(minimum);
    BindBarAndEdit(row.Bar, row.Edit);
    row.Read = MakeButton(row.Panel, n.read, readCaption, QRect(157, 2, 40, 22));
    row.Write = MakeButton(row.Panel, n.write, writeCaption, QRect(157, 25, 40, 22));
    row.ReadBackOnly = {row.Edit, row.Bar, row.Read, row.Write};
    Remember(row);
    ApplyReadBackLayout(row, true);
    return row;
}

PageRow MakeListRow(QWidget* parent, const ListRowNames& n, const QString& caption, const QStringList& items,
                    QPoint at, const QString& readCaption, const QString& writeCaption) {
    PageRow row;
    row.Panel = MakePanel(parent, n.panel, at);
    row.Label = MakeLabel(row.Panel, n.label, caption, QRect(0, 8, 62, 16));
    row.List = new QComboBox(row.Panel);
    row.List->setObjectName(n.list);
    row.List->addItems(items);
    row.Read = MakeButton(row.Panel, n.read, readCaption, QRect(157, 2, 40, 22));
    row.Write = MakeButton(row.Panel, n.write, writeCaption, QRect(157, 25, 40, 22));
    row.ReadBackOnly = {row.Read, row.Write};
    Remember(row);
    ApplyReadBackLayout(row, true);
    return row;
}

void ApplyReadBackLayout(const PageRow& row, bool on) {
    if (row.Panel && row.FrameChanges) {
        if (on) {
            row.Panel->setFrameStyle(QFrame::NoFrame);
        } else {
            row.Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            row.Panel->setLineWidth(1);
        }
    }
    if (row.Label) row.Label->setAlignment(Qt::AlignVCenter | (on ? Qt::AlignLeft : Qt::AlignHCenter));
    if (auto* panel = dynamic_cast<RowPanel*>(row.Panel)) {
        panel->readBackOn = on;
        // The row's label may change its column's room: the column is laid out again.
        for (const RowPanel* other : ColumnOf(panel))
            if (other != panel) LayOutRow(other->row, other->readBackOn);
    }
    LayOutRow(row, on);
    for (QWidget* w : row.ReadBackOnly) w->setVisible(on);
}

void LayOutRow(const PageRow& row, bool on) {
    // The name label widens for the widest label of its column; what stands
    // beside it moves right and the value field gives up that room, so the
    // row keeps its size and the column its line.
    const int room = ColumnRoom(row, on);
    const int listNeeds = row.List ? TextWidthNeeded(row.List) : 0;
    if (row.List) {
        // List rows: in the read-back layout the label stands alone above the list.
        const int label = on ? std::max(kLabelWidth, row.Label ? TextWidthNeeded(row.Label) : 0) : kLabelWidth + room;
        const int shift = on ? 0 : room;
        if (row.Label) row.Label->setGeometry(on ? QRect(0, 8, label, 16) : QRect(8, 19, label, 16));
        row.List->setGeometry(on ? QRect(0, 26, std::max(kListRowListWidth, listNeeds), 22)
                                 : QRect(72 + shift, 15, std::max(kStepListWidth, listNeeds), 22));
    } else {
        const int shift = std::min(room, kEditWidth - kEditMinimum);
        if (row.Label) row.Label->setGeometry(on ? QRect(0, 8, kLabelWidth + shift, 16) : QRect(8, 19, kLabelWidth + shift, 16));
        if (row.Edit) row.Edit->setGeometry(kLabelWidth + shift, 3, kEditWidth - shift, 20);
        if (row.Minus) row.Minus->setGeometry(on ? QRect(128, 25, 25, 22) : QRect(72 + shift, 12, 25, 25));
        if (row.Plus) row.Plus->setGeometry(on ? QRect(128, 2, 25, 22) : QRect(112 + shift, 12, 25, 25));
    }
    if (row.Read) row.Read->move(kButtonsX, row.Read->y());
    if (row.Write) row.Write->move(kButtonsX, row.Write->y());
}

void RefillList(QComboBox* list, const QStringList& items) {
    const QSignalBlocker block(list);
    const int before = list->currentIndex();
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(before >= 0 && before < items.size() ? before : 0);
}

void SetListIndex(QComboBox* list, int index) {
    if (list) list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}
