#pragma once
// The palette's 224 cells on a panel: frames named "Shape" + tag, painted in
// their display colours, with mouse tracking; the filter gets their events.

#include <QColor>
#include <vector>

class QFrame;
class QObject;
class QWidget;

std::vector<QFrame*> CreatePaletteShapes(QWidget* panel, QObject* filter);
// The cell's tag, or -1 for anything that is not a palette cell.
int PaletteShapeTag(const QObject* object);
void PaintPaletteShape(QFrame* cell, const QColor& colour);
QColor PaletteShapeColour(const QFrame* cell);
