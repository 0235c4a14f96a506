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

bool SameRow(const QWidget* a, const QWidget* b) {
    return b->y() < a->y() + a->height() && a->y() < b->y() + b->height();
}

// The nearest control to the right of x on w's row; nullptr when none.
QWidget* RightNeighbour(const QList<QWidget*>& siblings, const QWidget* w, int x) {
    QWidget* nearest = nullptr;
    for (QWidget* s : siblings) {
        if (s == w || s->isHidden() || !SameRow(w, s) || s->x() <= w->x() || s->x() + s->width() <= x) continue;
        if (!nearest || s->x() < nearest->x()) nearest = s;
    }
    return nearest;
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

class RoomMaker {
public:
    explicit RoomMaker(QWidget* container) : container_(container), children_(ChildControlsAsDesigned(container)) {}

    int Run() {
        if (container_->layout()) return RunInLayout();
        // The container grows only where its controls come nearer its edge
        // than they stood before.
        const int margin = std::clamp(container_->width() - RightEnd(), 0, kEdgeRoom);
        for (QWidget* w : children_) Fit(w);
        return std::max(0, RightEnd() + margin - container_->width());
    }

private:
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

    void Fit(QWidget* w) {
        if (auto* own = dynamic_cast<FitsOwnTexts*>(w)) {
            own->FitTexts();
            return;
        }
        int extra = 0;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) extra = std::max(extra, FitContainer(tabs->widget(i)));
        } else if (IsContainer(w)) {
            extra = FitContainer(w);
        }
        extra = std::max(extra, TextWidthNeeded(w) - w->width());
        // A hidden control (a text holder, or one shown in another state)
        // widens in place and moves nothing.
        if (w->isHidden()) {
            if (extra > 0) w->resize(w->width() + extra, w->height());
            return;
        }
        if (extra > 0) Widen(w, extra);
        if (auto* label = qobject_cast<QLabel*>(w); label && LabelNeeds(label) > 0) KeepLabelGap(label);
    }

    void Widen(QWidget* w, int extra) {
        const int right = w->x() + w->width();
        int free = 0;
        if (QWidget* next = RightNeighbour(children_, w, right)) {
            // Check boxes, radio buttons and labels may take the blank room beside them.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                free = std::max(0, next->x() - right - kLabelGap);
        } else {
            free = std::max(0, container_->width() - right - kEdgeRoom);
        }
        w->resize(w->width() + extra, w->height());
        if (extra > free) InsertStrip(right, extra - free, w);
    }

    void KeepLabelGap(QLabel* label) {
        const int textRight = LabelTextRight(label);
        QWidget* next = RightNeighbour(children_, label, textRight);
        if (!next) return;
        const int missing = textRight + kLabelGap - next->x();
        if (missing > 0) InsertStrip(next->x(), missing, label);
    }

    // What stands from x on in the control's row moves right by width, and
    // with it what stands in the same columns in other rows (and what follows
    // those in their rows); what spans x in the control's row gets wider.
    void InsertStrip(int x, int width, const QWidget* from) {
        QList<QWidget*> moving;
        for (bool added = true; added;) {
            added = false;
            for (QWidget* s : children_) {
                if (s == from || s->x() < x || moving.contains(s)) continue;
                bool take = SameRow(from, s);
                for (const QWidget* m : moving)
                    take = take || (SameRow(m, s) && s->x() >= m->x()) || std::abs(m->x() - s->x()) <= kColumnSlack;
                if (!take) continue;
                moving << s;
                added = true;
            }
        }
        for (QWidget* s : moving) s->move(s->x() + width, s->y());
        for (QWidget* s : children_)
            if (s != from && !moving.contains(s) && SameRow(from, s) && s->x() < x && s->x() + s->width() > x)
                s->resize(s->width() + width, s->height());
    }

    int RightEnd() const {
        int end = 0;
        for (const QWidget* w : children_)
            if (!w->isHidden()) end = std::max(end, w->x() + w->width());
        return end;
    }

    QWidget* container_;
    QList<QWidget*> children_;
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
