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
    LoginWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // 用户名：
    QLineEdit* Edit1 = nullptr;      // user name, empty at first
    QLabel* Label2 = nullptr;        // 密    码：
    QLineEdit* Edit2 = nullptr;      // password, masked
    QPushButton* BitBtn1 = nullptr;  // 确  认
    QPushButton* BitBtn2 = nullptr;  // 取 消
};
