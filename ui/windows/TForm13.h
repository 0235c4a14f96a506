#pragma once
// The advanced-functions login: level 1 or the factory level 20 opens pages,
// menu items and buttons of the main window. The third failure of a run ends
// the program.

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm13 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    // Tries the factory account, then level 1.
    void CheckAdvancedLogin();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;      // user name
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;      // password; Enter confirms
    QPushButton* BitBtn1 = nullptr;  // confirm
    QPushButton* BitBtn2 = nullptr;  // cancel

public slots:
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
    void Edit2KeyPress();   // Enter
};

extern TForm13* Form13;
