#pragma once
// Puts the texts of a language into the windows: each table row's control is
// found by its object name inside its window (menus and actions too) and its
// text set by the row's kind. A row whose control is missing is skipped.

#include <QList>
#include <QString>

class QAbstractButton;
class QObject;
class QWidget;

namespace ui {

class LanguageFile;
struct TextRow;
struct WindowTextTable;

// The instance of window n (Form1 ... Form39), nullptr when there is none.
QWidget* TextWindow(int window);
// Item `item` of a radio group: the button of that id in the button group of
// the group box's radio buttons; nullptr when there is none.
QAbstractButton* RadioGroupItem(const QObject* box, int item);
// Every object a row names in its window: the window itself for a title,
// else every descendant of that object name.
QList<QObject*> TextRowTargets(QWidget* window, const TextRow& row);
// The object can take the row's text: its class fits the kind and a list
// holds the row's position.
bool TakesText(const QObject* target, const TextRow& row);
// The row's text into the first target that takes it; false when none does.
bool SetRowText(QWidget* window, const TextRow& row, const QString& text);
// Every row's text as the control shows it from its window's creation on: the
// row's initial text, else its built-in text as written; no language file is
// read. Each window that takes texts calls it at the end of its construction
// with its number.
void SetInitialTexts(QWidget* window, int number);
// While one lives, windows take no texts from their tables as they are built:
// they show what their own code writes (for checks of that code).
class WithoutInitialTexts {
public:
    WithoutInitialTexts();
    ~WithoutInitialTexts();
    WithoutInitialTexts(const WithoutInitialTexts&) = delete;
    WithoutInitialTexts& operator=(const WithoutInitialTexts&) = delete;
};
// One window's table, then the lists and texts that window composes.
void ApplyTextTable(QWidget* window, const WindowTextTable& table, const LanguageFile& texts);
// Every window that takes texts, in the order of the window table.
void ApplyWindowTexts(const LanguageFile& texts);

}  // namespace ui
