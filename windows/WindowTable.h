#pragma once
// The program's windows, one row each, in creation order: the one list that
// creates them, destroys them (in reverse order) and finds a window by its
// number.

#include <span>

class QMetaObject;
class QWidget;

namespace ui {
struct WindowTextTable;
}

// A window's class (TFormN) and its instance (FormN).
struct WindowSlot {
    const QMetaObject* type;     // the class
    void (*create)();            // sets the instance to a new window
    void (*destroy)();           // deletes the instance and clears it
    QWidget* (*instance)();      // nullptr when there is none
};

struct WindowRow {
    int number;                          // N of TFormN and FormN
    const char* subject;                 // its folder under windows/: "main", "wall", "matrix", ...
    const char* what;                    // what the window is: its English title, or what it does
    WindowSlot window;
    const ui::WindowTextTable* texts;    // nullptr for a window that takes no texts
};

// Every window, in creation order, the main window first.
std::span<const WindowRow> WindowTable();
// The row of window n, nullptr when there is none.
const WindowRow* WindowRowOf(int number);
