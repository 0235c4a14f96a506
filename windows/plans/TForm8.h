#pragma once
// The plan rename window: gives the selected entry of the main window's plan
// list a new name. Not modal: OK renames whichever entry is selected when it
// is pressed.

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // 模式名称
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // 确定
    QPushButton* BitBtn2 = nullptr;  // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm8* Form8;
