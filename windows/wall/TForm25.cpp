/*
 * Builds the roaming window, which implements wall::RoamView so the wall helpers can draw its
 * preview grid and place its rectangle. PrepareDrag must run before the window is shown: it hides
 * the rectangle and refills the list of open windows. Choosing a window draws that window's
 * screens, places the rectangle and moves the main grid's selection onto those screens. Dragging
 * the rectangle, routed through the event filter, moves or resizes it. Releasing the mouse stores
 * the rectangle in the chosen record and the settings, sends a roaming frame and blinks the
 * rectangle. While blinking_ is set, the rectangle ignores mouse input.
 */
#include "windows/wall/TForm25.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <optional>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "wall/PipOpening.h"
#include "windows/main/PageRowActions.h"
#include "windows/main/SubWindowRows.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/texts/WindowTextApplier.h"

TForm25* Form25 = nullptr;

using core::App;

namespace {

// The reset menu item sends this command with the value 1 through ButtonIncDec.
constexpr uint8_t CmdRoamReset = 0x6E;

// Preview size: it holds the rectangle's stored default (472, 32, 50 x 50).
constexpr int kPreviewWidth = 560;
constexpr int kPreviewHeight = 280;

}  // namespace

TForm25::TForm25(QWidget* parent) : platform::Form("Form25", parent) {
    resize(kPreviewWidth + 16, kPreviewHeight + 200);
    // With no headers, scroll bars, editing, selection or focus, the table serves only as a
    // preview. A minimum section size of 1 lets SetPreviewGrid shrink cells down to 1 px.
    suiStringGrid1 = new QTableWidget(this);
    suiStringGrid1->setObjectName("suiStringGrid1");
    suiStringGrid1->setGeometry(8, 8, kPreviewWidth, kPreviewHeight);
    suiStringGrid1->horizontalHeader()->hide();
    suiStringGrid1->verticalHeader()->hide();
    suiStringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    suiStringGrid1->verticalHeader()->setMinimumSectionSize(1);
    suiStringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suiStringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suiStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    suiStringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    suiStringGrid1->setFocusPolicy(Qt::NoFocus);
    // The rectangle is a child of the grid, so its geometry is in grid coordinates. Mouse tracking
    // delivers moves without a pressed button, which lets the cursor shape follow the pointer.
    Panel3 = new QFrame(suiStringGrid1);
    Panel3->setObjectName("Panel3");
    Panel3->setFrameShape(QFrame::Box);
    Panel3->setAutoFillBackground(true);
    Panel3->setMouseTracking(true);
    Panel3->setCursor(Qt::PointingHandCursor);
    Panel3->installEventFilter(this);

    GroupBox2 = MakeGroupBox(this, "GroupBox2", {}, QRect(8, kPreviewHeight + 14, kPreviewWidth, 48));
    Label1 = MakeLabel(GroupBox2, "Label1", {}, QRect(10, 22, 40, 18));
    AddressLabel = MakeLabel(GroupBox2, "AddressLabel", "00-00", QRect(52, 22, 120, 18));
    Label3 = MakeLabel(GroupBox2, "Label3", {}, QRect(200, 22, 60, 18));
    ComboBox1 = MakeList(GroupBox2, "ComboBox1", QRect(264, 18, 80, 22));
    // activated fires only when the operator picks an item. So PrepareDrag's own clear and reset
    // of the list never trigger ComboBox1Change.
    connect(ComboBox1, &QComboBox::activated, this, &TForm25::ComboBox1Change);

    GroupBox1 = MakeGroupBox(this, "GroupBox1", {}, QRect(8, kPreviewHeight + 68, kPreviewWidth, 124));
    // Each fine-tune row takes its grid position, bar range and board code from RoamBarRowDefs.
    // Its column is 1-based, hence the minus one for PageSlot.
    for (size_t i = 0; i < Rows.size(); ++i) {
        const BarRowDef& def = RoamBarRowDefs()[i];
        const QPoint slot = PageSlot(def.column - 1, def.row) + QPoint(4, 16);
        Rows[i] = MakeBarRow(GroupBox1, def.names, QString(), def.parameter.Minimum,
                             def.parameter.Maximum, slot);
        if (Form1) ConnectBarRow(*Form1, Rows[i], def.parameter.Code);
    }

    Panel1 = MakeLabel(this, "Panel1", {}, QRect(8, 8, 80, 20));
    Panel1->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction("输入控制");
    N1->setObjectName("N1");
    connect(N1, &QAction::triggered, this, &TForm25::N1Click);
    PIP1 = PopupMenu1->addAction(QString());
    PIP1->setObjectName("PIP1");
    connect(PIP1, &QAction::triggered, this, &TForm25::PIP1Click);
    // A right-click on the grid or the rectangle opens PopupMenu1 at the clicked point. Elsewhere
    // on the window it opens PopupMenu2.
    for (QWidget* w : {static_cast<QWidget*>(suiStringGrid1), static_cast<QWidget*>(Panel3)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    }
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    MenuItem1 = PopupMenu2->addAction(QString());
    MenuItem1->setObjectName("MenuItem1");
    connect(MenuItem1, &QAction::triggered, this, &TForm25::MenuItem1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(mapToGlobal(p)); });

    // The single roaming window's rectangle as last stored.
    core::RoamRect r{472, 32, 50, 50};
    // Any key missing from the Wall section keeps its default. Without a settings path, all four
    // defaults are used.
    if (!App().SettingIniPath.isEmpty()) {
        const platform::IniFile ini(App().SettingIniPath);
        r = {ini.ReadInteger("Wall", "IntPIPHPos", r.left), ini.ReadInteger("Wall", "IntPIPVPos", r.top),
             ini.ReadInteger("Wall", "IntPIPHSize", r.width), ini.ReadInteger("Wall", "IntPIPVSize", r.height)};
    }
    // The stored rectangle is fitted into the grid's current size before it is placed.
    SetWindowRect(wall::FitIntoPreview(r, PreviewWidth(), PreviewHeight()));
    ui::SetInitialTexts(this, 25);
}

