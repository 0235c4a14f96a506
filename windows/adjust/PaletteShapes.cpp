/*
 * Builds the palette's grid of framed cells on a panel and stores each cell's tag in a dynamic
 * property, so an event filter can map any watched object back to a palette position. Painting and
 * reading a cell's colour both use the Window role of its palette, which the frame draws because
 * auto-fill background is on.
 */
#include "windows/adjust/PaletteShapes.h"

#include <QFrame>

#include "wall/ColourPalette.h"

namespace {

constexpr const char* kTagProperty = "tag";

}  // namespace

std::vector<QFrame*> CreatePaletteShapes(QWidget* panel, QObject* filter) {
    std::vector<QFrame*> cells;
    cells.reserve(wall::PaletteCells);
    for (int r = 0; r < wall::PaletteRows; ++r) {
        for (int c = 0; c < wall::PaletteColumns; ++c) {
            const int tag = wall::PaletteTag(r, c);
            auto* cell = new QFrame(panel);
            cell->setObjectName(QStringLiteral("Shape%1").arg(tag));
            cell->setProperty(kTagProperty, tag);
            cell->setFrameShape(QFrame::Box);
            // The rect is computed from the panel's current size, so the panel must be sized
            // before the cells are created.
            cell->setGeometry(wall::PaletteCellRect(panel->width(), panel->height(), r, c));
            cell->setAutoFillBackground(true);
            const wall::PaletteRgb rgb = wall::PaletteDisplayColour(r, c);
            PaintPaletteShape(cell, QColor(rgb.red, rgb.green, rgb.blue));
            cell->setMouseTracking(true);
            if (filter) cell->installEventFilter(filter);
            cell->show();
            cells.push_back(cell);
        }
    }
    return cells;
}

int PaletteShapeTag(const QObject* object) {
    // Any object that is not a QFrame, or a frame without the tag property, gives -1.
    if (!qobject_cast<const QFrame*>(object)) return -1;
    const QVariant tag = object->property(kTagProperty);
    return tag.isValid() ? tag.toInt() : -1;
}

void PaintPaletteShape(QFrame* cell, const QColor& colour) {
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, colour);
    cell->setPalette(p);
}

QColor PaletteShapeColour(const QFrame* cell) { return cell->palette().color(QPalette::Window); }
