#pragma once
// The program's windows, created once in the order of the window table
// (windows/WindowTable.h), the main window first, and destroyed together
// at exit.

// Creates the main window (whose creation loads the settings and opens the
// links) and then every other window.
void CreateForms();
// Destroys every window in reverse order and clears the instances.
void DestroyForms();
