#include "windows/texts/TextRoom.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <vector>

// A control's horizontal place as its window made it, before any text got
// room: every fitting starts again from it.
struct TextRoomDesign {
    int x = 0;
    int width = 0;
    int minimumWidth = 0;
    int maximumWidth = QWIDGETSIZE_MAX;
};
Q_DECLARE_METATYPE(TextRoomDesign)

namespace {

constexpr char kDesignProperty[] = "textRoomDesign";

// Room a control keeps from its container's right edge when it grows into it.
constexpr int kEdgeRoom = 6;
// Controls whose left edges differ by no more than this stand in one column.
constexpr int kColumnSlack = 2;
// A blank wider than this between neighbours in a row parts two groups: it
// gives room down to this before what follows moves.
constexpr int kSeparation = 24;

int CaptionWidth(const QWidget* w, const QString& text) {
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

int PushButtonNeeds(const QPushButton* b) {
    if (b->text().isEmpty()) return 0;
    QStyleOptionButton opt;
    opt.initFrom(b);
    if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    int w = CaptionWidth(b, b->text());
    if (!b->icon().isNull()) w += b->iconSize().width() + 4;
    // The option carries no text: the style then adds no minimum width.
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(w, b->fontMetrics().height()), b).width();
}

int ComboNeeds(const QComboBox* c) {
    if (c->count() == 0) return 0;
    int w = 0;
    for (int i = 0; i < c->count(); ++i) {
        int iw = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (!c->itemIcon(i).isNull()) iw += c->iconSize().width() + 4;
        w = std::max(w, iw);
    }
    // The style draws an item one pixel in from each side of the field
    // beside the arrow; the frame and the arrow take the rest.
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.iconSize = c->iconSize();
    opt.subControls = QStyle::SC_All;
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return w + 2 + c->width() - field.width();
}

int LabelNeeds(const QLabel* l) {
    if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return 0;
    return LabelWidthFor(l, l->text());
}

int ListNeeds(const QListWidget* list) {
    if (list->count() == 0) return 0;
    int w = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (list->verticalScrollBar()->isVisibleTo(list)) w += list->verticalScrollBar()->sizeHint().width();
    return w;
}

// The right end of a label's drawn text, in its parent's coordinates.
int LabelTextRight(const QLabel* l) {
    const QSize text = l->fontMetrics().size(0, l->text());
    const QRect drawn = QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, l->contentsRect());
    return l->x() + drawn.right() + 1;
}

// Parts of complex controls (a list's field, a tab bar's buttons, a scroll
// area's viewport) are laid out by their owner.
bool IsContainer(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w))
        return false;
    return true;
}

QList<QWidget*> ChildControls(const QWidget* container) {
    QList<QWidget*> children;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) children << w;
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return children;
}

// A control's (or window's) place as first made, remembered the first time
// it is asked for.
TextRoomDesign Design(QWidget* w, int x) {
    const QVariant stored = w->property(kDesignProperty);
    if (stored.isValid()) return stored.value<TextRoomDesign>();
    const TextRoomDesign first{x, w->width(), w->minimumWidth(), w->maximumWidth()};
    w->setProperty(kDesignProperty, QVariant::fromValue(first));
    return first;
}

// Puts the control back at its first place, so that texts of another
// language get room as if they were the first. In a laid-out container the
// layout places the control: only its least and greatest widths come back.
void UseDesign(QWidget* w, bool laidOut) {
    const TextRoomDesign design = Design(w, w->x());
    if (w->minimumWidth() != design.minimumWidth) w->setMinimumWidth(design.minimumWidth);
    if (w->maximumWidth() != design.maximumWidth) w->setMaximumWidth(design.maximumWidth);
    if (!laidOut && (w->x() != design.x || w->width() != design.width))
        w->setGeometry(design.x, w->y(), design.width, w->height());
}

QList<QWidget*> ChildControlsAsDesigned(QWidget* container) {
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) UseDesign(w, container->layout() != nullptr);
    return ChildControls(container);
}

// Grids whose columns take the widths of their texts keep those texts here.
constexpr char kColumnValues[] = "textRoomColumnValues";
constexpr char kHeaderRows[] = "textRoomHeaderRows";

