#pragma once
// Base of the two login windows: a user-name row, a masked password row, and
// confirm and cancel buttons.

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class LoginWindow : public platform::Form {
    Q_OBJECT
public:
    explicit LoginWindow(const QString& name, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // user name
    QLineEdit* Edit1 = nullptr;      // user name, empty at first
    QLabel* Label2 = nullptr;        // password
    QLineEdit* Edit2 = nullptr;      // password, masked
    QPushButton* BitBtn1 = nullptr;  // confirm
    QPushButton* BitBtn2 = nullptr;  // cancel
};
