#pragma once
// The advanced-functions login: level 1 or the factory level 20 opens pages,
// menu items and buttons of the main window. The third failure of a run ends
// the program.

#include "ui/LoginCheck.h"
#include "windows/access/LoginWindow.h"

class TForm13 : public LoginWindow {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    // Tries the factory account, then level 1.
    void CheckAdvancedLogin();

public slots:
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
    void Edit2KeyPress();   // Enter

private:
    ui::LoginCheck loginCheck_;
};

extern TForm13* Form13;
