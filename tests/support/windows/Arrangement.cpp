/*
 * Records where a window's controls stand, then later compares their current places with that
 * record to find places where the arrangement was torn. RecordArrangement walks the widget tree
 * depth-first into an Arrangement hash keyed by control. ArrangementProblems hands the window,
 * that hash and a slack to a Checker, which walks the same tree and, inside each hand-placed
 * container, pairs neighbouring controls by their recorded rectangles. A row neighbour's gap may
 * not widen beyond the slack, and column neighbours that shared a left edge or a centre must still
 * share one. Both walks stop at controls that place their own parts, so the widgets inside those
 * are never recorded or compared.
 */
#include "tests/support/windows/Arrangement.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QWidget>

#include <cstdlib>

#include "windows/texts/TextRoom.h"

namespace testsupport {

namespace {

// An unnamed control falls back to its class name, so every problem still names something.
QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Containers whose parts their owner places.
bool PlacesItsOwnParts(const QWidget* w) {
    // Each of these lays out its inner widgets itself, so their inner places say nothing about the
    // window's arrangement; Record and Check both stop descending here.
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QStatusBar*>(w);
}

// Closed-interval overlap: sharing even one pixel row is enough, so a control with top 10 and
// bottom 20 and one with top 20 and bottom 30 count as one row.
bool SameRow(const QRect& a, const QRect& b) { return b.top() <= a.bottom() && a.top() <= b.bottom(); }
bool SameColumnSpan(const QRect& a, const QRect& b) { return b.left() <= a.right() && a.left() <= b.right(); }

// Collects problems while it descends from the window. made_ is held by reference, so the
// Arrangement passed in must outlive Run.
class Checker {
public:
    Checker(QWidget* window, const Arrangement& made, int slack)
        : window_(window), made_(made), slack_(slack) {}

    QList<TextFitProblem> Run() {
        Check(window_);
        return problems_;
    }

private:
    // Inner containers are checked during this loop, so their problems come before this
    // container's pairs. Only controls found in made_ join the pairs, so a control created after
    // the recording is never compared; separate windows and controls hidden in this window are
    // skipped entirely.
    void Check(QWidget* container) {
        QList<QWidget*> shown;
        for (QObject* o : container->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(window_)) continue;
            if (!PlacesItsOwnParts(w)) Check(w);
            if (made_.contains(w)) shown << w;
        }
        // A laid-out container, or one that lays out its own controls (a page
        // row, whose arrangement follows its state): its controls are not
        // placed as made.
        if (container->layout() || dynamic_cast<FitsOwnTexts*>(container)) return;
        // Every ordered pair is tried, but the neighbour tests accept b only to the right of or
        // below a, so each adjacent pair is tested once, from a's side.
        for (QWidget* a : shown)
            for (QWidget* b : shown) {
                if (a == b) continue;
                if (RowNeighbours(shown, a, b)) CheckRowGap(a, b);
                if (ColumnNeighbours(shown, a, b)) CheckColumn(a, b);
            }
    }

    // b stands right of a in a's row with nothing between them.
    bool RowNeighbours(const QList<QWidget*>& shown, const QWidget* a, const QWidget* b) const {
        // The recorded rectangles decide who neighbours whom, so a pair is judged by the
        // arrangement as made, not as it stands now.
        const QRect ra = made_[a], rb = made_[b];
        // b must begin strictly right of a's right edge; overlapping controls are not row
        // neighbours.
        if (!SameRow(ra, rb) || rb.left() <= ra.right()) return false;
        for (const QWidget* c : shown) {
            const QRect rc = made_[c];
            // A third control that shares both rows and lies wholly inside the gap means a and b
            // are not adjacent.
            if (c != a && c != b && SameRow(ra, rc) && SameRow(rb, rc) && rc.left() > ra.right() && rc.right() < rb.left())
                return false;
        }
        return true;
    }

