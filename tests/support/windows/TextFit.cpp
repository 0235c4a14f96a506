/*
 * Checks a window, as it stands, for texts that do not fit and for controls lying outside their
 * parent. The Checker first measures the caption with the application font plus kTitleBarRoom. It
 * then gathers every visible control that is not drawn by a list, tab bar or scroll area, checks
 * that each lies inside its parent, and measures its texts by control type. The measures come from
 * the style's own sizeFromContents and subControlRect, or from item delegates, so they follow what
 * the style would draw. Each shortfall becomes a TextFitProblem naming the window, the control,
 * the text and the width needed against the width it has. StatusBarTextProblems separately tests a
 * status bar's label panels, taken left to right, against every text each one may show.
 */
#include "tests/support/windows/TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace testsupport {

namespace {

QString NameOf(const QWidget* w) {
    // A tab widget's tab bar as "<tab widget> tabs".
    if (qobject_cast<const QTabBar*>(w) && qobject_cast<const QTabWidget*>(w->parentWidget()))
        return w->parentWidget()->objectName() + " tabs";
    // Any other control is named as in Arrangement: its object name, or its class name when it has
    // none.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Example: Needs(120, 96) reads "needs 120 px, has 96".
QString Needs(int needed, int has) { return QString("needs %1 px, has %2").arg(needed).arg(has); }

// Part of a complex control (a list's field, a table's header, a tab bar's
// scroll buttons, a scroll area's contents): its owner is checked instead.
bool InsideComplexControl(const QWidget* w, const QWidget* window) {
    // Walks up to the window but not into it. A list, tab bar or scroll area above means that
    // owner draws the control, so the control is skipped here and measured through its owner.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    // Covers a direct parent that is the window itself, which the loop stops before.
    return w->parentWidget() && (qobject_cast<const QComboBox*>(w->parentWidget()) ||
                                 qobject_cast<const QTabBar*>(w->parentWidget()));
}

// With TextShowMnemonic a shortcut's ampersand is drawn as an underline, so "&Save" measures as
// "Save".
int TextWidth(const QFontMetrics& fm, const QString& text) { return fm.size(Qt::TextShowMnemonic, text).width(); }

// A push button: its text and icon, and the style's frame and margins.
int PushButtonNeeds(const QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    // The option's features match the ones the button paints with, since the style gives default
    // and menu buttons extra frame or arrow room.
    if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (b->menu()) opt.features |= QStyleOptionButton::HasMenu;
    int w = TextWidth(b->fontMetrics(), b->text());
    // 4 px lie between the icon and the text: a 60 px text with a 16 px icon is sized from 80 px.
    if (!b->icon().isNull()) w += b->iconSize().width() + 4;
    // Without a text in the option the style leaves out its minimum width.
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(w, b->fontMetrics().height()), b).width();
}

// A check box or radio button: indicator, spacing and text, as the style says.
int IndicatorButtonNeeds(const QAbstractButton* b, bool radio) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    // Here the option carries the text and icon themselves, which the style uses for these
    // buttons.
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    int w = TextWidth(b->fontMetrics(), b->text());
    if (!b->icon().isNull()) w += b->iconSize().width() + 4;
    return b->style()
        ->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &opt,
                           QSize(w, b->fontMetrics().height()), b)
        .width();
}

// A list: every item, not only the chosen one, inside the field beside the
// arrow, where the style draws it one pixel in from each side.
int ComboNeeds(const QComboBox* c, QString* widest) {
    // w starts at -1, so the first item always becomes the widest; with no items, widest stays as
    // it was and the caller reports nothing.
    int w = -1;
    for (int i = 0; i < c->count(); ++i) {
        int iw = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (!c->itemIcon(i).isNull()) iw += c->iconSize().width() + 4;
        if (iw > w) {
            w = iw;
            *widest = c->itemText(i);
        }
    }
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.iconSize = c->iconSize();
    opt.subControls = QStyle::SC_All;
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // Everything outside the edit field (frame and arrow) is the width minus the field's width.
    // Example: a list 120 px wide with a 96 px field and a widest item of 90 px needs 90 + 2 + 24
    // = 116 px.
    return w + 2 + c->width() - field.width();
}