core::RoamRect TForm25::WindowRect() const {
    const QRect g = Panel3->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void TForm25::SetWindowRect(const core::RoamRect& r) { Panel3->setGeometry(r.left, r.top, r.width, r.height); }

int TForm25::PreviewWidth() const { return suiStringGrid1->width(); }

int TForm25::PreviewHeight() const { return suiStringGrid1->height(); }

// Row heights and column widths are raised to at least 1 px. For example, PrepareDrag on a 560 x
// 280 preview makes one cell 558 px wide and 278 px high.
void TForm25::SetPreviewGrid(int rows, int cols, int rowHeight, int colWidth) {
    suiStringGrid1->setRowCount(rows);
    suiStringGrid1->setColumnCount(cols);
    suiStringGrid1->verticalHeader()->setDefaultSectionSize(std::max(rowHeight, 1));
    suiStringGrid1->horizontalHeader()->setDefaultSectionSize(std::max(colWidth, 1));
    for (int r = 0; r < rows; ++r) suiStringGrid1->setRowHeight(r, std::max(rowHeight, 1));
    for (int c = 0; c < cols; ++c) suiStringGrid1->setColumnWidth(c, std::max(colWidth, 1));
}

// Nothing is chosen after this, so no record is written and no frame is sent until the operator
// picks a window.
void TForm25::PrepareDrag() {
    dragging_ = false;
    dragMode_ = wall::DragMove;
    Panel3->hide();
    SetPreviewGrid(1, 1, PreviewHeight() - 2, PreviewWidth() - 2);
    PopListIndex = wall::PopList(App());
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    // Items are numbered from 1; item n stands for record PopListIndex[n - 1].
    for (size_t n = 1; n <= PopListIndex.size(); ++n) ComboBox1->addItem(QString::number(n));
    ComboBox1->setCurrentIndex(-1);
}

void TForm25::ComboBox1Change(int index) {
    // An index outside the list is ignored.
    if (index < 0 || index >= int(PopListIndex.size())) return;
    core::AppState& s = App();
    const core::PopWindowEntry& rec = s.PopWindows[PopListIndex[index]];
    Panel3->show();
    const uint8_t start = rec.PopStart;
    const uint8_t end = rec.PopEnd;
    s.CurPopStart = start;
    s.CurPopEnd = end;
    wall::DrawPopGrid(s, *this, start, end);
    wall::SetPopPos(s, *this, start, end);
    // For example, start at row 1 column 1 and end at row 2 column 3 give "1r1c-2r3c".
    AddressLabel->setText(QString("%1r%2c-%3r%4c")
                              .arg(wall::CodeRow(start))
                              .arg(wall::CodeCol(start))
                              .arg(wall::CodeRow(end))
                              .arg(wall::CodeCol(end)));
    // The main selection becomes the window's screens inside the wall.
    if (!Form1) return;
    WallGrid* grid = Form1->StringGrid1;
    core::ScreenRect sel;
    // Rows and columns are 1-based in the codes and 0-based in the grid, and each side is clamped
    // into the grid. For example, an end row of 5 on a 4-row grid gives Bottom 3. If the clamped
    // range is empty, the main selection is left unchanged.
    sel.Top = std::max(wall::CodeRow(start) - 1, 0);
    sel.Left = std::max(wall::CodeCol(start) - 1, 0);
    sel.Bottom = std::min(wall::CodeRow(end) - 1, grid->rowCount() - 1);
    sel.Right = std::min(wall::CodeCol(end) - 1, grid->columnCount() - 1);
    if (sel.Top <= sel.Bottom && sel.Left <= sel.Right) grid->SetSelection(sel);
}

// Sends the reset and moves the rectangle to the grid's top-left corner at the minimum size. It
// writes that geometry to the settings but leaves the chosen record's fields unchanged.
void TForm25::PIP1Click() {
    core::ButtonIncDec(CmdRoamReset, 1);
    const core::RoamRect r{0, 0, wall::kMinRoamSize, wall::kMinRoamSize};
    SetWindowRect(r);
    platform::SettingsFile ini(App().SettingIniPath);
    wall::WriteRoamGeometry(ini, r);
}

void TForm25::MenuItem1Click() {
    if (!Form1) return;
    bool all = true;
    for (size_t i = 0; i < Rows.size(); ++i)
        all = Form1->ButtonRead(RoamBarRowDefs()[i].parameter.Code, Rows[i].Bar, Rows[i].Edit) && all;
    Form1->SetReadStatus(all);
}

bool TForm25::eventFilter(QObject* watched, QEvent* event) {
    // Events on any other object go to the base filter.
    if (watched != Panel3) return platform::Form::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!blinking_) Panel3MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            // The rectangle's press, move and release are always consumed, so they never reach the
            // grid, even while blinking drops them.
            return true;
        case QEvent::MouseMove:
            if (!blinking_) Panel3MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (!blinking_) Panel3MouseUp(static_cast<QMouseEvent*>(event)->button());
            return true;
        default: return platform::Form::eventFilter(watched, event);
    }
}