    // b stands below a, overlapping it sideways, with nothing between them.
    bool ColumnNeighbours(const QList<QWidget*>& shown, const QWidget* a, const QWidget* b) const {
        const QRect ra = made_[a], rb = made_[b];
        // The same test turned sideways: b must begin strictly below a's bottom edge, with no
        // shared-column control lying wholly between them.
        if (!SameColumnSpan(ra, rb) || rb.top() <= ra.bottom()) return false;
        for (const QWidget* c : shown) {
            const QRect rc = made_[c];
            if (c != a && c != b && SameColumnSpan(ra, rc) && SameColumnSpan(rb, rc) && rc.top() > ra.bottom() &&
                rc.bottom() < rb.top())
                return false;
        }
        return true;
    }

    void CheckRowGap(const QWidget* a, const QWidget* b) {
        // QRect's right() is left + width - 1, hence the -1. Example: a made at left 10, width 50
        // (right 59), b at left 70: made gap 70 - 59 - 1 = 10; the current gap from x and width,
        // 70 - 10 - 50, is also 10.
        const int made = made_[b].left() - made_[a].right() - 1;
        const int now = b->x() - a->x() - a->width();
        // Only widening is reported; a gap that shrank, or grew by no more than the slack, passes.
        // With slack 2, a gap made 10 px wide and 13 px now is reported.
        if (now > made + slack_)
            Add(a, QString("and %1 moved apart in their row: %2 px between them as made, %3 now")
                       .arg(NameOf(b))
                       .arg(made)
                       .arg(now));
    }

    // One left edge or one centre as made: still so.
    void CheckColumn(const QWidget* a, const QWidget* b) {
        const QRect ra = made_[a], rb = made_[b];
        // As made, the tolerances are fixed: left edges within 1 px, or centres within 1 px, since
        // left + right is twice the centre and the sums may differ by 2.
        const bool leftEdge = std::abs(ra.left() - rb.left()) <= 1;
        const bool centre = std::abs((ra.left() + ra.right()) - (rb.left() + rb.right())) <= 2;
        // A pair that did not stand aligned as made has no column rule to keep.
        if (!leftEdge && !centre) return;
        const QRect na = a->geometry(), nb = b->geometry();
        const bool leftNow = std::abs(na.left() - nb.left()) <= slack_;
        // Now the slack applies, doubled for the sums: with slack 2, centres may lie 2 px apart.
        const bool centreNow = std::abs((na.left() + na.right()) - (nb.left() + nb.right())) <= 2 * slack_;
        // A pair passes by keeping the kind of alignment it had. A pair made only left-aligned
        // that now shares just a centre is reported.
        if ((leftEdge && leftNow) || (centre && centreNow)) return;
        Add(a, QString("and %1 below it left their column: left edges %2 and %3 as made, %4 and %5 now")
                   .arg(NameOf(b))
                   .arg(ra.left())
                   .arg(rb.left())
                   .arg(na.left())
                   .arg(nb.left()));
    }

    void Add(const QWidget* w, const QString& what) {
        // The problem carries no text of its own; the second control's name goes into the message.
        problems_ << TextFitProblem{window_->objectName(), NameOf(w), QString(), what};
    }

    QWidget* window_;
    const Arrangement& made_;
    int slack_;
    QList<TextFitProblem> problems_;
};

// Unlike Check, this ignores visibility, so hidden controls are recorded too; they count only if
// they show when the window is checked.
void Record(const QWidget* w, Arrangement& into) {
    for (const QObject* o : w->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (!child || child->isWindow()) continue;
        into[child] = child->geometry();
        if (!PlacesItsOwnParts(child)) Record(child, into);
    }
}

}  // namespace

Arrangement RecordArrangement(const QWidget* window) {
    Arrangement made;
    // A null window gives an empty record, in which no pair is ever compared.
    if (window) Record(window, made);
    return made;
}

QList<TextFitProblem> ArrangementProblems(QWidget* window, const Arrangement& made, int slack) {
    // A null window has no problems.
    if (!window) return {};
    return Checker(window, made, slack).Run();
}

}  // namespace testsupport
