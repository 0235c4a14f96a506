#pragma once
// Base of the program's windows: created once at start, shown and hidden,
// never destroyed before exit. Closing a window only hides it.
//
// A window's close action goes in an override of FormClose(): every way of
// closing runs it (the close button, Escape, accept and reject all end in
// done()), once the window has gone from the screen, and so does the
// program's end. The main window's close (TForm1::closeEvent, also the one
// a stop signal makes) hides every window at once and then runs the close
// actions one after another: the main window's own (TForm1::FormClose, the
// close's keys), then each shown window's (windows/Forms.h, CloseForms).
// Their sends are the close's own frames (a ProgramEnd::CloseAction): one
// that finds its link's queue full waits for room as any send does while
// the program runs; once the end began, until the end's waits end, a line
// held shut notwithstanding; one not taken then is told at the end
// (platform/ProgramEnd). There a settings save only tries the lock, and
// after a stop signal no box is shown.

#include <QDialog>

namespace platform {

class Form : public QDialog {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, QWidget* parent = nullptr);
    // A window whose caption its text table gives.
    explicit Form(const QString& name, QWidget* parent = nullptr);

public slots:
    // The window's close action; none by default.
    virtual void FormClose() {}

protected:
    // The window colour of the gradient caption.
    void UseGradientCaptionColour();
    // Closes (the window goes), then runs the close action.
    void done(int result) final;
};

}  // namespace platform