// Where a label draws a text, in the label's coordinates.
QRect LabelTextRect(const QLabel* l, const QString& shown) {
    // Flags 0: no word wrap, so each line of the text keeps its full width.
    const QSize text = l->fontMetrics().size(0, shown);
    QRect room = l->contentsRect();
    // A negative indent counts as none here.
    const int indent = l->indent() > 0 ? l->indent() : 0;
    // The indent narrows only the side the text is aligned to: left-aligned text loses room on the
    // left, right-aligned text on the right.
    room.adjust((l->alignment() & Qt::AlignLeft) ? indent : 0, 0, (l->alignment() & Qt::AlignRight) ? -indent : 0, 0);
    // alignedRect mirrors the alignment for right-to-left layouts, as the label's own drawing
    // does.
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, room);
}

// The columns of a table or tree: its horizontal header's sections.
QHeaderView* ColumnHeader(const QAbstractItemView* view) {
    if (auto* table = qobject_cast<const QTableView*>(view)) return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view)) return tree->header();
    // Other item views have no column header, so CheckColumns skips them.
    return nullptr;
}

// A header section showing its text, as the style draws it.
int HeaderSectionNeeds(const QHeaderView* header, int section, const QString& text) {
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = section;
    opt.orientation = header->orientation();
    opt.textAlignment = header->defaultAlignment();
    opt.text = text;
    const QVariant font = header->model()->headerData(section, header->orientation(), Qt::FontRole);
    // A section font from the model's FontRole replaces the header's own metrics, so a bold title
    // is measured bold.
    if (font.canConvert<QFont>()) opt.fontMetrics = QFontMetrics(font.value<QFont>());
    // A shown sort indicator on this section enters the option, so the style adds its room to the
    // width.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                : QStyleOptionHeader::SortUp;
    // An empty contents size lets the style size the section from the option's text and indicator
    // alone.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}

// A cell showing its contents on one line, as its delegate sizes it.
int CellNeeds(const QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.widget = view;
    opt.font = view->font();
    opt.fontMetrics = view->fontMetrics();
    // Without a valid icon size the view's small icon metric is used, as a square.
    opt.decorationSize = view->iconSize().isValid()
                             ? view->iconSize()
                             : QSize(1, 1) * view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    // Left and vertically centred, so the width is that of one line.
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.textElideMode = view->textElideMode();
    // The index's own delegate decides, so a view's custom delegates are measured as they draw.
    return view->itemDelegateForIndex(index)->sizeHint(opt, index).width();
}

// Whether a cell shows anything: text, a tick box or a picture.
bool CellShowsSomething(const QModelIndex& index) {
    // A cell that shows nothing cannot be cut short and is skipped.
    return !index.data(Qt::DisplayRole).toString().isEmpty() || index.data(Qt::CheckStateRole).isValid() ||
           index.data(Qt::DecorationRole).isValid();
}

class Checker {
public:
    // The window's name is taken once and goes into every problem.
    explicit Checker(QWidget* window) : window_(window), name_(window->objectName()) {}

    QList<TextFitProblem> Run() {
        CheckCaption();
        // findChildren is recursive, so every descendant is considered, not only the direct
        // children.
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            // isVisibleTo(window_) needs no shown window; a control hidden itself, or under a
            // hidden parent, is left out.
            if (w->isWindow() || !w->isVisibleTo(window_) || InsideComplexControl(w, window_)) continue;
            // visible_ is complete before any check runs, because CheckLabel compares a label with
            // all its visible siblings.
            visible_ << w;
        }
        for (QWidget* w : visible_) {
            CheckInsideParent(w);
            CheckText(w);
        }
        return problems_;
    }

private:
    void Add(const QWidget* w, const QString& text, const QString& what) {
        // A null control stands for the window itself, as for the caption.
        problems_ << TextFitProblem{name_, w ? NameOf(w) : name_, text, what};
    }

    void CheckCaption() {
        const QString title = window_->windowTitle();
        if (title.isEmpty()) return;
        // Measured with the application font, and the fixed kTitleBarRoom is added to the title's
        // width.
        const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarRoom;
        if (window_->width() < needed) Add(nullptr, title, "caption " + Needs(needed, window_->width()));
    }

    void CheckInsideParent(const QWidget* w) {
        const QWidget* parent = w->parentWidget();
        if (!parent) return;
        // The whole rectangle must lie inside: in a parent 200 px wide, a control at x 150 that is
        // 60 px wide reaches 210 and is reported.
        if (!parent->rect().contains(w->geometry()))
            Add(w, QString(),
                QString("lies outside %1 (%2,%3 %4x%5 in %6x%7)")
                    .arg(parent == window_ ? QString("its window") : NameOf(parent))
                    .arg(w->x())
                    .arg(w->y())
                    .arg(w->width())
                    .arg(w->height())
                    .arg(parent->width())
                    .arg(parent->height()));
    }

    void CheckText(QWidget* w) {
        // QListWidget also is a QAbstractItemView, so it is tested before the general view branch;
        // the other button types do not derive from each other, so their order does not matter.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) return;
            const int needed = PushButtonNeeds(b);
            if (b->width() < needed) Add(w, b->text(), Needs(needed, b->width()));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            CheckIndicatorButton(c, false);
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            CheckIndicatorButton(r, true);
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            // An icon-only tool button shows no text to measure.
            if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
            // A fixed 6 px is added for the margins rather than a style measure: a 50 px text
            // needs a 56 px button.
            const int needed = TextWidth(t->fontMetrics(), t->text()) + 6;
            if (t->width() < needed) Add(w, t->text(), Needs(needed, t->width()));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            CheckLabel(l);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) return;
            // The group box's own minimum size hint covers its title together with the frame
            // around it.
            const int needed = g->minimumSizeHint().width();
            if (g->width() < needed) Add(w, g->title(), "title " + Needs(needed, g->width()));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QString widest;
            const int needed = ComboNeeds(c, &widest);
            // An empty list has no item to show, so it is never reported.
            if (c->count() > 0 && c->width() < needed) Add(w, widest, "widest item " + Needs(needed, c->width()));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            CheckList(list);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Only tables and trees get here, because QListWidget was taken by the branch above.
            CheckColumns(view);
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            CheckTabs(bar);
        }
    }

    void CheckIndicatorButton(QAbstractButton* b, bool radio) {
        if (b->text().isEmpty()) return;
        const int needed = IndicatorButtonNeeds(b, radio);
        if (b->width() < needed) Add(b, b->text(), Needs(needed, b->width()));
    }

    void CheckLabel(QLabel* l) {
        // Rich text and pictures are skipped, since these plain font metrics cannot measure them.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return;
        const QRect text = LabelTextRect(l, l->text());
        // A word-wrapped label is never reported as too narrow; its text is only checked for
        // touching the next control.
        if (!l->wordWrap() && text.width() > l->contentsRect().width()) {
            // The label's frame is added back: a 110 px text in a 100 px label with 96 px of
            // contents needs 114 px.
            Add(l, l->text(), Needs(text.width() + l->width() - l->contentsRect().width(), l->width()));
            return;
        }
        // The control beside the text on its right keeps its distance.
        const QRect drawn(l->mapTo(l->parentWidget(), text.topLeft()), text.size());
        for (const QWidget* other : visible_) {
            if (other == l || other->parentWidget() != l->parentWidget()) continue;
            const QRect r = other->geometry();
            if (r.top() > drawn.bottom() || r.bottom() < drawn.top()) continue;   // another row
            // A sibling touches when it shares the text's rows and starts right of the text's left
            // edge but no more than kLabelGap past its right edge; only the first such sibling is
            // reported.
            if (r.left() <= drawn.left() || r.left() > drawn.right() + kLabelGap) continue;
            Add(l, l->text(), QString("touches %1 (text ends at %2, it starts at %3)")
                                   .arg(NameOf(other))
                                   .arg(drawn.right() + 1)
                                   .arg(r.left()));
            return;
        }
    }

    void CheckList(QListWidget* list) {
        if (list->count() == 0) return;
        // The delegate's size hint for the column gives the need, compared with the viewport, so
        // the frame and any vertical scroll bar take no room.
        const int needed = list->sizeHintForColumn(0);
        const int has = list->viewport()->width();
        if (has >= needed) return;
        QString widest;
        // The widest item is found by its font advance only so that it can be named; the need
        // stays the delegate's.
        int w = -1;
        for (int i = 0; i < list->count(); ++i) {
            const int iw = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            if (iw > w) {
                w = iw;
                widest = list->item(i)->text();
            }
        }
        Add(list, widest, "widest item " + Needs(needed, has));
    }

    // Every column of a table or tree lies inside its view, which needs no
    // horizontal scroll bar, and its header and cells show whole.
    void CheckColumns(QAbstractItemView* view) {
        QHeaderView* header = ColumnHeader(view);
        const QAbstractItemModel* model = view->model();
        if (!header || !model) return;
        // The viewport's width, which is the room the columns have.
        const int room = view->viewport()->width();
        for (int col = 0; col < header->count(); ++col) {
            if (header->isSectionHidden(col)) continue;
            // A hidden header's numbers name nothing the operator sees.
            const QString title =
                header->isHidden() ? QString() : model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
            const int left = header->sectionPosition(col);
            const int right = left + header->sectionSize(col);
            // Example: with room 300, a column at 250 that is 80 px wide ends at 330 and is
            // reported; its header and cells are not measured.
            if (left < 0 || right > room) {
                Add(view, title,
                    QString("column %1 lies outside the view (%2..%3 in %4)").arg(col).arg(left).arg(right).arg(room));
                continue;
            }
            if (!title.isEmpty()) {
                const int needed = HeaderSectionNeeds(header, col, title);
                if (header->sectionSize(col) < needed)
                    Add(view, title,
                        QString("header of column %1 ").arg(col) + Needs(needed, header->sectionSize(col)));
            }
            // Cells are checked from the top level down.
            CheckCells(view, col, QModelIndex(), 0);
        }
        // The horizontal scroll bar's maximum is the width, in pixels, that does not fit.
        if (view->horizontalScrollBar()->maximum() > 0)
            Add(view, QString(),
                QString("needs a horizontal scroll bar (%1 px more)").arg(view->horizontalScrollBar()->maximum()));
    }

    // The cells of one column under parent, and under those a tree shows expanded.
    void CheckCells(QAbstractItemView* view, int col, const QModelIndex& parent, int depth) {
        const QAbstractItemModel* model = view->model();
        auto* table = qobject_cast<QTableView*>(view);
        auto* tree = qobject_cast<QTreeView*>(view);
        const QHeaderView* header = ColumnHeader(view);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            // Hidden rows show nothing and are skipped.
            if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, parent))) continue;
            const QModelIndex index = model->index(row, col, parent);
            // An expanded row's children are checked first, one level deeper, so their indentation
            // grows.
            if (tree && tree->isExpanded(model->index(row, 0, parent)))
                CheckCells(view, col, model->index(row, 0, parent), depth + 1);
            if (!CellShowsSomething(index)) continue;
            int has = header->sectionSize(col);
            if (table) {
                // A cell that spans rows or columns has a different width, so it is skipped.
                if (table->rowSpan(row, col) != 1 || table->columnSpan(row, col) != 1) continue;   // spans: skipped
                // A shown grid line takes one pixel of the cell.
                if (table->showGrid()) has -= 1;
            }
            // Only the tree's first visual column is indented: one indentation per level, plus one
            // when the root is decorated. Example: with 20 px indentation, depth 1 and decoration,
            // the cell has 40 px less.
            if (tree && col == header->logicalIndex(0))
                has -= tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            const int needed = CellNeeds(view, index);
            if (has < needed) {
                Add(view, index.data(Qt::DisplayRole).toString(),
                    QString("cell %1,%2 ").arg(row).arg(col) + Needs(needed, has));
                // The first cell that is too narrow ends this level, so each parent's rows report
                // at most one cell; the levels above go on.
                return;
            }
        }
    }

    void CheckTabs(QTabBar* bar) {
        for (int i = 0; i < bar->count(); ++i) {
            // Hidden tabs and tabs without text are skipped.
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty()) continue;
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.text = bar->tabText(i);
            opt.shape = bar->shape();
            const int hframe = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, bar);
            // The style's horizontal tab space is added to the text before the style sizes the tab
            // at the bar's height.
            const int content = TextWidth(bar->fontMetrics(), bar->tabText(i)) + hframe;
            const int needed =
                bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, QSize(content, bar->height()), bar).width();
            const QRect r = bar->tabRect(i);
            // A tab that is too narrow is reported as such; only a tab wide enough is checked for
            // lying outside the bar.
            if (r.width() < needed)
                Add(bar, bar->tabText(i), "tab " + Needs(needed, r.width()));
            else if (!bar->rect().contains(r))
                Add(bar, bar->tabText(i), QString("tab out of view (%1..%2 in %3)")
                                              .arg(r.left())
                                              .arg(r.right() + 1)
                                              .arg(bar->width()));
        }
    }

    QWidget* window_;
    QString name_;
    QList<QWidget*> visible_;
    QList<TextFitProblem> problems_;
};

}  // namespace

