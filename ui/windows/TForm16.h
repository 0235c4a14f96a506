#pragma once
// The user login, shown modally at the first activation when [SETTING]
// bLogin is set. The main window ends the program when it closes without a
// successful login.

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm16 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;      // user name, empty at first
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;      // password
    QPushButton* BitBtn1 = nullptr;  // confirm (default button)
    QPushButton* BitBtn2 = nullptr;  // cancel

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm16* Form16;