bool FitsColumnsToTexts(const QTableView* grid) { return grid->property(kColumnValues).isValid(); }

// A cell showing the text on one line: the text, the style's margins and the grid line.
int CellNeeds(const QTableView* grid, const QString& text) {
    QStyleOptionViewItem opt;
    opt.initFrom(grid);
    opt.widget = grid;
    opt.font = grid->font();
    opt.fontMetrics = grid->fontMetrics();
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = text;
    const int line = grid->showGrid() ? 1 : 0;
    return grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), grid).width() + line;
}

// The width each column needs; 0 for a hidden one.
QList<int> ColumnNeeds(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    if (!model) return {};
    const QVariantList values = grid->property(kColumnValues).toList();
    const int headerRows = std::min(grid->property(kHeaderRows).toInt(), model->rowCount());
    const QHeaderView* header = grid->horizontalHeader();
    QList<int> needs;
    for (int col = 0; col < model->columnCount(); ++col) {
        int need = 0;
        if (!grid->isColumnHidden(col)) {
            QStringList texts = col < values.size() ? values[col].toStringList() : QStringList();
            for (int row = 0; row < headerRows; ++row) texts << model->index(row, col).data().toString();
            if (!header->isHidden()) need = header->sectionSizeHint(col);
            for (const QString& text : texts) need = std::max(need, CellNeeds(grid, text));
        }
        needs << need;
    }
    return needs;
}

// Room beside the columns: the frame, the row header and the vertical
// scroll bar (kept also while the rows fit).
int GridChrome(const QTableView* grid) {
    int w = 2 * grid->frameWidth();
    if (!grid->verticalHeader()->isHidden())
        w += std::max(grid->verticalHeader()->minimumWidth(), grid->verticalHeader()->sizeHint().width());
    if (grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) w += grid->verticalScrollBar()->sizeHint().width();
    return w;
}

int GridNeeds(const QTableView* grid) {
    int sum = GridChrome(grid);
    for (const int need : ColumnNeeds(grid)) sum += need;
    return sum;
}

// Every shown column as wide as it needs, and an equal share of the room the grid has beyond.
void SetColumnWidths(QTableView* grid) {
    const QList<int> needs = ColumnNeeds(grid);
    int total = 0, shown = 0;
    for (int col = 0; col < needs.size(); ++col)
        if (!grid->isColumnHidden(col)) {
            total += needs[col];
            ++shown;
        }
    if (shown == 0) return;
    const int share = std::max(0, grid->width() - GridChrome(grid) - total) / shown;
    for (int col = 0; col < needs.size(); ++col)
        if (!grid->isColumnHidden(col)) grid->setColumnWidth(col, needs[col] + share);
}

void FitGridColumnsIn(const QWidget* container) {
    for (QObject* o : container->children())
        if (auto* grid = qobject_cast<QTableView*>(o); grid && FitsColumnsToTexts(grid)) SetColumnWidths(grid);
}

int FitContainer(QWidget* container);

