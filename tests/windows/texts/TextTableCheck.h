/*
 * Checks the rows of one window's language table against the running program. For each row,
 * TextRowProblems and RowShownText find the window through ui::TextWindow and the row's controls
 * through ui::TextRowTargets. A row counts only when exactly one control is found and
 * ui::TakesText accepts it for that row. TextRowProblems turns each other case into one line of
 * text, and RowShownText reads the text shown now, in the way that fits the row's kind.
 */
#pragma once
// The rows of the language tables whose control the running program lacks,
// or finds more than once, or cannot give the row's text.

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTabWidget>

#include "ui/WindowTexts.h"
#include "windows/texts/WindowTextApplier.h"

namespace testsupport {

// "Form6 10203 suiButton2: no control" and the like, one line per row.
inline QStringList TextRowProblems(int window) {
    QStringList problems;
    const ui::WindowTextTable* table = ui::WindowTextTableOf(window);
    // A window number with no table gives an empty list, the same as a table with no problems.
    if (!table) return problems;
    QWidget* form = ui::TextWindow(window);
    for (const ui::TextRow& row : table->rows) {
        const QString where = QString("Form%1 %2 %3").arg(window).arg(row.key).arg(row.object);
        // Without a window, every row of the table is reported as "no window".
        if (!form) {
            problems << where + ": no window";
            continue;
        }
        const QList<QObject*> targets = ui::TextRowTargets(form, row);
        // The cases are checked in order: no control, several controls, then a control that cannot
        // take the text. A row gives at most one line.
        if (targets.isEmpty())
            problems << where + ": no control";
        else if (targets.size() > 1)
            problems << where + QString(": %1 controls").arg(targets.size());
        else if (!ui::TakesText(targets.first(), row))
            problems << where + QString(": %1 cannot take it").arg(targets.first()->metaObject()->className()) +
                            (row.kind == ui::TextKind::Item ? QString(" (item %1)").arg(row.item) : QString());
    }
    return problems;
}

// The text a row's control shows now; "<none>" without a control that takes it.
inline QString RowShownText(int window, const ui::TextRow& row) {
    QWidget* form = ui::TextWindow(window);
    const QList<QObject*> targets = ui::TextRowTargets(form, row);
    if (targets.size() != 1 || !ui::TakesText(targets.first(), row)) return "<none>";
    QObject* t = targets.first();
    // Title rows, and Fixed rows whose control is the window itself, show their text as the
    // window's title.
    if (row.kind == ui::TextKind::Title || (row.kind == ui::TextKind::Fixed && t == form))
        return static_cast<QWidget*>(t)->windowTitle();
    if (row.kind == ui::TextKind::Tab) {
        auto* page = static_cast<QWidget*>(t);
        // Qt keeps a tab widget's pages inside a stacked widget, so the nearest QTabWidget is
        // found by walking up the parents, and the page's index there gives the tab text.
        for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->tabText(tabs->indexOf(page));
        return "<none>";
    }
    if (row.kind == ui::TextKind::Item) {
        if (auto* list = qobject_cast<QComboBox*>(t)) return list->itemText(row.item);
        QAbstractButton* b = ui::RadioGroupItem(t, row.item);
        return b ? b->text() : "<none>";
    }
    // Other rows are read by the control's class: a label's or a button's text, a group box's
    // title, an action's text or a menu's title.
    if (auto* label = qobject_cast<QLabel*>(t)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(t)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(t)) return box->title();
    if (auto* action = qobject_cast<QAction*>(t)) return action->text();
    if (auto* menu = qobject_cast<QMenu*>(t)) return menu->title();
    return "<none>";
}

}  // namespace testsupport
