#pragma once
// Base of the program's windows: created once at start, shown and hidden,
// never destroyed before exit. Closing a window only hides it.
//
// A window's close action goes in an override of done(int): every way of
// closing reaches it (the close button, Escape, accept and reject), and so
// does the program's end. The main window's close (TForm1::closeEvent, also
// the one a stop signal makes) quits the application, quitting closes every
// shown window, and each one's done() runs. There a send is taken, but does
// not wait for room on a full link; a settings save only tries the lock; and
// after a stop signal no box is shown (platform/ProgramEnd).

#include <QDialog>

namespace platform {

class Form : public QDialog {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, QWidget* parent = nullptr);
    // A window whose caption its text table gives.
    explicit Form(const QString& name, QWidget* parent = nullptr);

protected:
    // The window colour of the gradient caption.
    void UseGradientCaptionColour();
};

}  // namespace platform
