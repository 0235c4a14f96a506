#pragma once
// The numeric-field filters that the main window's rows and the adjustment
// windows share.

class QKeyEvent;
class QLineEdit;
class QScrollBar;

// The change filter binding an edit to its scroll bar: non-digits vanish, an
// empty field leaves the bar alone, a value above the bar's maximum becomes
// the maximum with a beep, one below its minimum the minimum.
void EditChange(QLineEdit* edit, QScrollBar* bar);

// The key filter of the adjustment windows' numeric edits: digits and
// backspace pass; any other typed character is dropped with a beep. Keys that
// type nothing (arrows, Delete, Tab) pass. Returns true when the key is dropped.
bool EditKeyPress(QKeyEvent* event);

// Runs EditKeyPress on every key typed into the edit.
void InstallEditKeyPress(QLineEdit* edit);

// A bar and its edit: the bar's change shows its position in the edit, the
// edit's change runs EditChange. The edit starts with the bar's position.
void BindBarAndEdit(QScrollBar* bar, QLineEdit* edit);
