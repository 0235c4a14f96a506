#pragma once
// The program's windows, created once in the order of the window table
// (windows/WindowTable.h), the main window first, and destroyed together
// at exit.

// Creates the main window (whose creation loads the settings and opens the
// links) and then every other window.
void CreateForms();
// The main window's close (TForm1::closeEvent): every window goes from the
// screen at once, the main window, notices and boxes too, before anything
// of the close waits; then the close actions run one after another, the
// main window's own first (TForm1::FormClose, the close's keys), then each
// window's that was shown, in the table's order (platform::Form::FormClose,
// their frames), each a ProgramEnd::CloseAction.
void CloseForms();
// Destroys every window in reverse order and clears the instances.
void DestroyForms();