void TForm25::Panel3MouseDown(const QPoint& at) {
    dragging_ = true;
    // The drag mode comes from where the press lands relative to the rectangle's edges. A grab
    // point is recorded only for moving.
    dragMode_ = wall::DragModeAt(at.x(), at.y(), Panel3->width(), Panel3->height());
    if (dragMode_ == wall::DragMove) grab_ = at;
}

void TForm25::Panel3MouseMove(const QPoint& at) {
    // The cursor shows the mode under the pointer even when no drag is under way.
    switch (wall::DragModeAt(at.x(), at.y(), Panel3->width(), Panel3->height())) {
        case wall::DragWidth: Panel3->setCursor(Qt::SizeHorCursor); break;
        case wall::DragHeight: Panel3->setCursor(Qt::SizeVerCursor); break;
        case wall::DragBoth: Panel3->setCursor(Qt::SizeFDiagCursor); break;
        case wall::DragMove: Panel3->setCursor(Qt::PointingHandCursor); break;
    }
    if (!dragging_) return;
    // During a drag, the mode stays the one chosen at the press. The new rectangle comes from
    // DragRect, bounded by the preview size.
    SetWindowRect(wall::DragRect(dragMode_, WindowRect(), at.x(), at.y(), grab_.x(), grab_.y(), PreviewWidth(),
                                 PreviewHeight()));
}

// With no window chosen, nothing is stored or sent. The drag ends in every case.
void TForm25::Panel3MouseUp(Qt::MouseButton button) {
    const int item = ComboBox1->currentIndex();
    const bool chosen = item >= 0 && item < int(PopListIndex.size());
    if (chosen) {
        core::AppState& s = App();
        core::PopWindowEntry& rec = s.PopWindows[PopListIndex[item]];
        s.CurPopStart = rec.PopStart;
        s.CurPopEnd = rec.PopEnd;
        const core::RoamRect r = WindowRect();
        rec.IntPIPHPos = r.left;
        rec.IntPIPVPos = r.top;
        rec.IntPIPHSize = r.width;
        rec.IntPIPVSize = r.height;
        {
            // This block closes the settings file before the pause and the send.
            platform::SettingsFile ini(s.SettingIniPath);
            wall::WritePopConfig(s, *this, ini, s.CurPopStart, s.CurPopEnd);
        }
        // Once the program ends no frame and no blink.
        if (button == Qt::LeftButton && platform::PauseStep(10)) {
            const bool move = dragMode_ == wall::DragMove;
            // A move sends the rectangle's position in percent; a resize sends its size in
            // percent.
            const core::RoamPercent p = move ? core::RoamMovePercent(r, PreviewWidth(), PreviewHeight())
                                             : core::RoamSizePercent(r, PreviewWidth(), PreviewHeight());
            core::SendOnLink(1, core::RoamFrame(s.CurPopStart, s.CurPopEnd, move ? core::RoamMove : core::RoamSize,
                                                p.x, p.y, s.Setting.CmdForm == 2));
            Blink();
        }
    }
    dragging_ = false;
}

void TForm25::Blink() {
    // With blinking_ set, the event filter drops the rectangle's mouse input. The wait cursor and
    // the disabled rectangle show this to the operator.
    blinking_ = true;
    setCursor(Qt::WaitCursor);
    Panel3->setEnabled(false);
    // Hidden 1 s, shown 0.5 s, hidden 0.5 s; the program's end ends the blinking.
    constexpr struct {
        bool visible;
        int ms;
    } kBlink[] = {{false, 1000}, {true, 500}, {false, 500}};
    // The three steps take 2 s in total. A failed pause cuts the blinking short.
    for (const auto& step : kBlink) {
        Panel3->setVisible(step.visible);
        if (!platform::PauseStep(step.ms)) break;
    }
    // The rectangle is restored whether or not the blinking was cut short.
    Panel3->show();
    Panel3->setEnabled(true);
    unsetCursor();
    Panel3->setCursor(Qt::PointingHandCursor);
    blinking_ = false;
}
