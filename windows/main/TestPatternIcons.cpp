/*
 * Paints a small picture of a test pattern number into a pixmap of the given size.
 * TestPatternPixmap gives a null pixmap for numbers outside 1..15 or sizes under 3 pixels;
 * otherwise it fills with transparency, paints the pattern one pixel in from the edge and then
 * draws a grey one-pixel frame around the whole picture. Each helper paints one kind of pattern:
 * grid, grey steps, colour bars, ramp, or a solid colour picked by number.
 */
#include "windows/main/TestPatternIcons.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Even levels from 0 to 255: with 16 steps, step 1 gives 17 and step 15 gives 255; steps must be
// above 1.
QColor Grey(int step, int steps) {
    const int level = step * 255 / (steps - 1);
    return QColor(level, level, level);
}

// White lines on black.
void PaintGrid(QPainter& p, const QRect& area) {
    p.fillRect(area, Qt::black);
    p.setPen(QPen(Qt::white, 1));
    constexpr int pitch = 6;
    // Lines every 6 pixels, the first half a pitch in from the edge.
    for (int x = area.left() + pitch / 2; x <= area.right(); x += pitch) p.drawLine(x, area.top(), x, area.bottom());
    for (int y = area.top() + pitch / 2; y <= area.bottom(); y += pitch) p.drawLine(area.left(), y, area.right(), y);
}

// Steps from black to white, left to right, in rows of sixteen from the top.
void PaintGreySteps(QPainter& p, const QRect& area, int steps) {
    // Rows of at most sixteen: 16 steps give one row, 64 give four, 256 give sixteen rows of
    // sixteen.
    const int perRow = std::min(steps, 16);
    const int rows = steps / perRow;
    for (int r = 0; r < rows; ++r) {
        const int top = area.top() + area.height() * r / rows;
        const int bottom = area.top() + area.height() * (r + 1) / rows;
        for (int c = 0; c < perRow; ++c) {
            const int left = area.left() + area.width() * c / perRow;
            const int right = area.left() + area.width() * (c + 1) / perRow;
            // Each step is at least 1 pixel wide and high, so on a small icon neighbouring steps
            // overlap rather than vanish.
            p.fillRect(QRect(left, top, std::max(right - left, 1), std::max(bottom - top, 1)),
                       Grey(r * perRow + c, steps));
        }
    }
}

// The eight bars: white, yellow, cyan, green, magenta, red, blue, black.
void PaintColourBar(QPainter& p, const QRect& area) {
    const std::array<QColor, 8> bars = {Qt::white, Qt::yellow, Qt::cyan,  Qt::green,
                                        Qt::magenta, Qt::red,  Qt::blue, Qt::black};
    for (int i = 0; i < int(bars.size()); ++i) {
        // Edges from integer shares of the width, so the bars differ by at most one pixel and
        // together fill the width: 100 pixels give edges 0, 12, 25, 37 and so on.
        const int left = area.left() + area.width() * i / int(bars.size());
        const int right = area.left() + area.width() * (i + 1) / int(bars.size());
        p.fillRect(QRect(left, area.top(), right - left, area.height()), bars[size_t(i)]);
    }
}

// A smooth ramp from black to white.
void PaintRamp(QPainter& p, const QRect& area) {
    QLinearGradient ramp(area.topLeft(), area.topRight());
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(area, ramp);
}

QColor SolidColour(int pattern) {
    switch (pattern) {
        case 7: return Qt::black;
        case 8: return Qt::white;
        case 9: return Qt::red;
        case 10: return Qt::green;
        case 11: return Qt::blue;
        case 12: return Qt::cyan;
        case 13: return Qt::yellow;
        case 14: return Qt::magenta;
        default: return QColor();
    }
}

}  // namespace

QPixmap TestPatternPixmap(int pattern, QSize size) {
    if (pattern < 1 || pattern > 15 || size.width() < 3 || size.height() < 3) return QPixmap();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Inside a thin frame, so that white and black stand out on any button face.
    const QRect area = picture.rect().adjusted(1, 1, -1, -1);
    switch (pattern) {
        case 1: PaintGrid(p, area); break;
        case 2: PaintGreySteps(p, area, 16); break;
        case 3: PaintGreySteps(p, area, 32); break;
        case 4: PaintGreySteps(p, area, 64); break;
        case 5: PaintGreySteps(p, area, 256); break;
        case 6: PaintColourBar(p, area); break;
        case 15: PaintRamp(p, area); break;
        default: p.fillRect(area, SolidColour(pattern)); break;
    }
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one at the right and bottom so the frame's lines fall inside the pixmap.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
