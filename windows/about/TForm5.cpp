/*
 * Builds a fixed-size about box: a frame containing a painted icon, a large bold product name and
 * a version line, plus two empty labels that stay hidden. The version label gets kVersionSuffix
 * appended to its text once the label is built. The window filters its own children's events: a
 * left-button release on the product name, or on a bare spot of the frame, closes the window.
 * Every other event goes on to the base filter.
 */
#include "windows/about/TForm5.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm5* Form5 = nullptr;

namespace {

// Appended to Label2, so "V6.131" is shown as "V6.131TS".
const char kVersionSuffix[] = "TS";

// A wall of three by three screens.
QPixmap WallIcon() {
    QPixmap icon(48, 48);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 90), 1));
    // Nine 14x12 cells with a 1-pixel gap: the columns start at x 2, 17 and 32 and the rows at y
    // 4, 17 and 30, so the grid spans 2..46 by 4..42 on the 48x48 pixmap.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // (r + c) % 2 alternates the two blues in a checkerboard, with the corners and the
            // centre in the lighter blue.
            p.setBrush((r + c) % 2 ? QColor(70, 130, 200) : QColor(110, 170, 230));
            p.drawRoundedRect(QRectF(2 + c * 15, 4 + r * 13, 14, 12), 2, 2);
        }
    p.setBrush(QColor(40, 60, 90));
    // A 6x4 stand centred under the middle column, at x 21..27 and y 43..47.
    p.drawRect(QRectF(21, 43, 6, 4));
    return icon;
}

}  // namespace

TForm5::TForm5(QWidget* parent) : platform::Form("Form5", parent) {
    setFixedSize(320, 170);
    UseGradientCaptionColour();
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(12, 8, 296, 150);
    Image1 = MakeLabel(GroupBox1, "Image1", QString(), QRect(16, 20, 48, 48));
    Image1->setPixmap(WallIcon());
    Label5 = MakeLabel(GroupBox1, "Label5", "Tessaline", QRect(80, 20, 200, 48));
    QFont large = Label5->font();
    large.setPointSize(22);
    large.setBold(true);
    Label5->setFont(large);
    Label1 = MakeLabel(GroupBox1, "Label1", QString(), QRect(80, 84, 50, 22));
    Label2 = MakeLabel(GroupBox1, "Label2", "V6.131", QRect(130, 84, 150, 22));
    Label3 = MakeLabel(GroupBox1, "Label3", QString(), QRect(16, 112, 120, 22));
    Label4 = MakeLabel(GroupBox1, "Label4", QString(), QRect(150, 112, 120, 22));
    // Both labels get their texts from the text table but stay off screen.
    Label3->hide();
    Label4->hide();
    Label2->setText(Label2->text() + kVersionSuffix);
    // Routes the clicks on these two widgets to eventFilter, which turns them into the Click
    // slots.
    Label5->installEventFilter(this);
    GroupBox1->installEventFilter(this);
    ui::SetInitialTexts(this, 5);
}

void TForm5::Label5Click() { close(); }

void TForm5::GroupBox1Click() { close(); }

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    // Reacts on release, not press, so a press that is dragged away and released elsewhere does
    // not close the window.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label5) {
            Label5Click();
            return true;
        }
        // The frame itself, not a label or the icon on it.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The release position is relative to GroupBox1, so childAt finds the icon or a version
        // label under it; a release over one of them leaves the window open.
        if (watched == GroupBox1 && !GroupBox1->childAt(at)) {
            GroupBox1Click();
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}
