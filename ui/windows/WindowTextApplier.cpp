/*
 * Applies a language's texts to the program's windows. ApplyWindowTexts walks every text table,
 * and TextWindow maps the table's window number to its form. ApplyTextTable then sets each row's
 * text: Fixed rows always take their built-in text, and other rows are looked up by key.
 * SetRowText finds the row's targets by object name, or the window itself for a title, and writes
 * only the first target that TakesText accepts. It sets a window title, tab text, list or radio
 * item, or caption. After the rows, composed texts are applied and the window is fitted to its new
 * texts.
 */
#include "ui/windows/WindowTextApplier.h"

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
#include "ui/windows/ComposedTextHooks.h"

#include "camera/windows/TForm31.h"
#include "core/windows/TForm1.h"
#include "core/windows/TForm24.h"
#include "core/windows/TForm27.h"
#include "core/windows/TForm28.h"
#include "core/windows/TForm39.h"
#include "core/windows/TForm9.h"
#include "core/windows/TextRoom.h"
#include "matrix/windows/TForm10.h"
#include "matrix/windows/TForm14.h"
#include "matrix/windows/TForm17.h"
#include "matrix/windows/TForm19.h"
#include "matrix/windows/TForm22.h"
#include "matrix/windows/TForm34.h"
#include "matrix/windows/TForm35.h"
#include "plans/windows/TForm8.h"
#include "timer/windows/TForm26.h"
#include "ui/windows/TForm11.h"
#include "ui/windows/TForm12.h"
#include "ui/windows/TForm13.h"
#include "ui/windows/TForm16.h"
#include "ui/windows/TForm29.h"
#include "ui/windows/TForm5.h"
#include "wall/windows/TForm18.h"
#include "wall/windows/TForm2.h"
#include "wall/windows/TForm20.h"
#include "wall/windows/TForm21.h"
#include "wall/windows/TForm23.h"
#include "wall/windows/TForm25.h"
#include "wall/windows/TForm3.h"
#include "wall/windows/TForm30.h"
#include "wall/windows/TForm33.h"
#include "wall/windows/TForm36.h"
#include "wall/windows/TForm37.h"
#include "wall/windows/TForm38.h"
#include "wall/windows/TForm4.h"
#include "wall/windows/TForm6.h"
#include "wall/windows/TForm7.h"

