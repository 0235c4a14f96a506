#pragma once
// Whether a window keeps the arrangement it was made with once its texts got
// room: neighbours in a row keep their gap (no wider than made), and controls
// that stood in one column (one left edge, or one centre) still do. Compared
// with the places the window gave its controls before any language applied.

#include <QHash>
#include <QList>
#include <QRect>

#include "tests/support/windows/TextFit.h"

class QWidget;

namespace testsupport {

// Every control's place in a window as it stands now, by control.
using Arrangement = QHash<const QWidget*, QRect>;
Arrangement RecordArrangement(const QWidget* window);

// Where the window, as it stands now, tears the arrangement it was made
// with: only controls that show and were placed by hand (not by a layout)
// count. A gap or an edge may differ by `slack` pixels.
QList<TextFitProblem> ArrangementProblems(QWidget* window, const Arrangement& made, int slack = 2);

}  // namespace testsupport
