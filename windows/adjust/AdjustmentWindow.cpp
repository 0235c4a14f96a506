/*
 * Builds an adjustment window from an AdjustmentLayout table. The constructor places one bar row
 * per table entry on a three-column grid of page slots, then the optional list row, either on the
 * window or inside a group box. Each row's buttons call the core step and write commands, or
 * ReadRow, which reads through the hidden pair when the layout has one. N1Click reads every row
 * through Form1 and reports one combined status, and showEvent reapplies the read-back layout from
 * bReadEn each time the window appears. Subclasses can refuse writes by overriding WriteAllowed.
 */
#include "windows/adjust/AdjustmentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "windows/main/PageRowActions.h"
#include "windows/main/TForm1.h"
#include "windows/rows/NumericEdit.h"

namespace {

constexpr int kColumns = 3;
constexpr int kGroupMargin = 8;
constexpr int kGroupTitle = 18;

// The list row takes the slot after the bar rows, so 4 rows and a list fill 5 slots.
int SlotCount(const AdjustmentLayout& layout) { return int(layout.rows.size()) + (layout.list ? 1 : 0); }

}  // namespace

AdjustmentWindow::AdjustmentWindow(const QString& name, const AdjustmentLayout& layout, QWidget* parent)
    : platform::Form(name, QString::fromUtf8(layout.caption), parent), layout_(layout) {
    QWidget* area = this;
    QPoint origin(kGroupMargin, kGroupMargin);
    // With a group box the rows become children of the box and start below its title strip;
    // without one they sit on the window at the margin.
    if (layout.groupName) {
        RowGroup = new QGroupBox(this);
        RowGroup->setObjectName(layout.groupName);
        // RowAreaSize reads only layout_, which the initialiser list has already copied, so it can
        // run here before any row exists.
        RowGroup->setGeometry(QRect(QPoint(kGroupMargin, kGroupMargin), RowAreaSize() + QSize(0, kGroupTitle)));
        area = RowGroup;
        origin = QPoint(0, kGroupTitle);
    }
    int slot = 0;
    for (const AdjustmentRow& r : layout.rows) {
        // Slots fill line by line: slot 4 lands in column 1 of the second line (4 % 3 = 1, 4 / 3 =
        // 1).
        const QPoint at = origin + PageSlot(slot % kColumns, slot / kColumns);
        ++slot;
        PageRow row = MakeBarRow(area, r.names, QString(), 0, r.maximum, at);
        if (layout.keyFilter) InstallEditKeyPress(row.Edit);
        ConnectRow(row, r.command);
        Rows.push_back(row);
    }
    if (layout.list) {
        const QPoint at = origin + PageSlot(slot % kColumns, slot / kColumns);
        ListRow = MakeListRow(area, layout.list->names, QString(), layout.list->items, at);
        const uint8_t command = layout.list->command;
        // The list is wired only if Form1 exists when this window is built; the selected index
        // goes out as the step value.
        if (Form1) ConnectListRow(*Form1, *ListRow, command, [command](int index) {
            return std::optional<wall::BoardOp>(wall::StepOp(command, uint32_t(index)));
        });
    }
    if (layout.hidden) {
        HiddenEdit = new QLineEdit(this);
        HiddenEdit->setObjectName(layout.hidden->edit);
        HiddenBar = new QScrollBar(Qt::Horizontal, this);
        HiddenBar->setObjectName(layout.hidden->bar);
        HiddenBar->setRange(0, layout.hidden->maximum);
        // The hidden bar and edit are kept in step with each other and never shown; ReadRow is
        // their only user.
        BindBarAndEdit(HiddenBar, HiddenEdit);
        HiddenEdit->hide();
        HiddenBar->hide();
    }
    N1 = new QAction(QString::fromUtf8(layout.readPageCaption), this);
    N1->setObjectName("N1");
    addAction(N1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(N1, &QAction::triggered, this, &AdjustmentWindow::N1Click);
    // Adds a margin on each side and, when there is a group box, its title height.
    resize(RowAreaSize() + QSize(2 * kGroupMargin, 2 * kGroupMargin + (RowGroup ? kGroupTitle : 0)));
}

QSize AdjustmentWindow::RowAreaSize() const {
    const int count = SlotCount(layout_);
    const int columns = std::min(count, kColumns);
    // Rounds up: 5 slots give 2 lines and min(5, 3) = 3 columns, and the position of slot (3, 2)
    // is taken as the far corner.
    const int lines = (count + kColumns - 1) / kColumns;
    const QPoint end = PageSlot(columns, lines);
    return {end.x(), end.y()};
}

void AdjustmentWindow::ConnectRow(const PageRow& row, uint8_t command) {
    QScrollBar* bar = row.Bar;
    // The quarter flag is captured once per row: a bar at 1000 sends 250 when it is set, 1000
    // otherwise.
    const bool quarter = layout_.writeQuarter;
    connect(row.Minus, &QPushButton::clicked, this, [command] { core::ButtonIncDec(command, 0); });
    connect(row.Plus, &QPushButton::clicked, this, [command] { core::ButtonIncDec(command, 1); });
    connect(row.Write, &QPushButton::clicked, this, [this, command, bar, quarter] {
        // Virtual check, so a subclass can refuse the write before anything is sent.
        if (!WriteAllowed()) return;
        core::ButtonWrite(command, uint32_t(quarter ? bar->value() / 4 : bar->value()));
    });
    connect(row.Read, &QPushButton::clicked, this, [this, row, command] { ReadRow(row, command); });
}

void AdjustmentWindow::ReadRow(const PageRow& row, uint8_t command) {
    if (!Form1) return;
    // Without a hidden pair the row's own bar and edit receive the value.
    if (!HiddenBar) {
        Form1->ButtonRead(command, row.Bar, row.Edit);
        return;
    }
    // The copy is made also after a failed read: the pair keeps the previous value.
    Form1->ButtonRead(command, HiddenBar, HiddenEdit);
    row.Bar->setValue(HiddenBar->value());
    row.Edit->setText(HiddenEdit->text());
}

void AdjustmentWindow::N1Click() {
    if (!Form1) return;
    bool all = true;
    // Rows and layout_.rows are filled in the same order by the constructor, so index i names the
    // same row in both. Each read runs before the && so a failed row does not skip the rest.
    for (size_t i = 0; i < Rows.size(); ++i) {
        const bool ok = Form1->ButtonRead(layout_.rows[i].command, Rows[i].Bar, Rows[i].Edit);
        all = all && ok;
    }
    if (ListRow) {
        const bool ok = Form1->ButtonRead1(layout_.list->command, ListRow->List);
        all = all && ok;
    }
    // One status for the whole page: a single failed read shows failure.
    Form1->SetReadStatus(all);
}

void AdjustmentWindow::showEvent(QShowEvent* event) {
    // Read once per show, so a changed setting takes effect the next time the window opens.
    const bool on = core::App().Setting.bReadEn != 0;
    for (const PageRow& row : Rows) ApplyReadBackLayout(row, on);
    if (ListRow) ApplyReadBackLayout(*ListRow, on);
    N1->setVisible(on);
    platform::Form::showEvent(event);
}
