/*
 * Writes window texts into controls found by object name. TextRowTargets lists the objects a table
 * row names, TakesText keeps those whose class suits the row's kind, and SetRowText writes the
 * text into the first one that does, using that kind's setter. SetInitialTexts fills a new window
 * from the rows' initial or built-in texts unless a WithoutInitialTexts object has set the shared
 * flag; ApplyTextTable fills it from a language file instead. Both then let layouts that depend on
 * text widths run again, so the texts must be set before that step.
 */
#include "windows/texts/WindowTextApplier.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"
#include "windows/texts/ComposedTextHooks.h"

#include "windows/WindowTable.h"
#include "windows/main/TForm1.h"
#include "windows/texts/TextRoom.h"

namespace ui {

namespace {

// A Fixed row naming the object "suiForm1" counts as a title too, so its text goes to the window's
// title bar rather than to a control.
bool IsTitle(const TextRow& row) {
    return row.kind == TextKind::Title || (row.kind == TextKind::Fixed && qstrcmp(row.object, "suiForm1") == 0);
}

// Walks up from the page to the nearest tab widget and returns it only when the page is one of its
// tabs; otherwise it returns nullptr, as it does for a null page.
QTabWidget* TabWidgetOf(const QWidget* page) {
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
    return nullptr;
}

bool TakesCaption(const QObject* t) {
    return qobject_cast<const QAbstractButton*>(t) || qobject_cast<const QLabel*>(t) ||
           qobject_cast<const QGroupBox*>(t) || qobject_cast<const QAction*>(t) || qobject_cast<const QMenu*>(t);
}

void SetCaption(QObject* t, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(t)) {
        // As typed: a text that looks like markup is not rendered.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(t)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(t)) {
        box->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(t)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(t)) {
        menu->setTitle(text);
    }
}

// Renaming an item keeps the list's current choice and holds its signals meanwhile, so handlers
// connected to the list do not run on a text change. Any other object's item is a radio button
// found by its id in a button group.
void SetItem(QObject* t, int item, const QString& text) {
    if (auto* list = qobject_cast<QComboBox*>(t)) {
        const int index = list->currentIndex();
        const QSignalBlocker block(list);
        list->setItemText(item, text);
        list->setCurrentIndex(index);
    } else if (QAbstractButton* b = RadioGroupItem(t, item)) {
        b->setText(text);
    }
}

}  // namespace

// The first button in the box that belongs to a group holding id item decides: that group's button
// of the id is returned.
QAbstractButton* RadioGroupItem(const QObject* target, int item) {
    const auto* box = qobject_cast<const QGroupBox*>(target);
    if (!box) return nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (QButtonGroup* group = b->group())
            if (QAbstractButton* found = group->button(item)) return found;
    return nullptr;
}

QWidget* TextWindow(int window) {
    const WindowRow* row = WindowRowOf(window);
    return row ? row->window.instance() : nullptr;
}

// Any row other than a title gives every descendant with the row's object name, at any depth,
// which may be several objects or none.
QList<QObject*> TextRowTargets(QWidget* window, const TextRow& row) {
    if (!window) return {};
    if (IsTitle(row)) return {window};
    return window->findChildren<QObject*>(QString::fromUtf8(row.object));
}

bool TakesText(const QObject* target, const TextRow& row) {
    if (!target) return false;
    if (IsTitle(row)) return target->isWidgetType();
    switch (row.kind) {
        case TextKind::Caption:
        case TextKind::Fixed: return TakesCaption(target);
        // Only a widget that is a page of a tab widget takes a tab text; SetRowText relies on this
        // when it looks up the tab widget again without a null check.
        case TextKind::Tab: return target->isWidgetType() && TabWidgetOf(static_cast<const QWidget*>(target));
        case TextKind::Item:
            if (const auto* list = qobject_cast<const QComboBox*>(target))
                return row.item >= 0 && row.item < list->count();
            return RadioGroupItem(target, row.item) != nullptr;
        case TextKind::Title: break;
    }
    return false;
}

bool SetRowText(QWidget* window, const TextRow& row, const QString& text) {
    for (QObject* t : TextRowTargets(window, row)) {
        if (!TakesText(t, row)) continue;
        if (IsTitle(row)) {
            static_cast<QWidget*>(t)->setWindowTitle(text);
        } else if (row.kind == TextKind::Tab) {
            auto* page = static_cast<QWidget*>(t);
            QTabWidget* tabs = TabWidgetOf(page);
            tabs->setTabText(tabs->indexOf(page), text);
        } else if (row.kind == TextKind::Item) {
            SetItem(t, row.item, text);
        } else {
            SetCaption(t, text);
        }
        // Only the first target that takes the text gets it; later objects with the same name keep
        // their text.
        return true;
    }
    return false;
}

namespace {
// Shared by every window's construction: a WithoutInitialTexts object sets it, and its destructor
// clears it.
bool initialTextsOff = false;
}  // namespace

WithoutInitialTexts::WithoutInitialTexts() { initialTextsOff = true; }
WithoutInitialTexts::~WithoutInitialTexts() { initialTextsOff = false; }

void SetInitialTexts(QWidget* window, int number) {
    const WindowTextTable* table = WindowTextTableOf(number);
    // A window without a text table keeps what its own code wrote.
    if (!window || !table || initialTextsOff) return;
    for (const TextRow& row : table->rows)
        SetRowText(window, row, QString::fromUtf8(row.initial ? row.initial : row.builtIn));
    // What lays itself out by its texts does so again: the rows, the main window's side bar.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* own = dynamic_cast<FitsOwnTexts*>(w)) own->FitTexts();
    if (auto* main = qobject_cast<TForm1*>(window)) main->LayoutMainWindow();
}

void ApplyTextTable(QWidget* window, const WindowTextTable& table, const LanguageFile& texts) {
    if (!window) return;
    for (const TextRow& row : table.rows) {
        const QString builtIn = QString::fromUtf8(row.builtIn);
        // Fixed rows keep the built-in text in every language; other rows look up their key, with
        // the built-in text passed along.
        SetRowText(window, row, row.kind == TextKind::Fixed ? builtIn : texts.Text(QString::fromUtf8(row.key), builtIn));
    }
    // Widths are fitted last, after the composed texts, because they measure what the controls now
    // show.
    ApplyComposedTexts(table.window, window, texts);
    if (window == Form1)
        Form1->FitPageTexts();
    else
        FitWindowToTexts(window);
}

void ApplyWindowTexts(const LanguageFile& texts) {
    // Each window's texts touch that window only: the order is the table's.
    for (const WindowRow& row : WindowTable())
        if (row.texts) ApplyTextTable(row.window.instance(), *row.texts, texts);
}

}  // namespace ui
