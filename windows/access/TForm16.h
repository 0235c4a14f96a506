#pragma once
// The user login, shown modally at the first activation when [SETTING]
// bLogin is set. The main window ends the program when it closes without a
// successful login.

#include "ui/LoginCheck.h"
#include "windows/access/LoginWindow.h"

class TForm16 : public LoginWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    ui::LoginCheck loginCheck_;
};

extern TForm16* Form16;