namespace ui {

namespace {

bool IsTitle(const TextRow& row) {
    // A Fixed row for suiForm1 also counts as a title, so it sets the window's own title rather
    // than the text of a child with that name.
    return row.kind == TextKind::Title || (row.kind == TextKind::Fixed && qstrcmp(row.object, "suiForm1") == 0);
}

QTabWidget* TabWidgetOf(const QWidget* page) {
    // Stops at the first QTabWidget ancestor. The widget counts only when it is one of that tab
    // widget's pages, so a widget nested deeper inside a page gives null rather than the enclosing
    // tab widget.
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

void SetItem(QObject* t, int item, const QString& text) {
    if (auto* list = qobject_cast<QComboBox*>(t)) {
        // The current index is restored and signals are blocked, so renaming an item leaves the
        // selection as it was and sends nothing to the list's handlers.
        const int index = list->currentIndex();
        const QSignalBlocker block(list);
        list->setItemText(item, text);
        list->setCurrentIndex(index);
    } else if (QAbstractButton* b = RadioGroupItem(t, item)) {
        b->setText(text);
    }
}

}  // namespace

QAbstractButton* RadioGroupItem(const QObject* target, int item) {
    const auto* box = qobject_cast<const QGroupBox*>(target);
    if (!box) return nullptr;
    // Searches button children at any depth and returns the button with id item from the first
    // group that has one; buttons in no group are passed over.
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (QButtonGroup* group = b->group())
            if (QAbstractButton* found = group->button(item)) return found;
    return nullptr;
}

QWidget* TextWindow(int window) {
    // Numbers 15 and 32 have no case and give null, like any unknown number or a form not yet
    // created; ApplyTextTable then skips that table.
    switch (window) {
        case 1: return Form1;
        case 2: return Form2;
        case 3: return Form3;
        case 4: return Form4;
        case 5: return Form5;
        case 6: return Form6;
        case 7: return Form7;
        case 8: return Form8;
        case 9: return Form9;
        case 10: return Form10;
        case 11: return Form11;
        case 12: return Form12;
        case 13: return Form13;
        case 14: return Form14;
        case 16: return Form16;
        case 17: return Form17;
        case 18: return Form18;
        case 19: return Form19;
        case 20: return Form20;
        case 21: return Form21;
        case 22: return Form22;
        case 23: return Form23;
        case 24: return Form24;
        case 25: return Form25;
        case 26: return Form26;
        case 27: return Form27;
        case 28: return Form28;
        case 29: return Form29;
        case 30: return Form30;
        case 31: return Form31;
        case 33: return Form33;
        case 34: return Form34;
        case 35: return Form35;
        case 36: return Form36;
        case 37: return Form37;
        case 38: return Form38;
        case 39: return Form39;
        default: return nullptr;
    }
}

QList<QObject*> TextRowTargets(QWidget* window, const TextRow& row) {
    if (!window) return {};
    if (IsTitle(row)) return {window};
    // Every child at any depth whose object name equals the row's object; the list is empty when
    // none match.
    return window->findChildren<QObject*>(QString::fromUtf8(row.object));
}

bool TakesText(const QObject* target, const TextRow& row) {
    if (!target) return false;
    if (IsTitle(row)) return target->isWidgetType();
    switch (row.kind) {
        case TextKind::Caption:
        case TextKind::Fixed: return TakesCaption(target);
        // A Tab row names the page widget itself, which takes text only when it is directly a page
        // of a tab widget.
        case TextKind::Tab: return target->isWidgetType() && TabWidgetOf(static_cast<const QWidget*>(target));
        case TextKind::Item:
            if (const auto* list = qobject_cast<const QComboBox*>(target))
                return row.item >= 0 && row.item < list->count();
            return RadioGroupItem(target, row.item) != nullptr;
        // Title rows were already handled by IsTitle above, so this case only ends the switch and
        // falls through to false.
        case TextKind::Title: break;
    }
    return false;
}

bool SetRowText(QWidget* window, const TextRow& row, const QString& text) {
    // Only the first accepting target is changed, and later objects with the same name keep their
    // text; false when none accepts.
    for (QObject* t : TextRowTargets(window, row)) {
        if (!TakesText(t, row)) continue;
        if (IsTitle(row)) {
            static_cast<QWidget*>(t)->setWindowTitle(text);
        } else if (row.kind == TextKind::Tab) {
            auto* page = static_cast<QWidget*>(t);
            QTabWidget* tabs = TabWidgetOf(page);
            // TakesText has already shown that the page belongs to a tab widget, so tabs is not
            // null here.
            tabs->setTabText(tabs->indexOf(page), text);
        } else if (row.kind == TextKind::Item) {
            SetItem(t, row.item, text);
        } else {
            SetCaption(t, text);
        }
        return true;
    }
    return false;
}

void ApplyTextTable(QWidget* window, const WindowTextTable& table, const LanguageFile& texts) {
    if (!window) return;
    for (const TextRow& row : table.rows) {
        const QString builtIn = QString::fromUtf8(row.builtIn);
        // Fixed rows ignore the language file. Other rows look up their key in texts, with the
        // built-in text passed along to the lookup.
        SetRowText(window, row, row.kind == TextKind::Fixed ? builtIn : texts.Text(QString::fromUtf8(row.key), builtIn));
    }
    ApplyComposedTexts(table.window, window, texts);
    // The main window fits its pages itself; every other window is fitted by FitWindowToTexts.
    if (window == Form1)
        Form1->FitPageTexts();
    else
        FitWindowToTexts(window);
}

void ApplyWindowTexts(const LanguageFile& texts) {
    // A table whose window number maps to no form gets null and is skipped by ApplyTextTable's
    // first check.
    for (const WindowTextTable& table : WindowTextTables()) ApplyTextTable(TextWindow(table.window), table, texts);
}

}  // namespace ui
