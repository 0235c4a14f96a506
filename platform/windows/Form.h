#pragma once
// Base of the program's windows: created once at start, shown and hidden,
// never destroyed before exit. Closing a window only hides it.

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
