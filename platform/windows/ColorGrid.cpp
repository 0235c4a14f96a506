/*
 * A 4 x 4 swatch widget: Colors holds sixteen values in grid order, and index_ is the chosen cell,
 * which painting, mouse presses and arrow keys read or change, each change followed by a repaint.
 */
#include "platform/windows/ColorGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

// The low byte is red, the next green and the third blue; for example, 0x0000FF gives red 255. The
// top byte is ignored.
QColor FromWindowsColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Strong focus lets the arrow keys reach keyPressEvent after a click or Tab.
ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

const std::array<uint32_t, 16>& ColorGrid::Colors() {
    static const std::array<uint32_t, 16> colors = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return colors;
}

void ColorGrid::SetForegroundIndex(int index) {
    // An index out of range is ignored, and index_ stays.
    if (index < 0 || index > 15) return;
    index_ = index;
    update();
}

int ColorGrid::IndexAt(const QPoint& p) const {
    // Cell sizes are rounded down: at width 130, w is 32, so x 128 and 129 give column 4 and no
    // cell.
    const int w = width() / 4, h = height() / 4;
    if (w <= 0 || h <= 0) return -1;
    const int c = p.x() / w, r = p.y() / h;
    if (c < 0 || c > 3 || r < 0 || r > 3) return -1;
    return r * 4 + c;
}

void ColorGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width() / 4, h = height() / 4;
    for (int i = 0; i < 16; ++i) {
        const uint32_t bgr = Colors()[i];
        const QRect cell((i % 4) * w, (i / 4) * h, w, h);
        p.fillRect(cell.adjusted(1, 1, -1, -1), FromWindowsColour(bgr));
        if (i == index_) {
            p.setPen(isEnabled() ? Qt::black : Qt::gray);
            p.drawText(cell, Qt::AlignCenter, "FG");
        }
    }
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int i = IndexAt(event->position().toPoint());
    if (i < 0) return;
    index_ = i;
    update();
    // Emitted even when the cell was already chosen.
    emit MouseDown();
}

void ColorGrid::keyPressEvent(QKeyEvent* event) {
    int i = index_;
    switch (event->key()) {
        // Moves stop at the grid's edges and never wrap to the next row.
        case Qt::Key_Left: i = i % 4 ? i - 1 : i; break;
        case Qt::Key_Right: i = i % 4 != 3 ? i + 1 : i; break;
        case Qt::Key_Up: i = i >= 4 ? i - 4 : i; break;
        case Qt::Key_Down: i = i < 12 ? i + 4 : i; break;
        // Other keys go to QWidget, so for example Tab still moves focus.
        default: QWidget::keyPressEvent(event); return;
    }
    if (i == index_) return;
    index_ = i;
    update();
    emit Changed();
}

}  // namespace platform