// A caption drawn from its left edge (a left-aligned label, a check box, a
// radio button): it may take the blank room beside it, and where its right
// neighbour moved away it widens instead of leaving a wider gap.
bool StretchesRight(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !(label->alignment() & (Qt::AlignHCenter | Qt::AlignRight)) && label->frameShape() == QFrame::NoFrame;
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

bool SameRow(const QRect& a, const QRect& b) { return b.top() <= a.bottom() && a.top() <= b.bottom(); }

// A container whose controls stand where its window put them. Each control
// gets the width its text needs; then the controls are placed again, each as
// far left as first made unless a rule holds it further right:
// - what stands to the right of a control in its row keeps its distance
//   from it (a caption may first take the blank room beside it, and a wide
//   blank between two groups gives room down to kSeparation);
// - controls with one left edge (a column) keep it, and those that were also
//   equally wide stay equally wide (a keypad's column, a cross's middle);
// - a control that starts inside another moves with it, and one that holds
//   another in its row keeps its margin around it;
// - neighbours in a row keep their gap where one of them was moved by its
//   column: a caption widens, another control moves along, as long as that
//   does not push its own row further than before (then the gap stays wider);
//   a wide blank between groups may grow.
class RoomMaker {
public:
    explicit RoomMaker(QWidget* container) : container_(container), children_(ChildControlsAsDesigned(container)) {}

    int Run() {
        if (container_->layout()) return RunInLayout();
        // The container grows only where its controls come nearer its edge
        // than they stood before.
        const int margin = std::clamp(container_->width() - RightEnd(), 0, kEdgeRoom);
        Measure();
        UnifyColumns();
        MeasureTextEnds();
        Place();
        return std::max(0, RightEnd() + margin - container_->width());
    }

private:
    struct Control {
        QWidget* w = nullptr;
        QRect design;        // as first made (height and top as now)
        int width = 0;       // its width for its text
        int textEnd = 0;     // a label's text end, from its left edge; 0 for other controls
        bool shown = false;
        bool stretches = false;
        int next = -1;       // the nearest shown control to its right in its row
        int x = 0;           // where it goes
    };
    // x[to] >= x[from] + offset.
    struct Bound {
        int from, to, offset;
    };

    // A laid-out container: its controls get minimum widths, the layout places them.
    int RunInLayout() {
        for (QWidget* w : children_) {
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                FitListInLayout(list);
                continue;
            }
            if (IsContainer(w)) FitContainer(w);
            const int needed = TextWidthNeeded(w);
            if (needed > w->minimumWidth()) w->setMinimumWidth(needed);
        }
        container_->layout()->activate();
        return std::max(0, container_->layout()->minimumSize().width() - container_->width());
    }

    // A list's size hints keep the items it held when first asked: it gets
    // the width of its present items, as the style sizes them.
    static void FitListInLayout(QComboBox* list) {
        if (list->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setFixedWidth(std::max({list->minimumWidth(), TextWidthNeeded(list), list->sizeHint().width()}));
    }

    // Every control's width for its text; contained controls first.
    void Measure() {
        for (QWidget* w : children_) {
            Control c;
            c.w = w;
            c.design = w->geometry();
            c.shown = !w->isHidden();
            c.stretches = StretchesRight(w);
            int extra = 0;
            if (auto* own = dynamic_cast<FitsOwnTexts*>(w)) {
                own->FitTexts();
            } else {
                if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                    for (int i = 0; i < tabs->count(); ++i) extra = std::max(extra, FitContainer(tabs->widget(i)));
                } else if (IsContainer(w)) {
                    extra = FitContainer(w);
                }
                extra = std::max({0, extra, TextWidthNeeded(w) - w->width()});
            }
            c.width = c.design.width() + extra;
            controls_.push_back(c);
        }
        for (int i = 0; i < int(controls_.size()); ++i) {
            const QRect& a = controls_[i].design;
            for (int j = 0; j < int(controls_.size()); ++j) {
                const Control& b = controls_[j];
                if (j == i || !b.shown || !SameRow(a, b.design) || !RightOf(a, b.design)) continue;
                if (controls_[i].next < 0 || b.design.x() < controls_[controls_[i].next].design.x()) controls_[i].next = j;
            }
        }
    }

    // Where each label's text ends at its new width, from its left edge.
    void MeasureTextEnds() {
        for (Control& c : controls_) {
            if (auto* label = qobject_cast<QLabel*>(c.w); label && LabelNeeds(label) > 0) {
                label->resize(c.width, label->height());
                c.textEnd = LabelTextRight(label) - label->x();
                label->resize(c.design.width(), label->height());
            }
        }
    }

    // One left edge; a little apart only where the two are equally wide.
    static bool OneColumn(const QRect& a, const QRect& b) {
        return a.x() == b.x() ||
               (std::abs(a.x() - b.x()) <= kColumnSlack && std::abs(a.width() - b.width()) <= kColumnSlack);
    }
    // b stands right of a, touching it at most by the slack of a column.
    static bool RightOf(const QRect& a, const QRect& b) {
        return b.x() >= a.x() + a.width() - kColumnSlack && !OneColumn(a, b);
    }

    // Shown controls of one column that were equally wide stay so: all as
    // wide as the widest text among them needs.
    void UnifyColumns() {
        const int n = int(controls_.size());
        std::vector<int> width(n);
        for (int i = 0; i < n; ++i) width[i] = controls_[i].width;
        for (int i = 0; i < n; ++i) {
            if (!controls_[i].shown) continue;
            for (int j = 0; j < n; ++j) {
                const Control& b = controls_[j];
                if (!b.shown || !OneColumn(controls_[i].design, b.design) ||
                    std::abs(controls_[i].design.width() - b.design.width()) > kColumnSlack)
                    continue;
                width[i] = std::max(width[i], b.width + controls_[i].design.width() - b.design.width());
            }
        }
        for (int i = 0; i < n; ++i) controls_[i].width = width[i];
    }

    // How far right of a control its neighbour in its row stands at least:
    // the gap they were made with; a caption may take the blank room beside
    // it up to kLabelGap from its text, a wide blank between groups gives
    // room down to kSeparation.
    int PushOffset(const Control& a, const Control& b) const {
        const int gap = b.design.x() - a.design.right() - 1;
        int offset = a.width + std::min(gap, a.stretches ? kLabelGap : kSeparation);
        if (a.textEnd > 0) offset = std::max(offset, a.textEnd + kLabelGap);
        return offset;
    }

    // b stands right of a in a's row with no shown control between them in
    // a row of both.
    bool RowNeighbours(int a, int b) const {
        const QRect& ra = controls_[a].design;
        const QRect& rb = controls_[b].design;
        if (!SameRow(ra, rb) || !RightOf(ra, rb)) return false;
        for (int c = 0; c < int(controls_.size()); ++c) {
            const QRect& rc = controls_[c].design;
            if (c != a && c != b && controls_[c].shown && SameRow(ra, rc) && SameRow(rb, rc) && RightOf(ra, rc) &&
                RightOf(rc, rb))
                return false;
        }
        return true;
    }

    std::vector<Bound> Bounds() const {
        std::vector<Bound> bounds;
        const int n = int(controls_.size());
        for (int i = 0; i < n; ++i) {
            const Control& a = controls_[i];
            // A hidden control (a text holder, or one shown in another state)
            // follows where it stands, and moves nothing.
            if (!a.shown) continue;
            for (int j = 0; j < n; ++j) {
                if (j == i) continue;
                const Control& b = controls_[j];
                const int distance = b.design.x() - a.design.x();
                if (OneColumn(a.design, b.design))
                    bounds.push_back({i, j, distance});
                else if (RowNeighbours(i, j))
                    bounds.push_back({i, j, PushOffset(a, b)});
                else if (SameRow(a.design, b.design) && distance > 0 && !RightOf(a.design, b.design))
                    bounds.push_back({i, j, distance});
            }
        }
        return bounds;
    }

    // Places as far left as the bounds allow; false when they cannot all hold.
    bool Solve(const std::vector<Bound>& bounds, std::vector<int>& x) const {
        const int n = int(controls_.size());
        x.assign(n, 0);
        for (int i = 0; i < n; ++i) x[i] = controls_[i].design.x();
        for (int pass = 0; pass <= n + 1; ++pass) {
            bool moved = false;
            for (const Bound& b : bounds)
                if (x[b.to] < x[b.from] + b.offset) {
                    x[b.to] = x[b.from] + b.offset;
                    moved = true;
                }
            if (!moved) return true;
        }
        return false;
    }

    int Gap(const std::vector<int>& x, int a, int b) const { return x[b] - x[a] - controls_[a].width; }
    int DesignGap(int a, int b) const { return controls_[b].design.x() - controls_[a].design.right() - 1; }

    void Place() {
        std::vector<Bound> bounds = Bounds();
        std::vector<int> x;
        Solve(bounds, x);
        // Gaps that grew where nothing between the neighbours needed room:
        // the left one moves along where the rest still holds.
        for (bool pulled = true; pulled;) {
            pulled = false;
            for (int i = 0; i < int(controls_.size()); ++i) {
                const Control& a = controls_[i];
                if (!a.shown || a.stretches || a.next < 0 || DesignGap(i, a.next) > kSeparation ||
                    Gap(x, i, a.next) <= DesignGap(i, a.next))
                    continue;
                bounds.push_back({a.next, i, -(DesignGap(i, a.next) + a.width)});
                std::vector<int> tried;
                if (Solve(bounds, tried) && NoRowPushedFurther(x, tried)) {
                    x = tried;
                    pulled = true;
                } else {
                    bounds.pop_back();
                }
            }
        }
        for (int i = 0; i < int(controls_.size()); ++i) {
            Control& c = controls_[i];
            c.x = x[i];
            // A caption whose neighbour moved away widens to keep its gap.
            if (c.shown && c.stretches && c.next >= 0)
                c.width = std::max(c.width, x[c.next] - c.x - DesignGap(i, c.next));
        }
        // A control that holds others in its row keeps its margin around them.
        for (Control& s : controls_) {
            if (!s.shown) continue;
            for (const Control& c : controls_) {
                if (&c == &s || !c.shown || !s.design.contains(c.design)) continue;
                s.width = std::max(s.width, c.x + c.width + s.design.right() - c.design.right() - s.x);
            }
        }
        for (const Control& c : controls_)
            if (c.w->geometry() != QRect(c.x, c.design.y(), c.width, c.design.height()))
                c.w->setGeometry(c.x, c.design.y(), c.width, c.design.height());
    }

    // Pulling a control along must not move what stands right of the whole
    // arrangement further than the texts alone did.
    bool NoRowPushedFurther(const std::vector<int>& before, const std::vector<int>& after) const {
        int endBefore = 0, endAfter = 0;
        for (int i = 0; i < int(controls_.size()); ++i) {
            if (!controls_[i].shown) continue;
            endBefore = std::max(endBefore, before[i] + controls_[i].width);
            endAfter = std::max(endAfter, after[i] + controls_[i].width);
        }
        return endAfter <= endBefore;
    }

    int RightEnd() const {
        int end = 0;
        for (const QWidget* w : children_)
            if (!w->isHidden()) end = std::max(end, w->x() + w->width());
        return end;
    }

    QWidget* container_;
    QList<QWidget*> children_;
    std::vector<Control> controls_;
};