QList<TextFitProblem> TextFitProblems(QWidget* window) {
    if (!window) return {};
    return Checker(window).Run();
}

QList<TextFitProblem> StatusBarTextProblems(QStatusBar* bar, const QList<QStringList>& texts) {
    QList<TextFitProblem> problems;
    if (!bar) return problems;
    const QString window = bar->window()->objectName();
    // Only the bar's direct QLabel children count as panels.
    QList<QLabel*> panels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Sorted by x, so texts[i] goes with the i-th panel from the left; stable_sort keeps the found
    // order for equal x.
    std::stable_sort(panels.begin(), panels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    // Every panel is checked for lying inside the bar, whether or not it has texts to show.
    for (const QLabel* panel : panels)
        if (!bar->rect().contains(panel->geometry()))
            problems << TextFitProblem{window, NameOf(panel), QString(),
                                       QString("lies outside the status bar (%1..%2 in %3)")
                                           .arg(panel->x())
                                           .arg(panel->x() + panel->width())
                                           .arg(bar->width())};
    for (int i = 0; i < texts.size(); ++i) {
        // Each list of texts beyond the last panel is reported as a missing panel.
        if (i >= panels.size()) {
            problems << TextFitProblem{window, QString("panel %1").arg(i), QString(), "missing"};
            continue;
        }
        const QLabel* panel = panels[i];
        // The frame is the part of the width outside the contents, added to the text's width for
        // the need.
        const int frame = panel->width() - panel->contentsRect().width();
        for (const QString& text : texts[i]) {
            const QRect drawn = LabelTextRect(panel, text);
            // Example: a panel 80 px wide with 76 px of contents and a 90 px text gives "needs 94
            // px, has 80".
            if (drawn.width() > panel->contentsRect().width())
                problems << TextFitProblem{window, NameOf(panel), text, Needs(drawn.width() + frame, panel->width())};
        }
    }
    return problems;
}

}  // namespace testsupport
