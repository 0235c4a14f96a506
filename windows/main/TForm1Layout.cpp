// The main window's block layout: the wall grid and the plan list above, the
// side buttons at the right, the pages and the logo along the status bar.
#include <QFrame>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <algorithm>

#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/texts/TextRoom.h"

namespace {

constexpr int kMargin = 8;              // around and between the blocks
constexpr int kStatusGap = 4;           // between the pages and the status bar
constexpr int kPageHeight = 190;        // the page control's design height
constexpr int kPageWidthLess = 176;     // the strip the logo keeps beside the pages
constexpr int kGridWidthLess = 240;     // the strip of the plan list and the side buttons
constexpr int kListWidth = 120;
constexpr int kLogoRightGap = 20;
constexpr int kPageContentMargin = 4;   // below and right of a page's controls
constexpr int kSideButtonStep = 32;
constexpr int kSideButtonWidth = 80;

// The size from a widget's corner to the far corner of its shown children.
QSize Extent(const QRect& children) {
    if (children.isNull()) return {0, 0};
    return {children.right() + 1, children.bottom() + 1};
}

}  // namespace

void TForm1::LayoutMainWindow() {
    // Places the menu bar, the status bar and the area between them for the
    // window's size, also before the window is first shown.
    if (layout()) layout()->activate();
    FormCanResize(centralWidget()->height(), centralWidget()->width());
}

QSize TForm1::FitPagesToContent() {
    for (int i = 0; i < int(TabSheets.size()); ++i) {
        QWidget* sheet = TabSheets[i];
        QRect content = sheet->childrenRect();
        // A page's panel is hidden while another page is chosen: sized by its own controls.
        if (i < int(Panels.size()) && Panels[i]) {
            QFrame* panel = Panels[i];
            panel->resize(Extent(panel->childrenRect()).expandedTo(QSize(1, 1)));
            content = content.united(panel->geometry());
        }
        sheet->setMinimumSize(Extent(content) + QSize(kPageContentMargin, kPageContentMargin));
    }
    return PageControl1->minimumSizeHint();
}

std::array<QPushButton*, 6> TForm1::SideButtons() const {
    return {btn2, btn3, BitBtn8, BitBtn9, Button1, suiButton97};
}

void TForm1::LayoutSidePanel() {
    // One column from btn2 down; a button keeps its design width unless its text needs more.
    if (!Button1) return;
    const int x = btn2->x();
    int y = btn2->y();
    for (QPushButton* b : SideButtons()) {
        b->setGeometry(x, y, std::max(kSideButtonWidth, TextWidthNeeded(b)), b->height());
        y += kSideButtonStep;
    }
}

void TForm1::FormCanResize(int h, int w) {
    const QSize pages = FitPagesToContent();
    const int pageHeight = std::max(kPageHeight, pages.height());
    const int pageTop = h - pageHeight - kStatusGap;
    PageControl1->setGeometry(kMargin, pageTop, std::max(w - kPageWidthLess, 10), pageHeight);
    Image1->move(w - Image1->width() - kLogoRightGap, h - Image1->height() - kStatusGap);

    // The grid and the plan list fill the height above the pages.
    const int gridHeight = std::max(pageTop - 2 * kMargin, 10);
    StringGrid1->setGeometry(kMargin, kMargin, std::max(w - kGridWidthLess, 10), gridHeight);
    ListBox1->setGeometry(StringGrid1->geometry().right() + 1 + kMargin, kMargin, kListWidth, gridHeight);
    btn2->move(ListBox1->geometry().right() + 1 + kMargin, kMargin);
    LayoutSidePanel();
    LayoutWallGrid();

    // Least area: the pages whole beside the logo's strip, the side buttons
    // (all of them, shown or not) above the pages.
    int sideBottom = 0;
    for (QWidget* b : SideButtons())
        if (b) sideBottom = std::max(sideBottom, b->geometry().bottom() + 1);
    centralWidget()->setMinimumSize(pages.width() + kPageWidthLess, sideBottom + kMargin + pageHeight + kStatusGap);
    // Where the contents no longer fit (more tabs shown, longer texts), the
    // window grows; where they fit again, it comes back to its chosen size.
    if (layout()) layout()->activate();
    if (!sizeFitQueued_) {
        sizeFitQueued_ = true;
        QMetaObject::invokeMethod(this, &TForm1::FitWindowSize, Qt::QueuedConnection);
    }
}

void TForm1::FitWindowSize() {
    sizeFitQueued_ = false;
    const QSize target = chosenSize_.expandedTo(minimumSizeHint());
    if (size() == target) return;
    fittingSize_ = true;
    resize(target);
    fittingSize_ = false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Neither the window's own fitting nor its growing to its least size is
    // a choice; any other resize (the operator's) is.
    const QSize old = event->oldSize();
    if (fittingSize_ || !old.isValid() || event->size() == old.expandedTo(minimumSize())) return;
    chosenSize_ = event->size();
}