int FitContainer(QWidget* container) {
    const int grew = RoomMaker(container).Run();
    FitGridColumnsIn(container);
    return grew;
}

}  // namespace

int LabelWidthFor(const QLabel* label, const QString& text) {
    return label->fontMetrics().size(0, text).width() + label->width() - label->contentsRect().width();
}

int TextWidthNeeded(const QWidget* w) {
    if (auto* b = qobject_cast<const QPushButton*>(w)) return PushButtonNeeds(b);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (auto* l = qobject_cast<const QLabel*>(w)) return LabelNeeds(l);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return ComboNeeds(c);
    if (auto* list = qobject_cast<const QListWidget*>(w)) return ListNeeds(list);
    if (auto* grid = qobject_cast<const QTableView*>(w); grid && FitsColumnsToTexts(grid)) return GridNeeds(grid);
    return 0;
}

int GiveTextsRoom(QWidget* container) { return container ? FitContainer(container) : 0; }

void FitWindowToTexts(QWidget* window) {
    if (!window) return;
    const TextRoomDesign design = Design(window, 0);
    const bool fixedWidth = design.minimumWidth == design.maximumWidth;
    if (fixedWidth)
        window->setFixedWidth(design.width);
    else
        window->resize(design.width, window->height());

    const int grown = GiveTextsRoom(window);
    // A laid-out window is as wide as its layout needs, at least as designed.
    int width = window->layout() ? std::max(design.width, window->minimumSizeHint().width()) : design.width + grown;
    if (!window->windowTitle().isEmpty())
        width = std::max(width, QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + kTitleBarRoom);
    if (fixedWidth) window->setFixedWidth(width);
    window->resize(width, window->height());
}

void FitColumnsToTexts(QTableView* grid, int headerRows, const QList<QStringList>& values) {
    if (!grid) return;
    QVariantList kept;
    for (const QStringList& column : values) kept << column;
    grid->setProperty(kColumnValues, kept);
    grid->setProperty(kHeaderRows, headerRows);
    SetColumnWidths(grid);
}
