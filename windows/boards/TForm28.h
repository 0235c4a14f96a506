#pragma once
// Board addresses: a horizontal and a vertical address broadcast to every
// board; for boards with random ID codes (model 3) a panel that renews a code
// and gives a board its position. Closing ends the boards' ID mode.

#include "platform/windows/Form.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

class TForm28 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm28(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QComboBox* suiComboBox2 = nullptr;   // 水平地址, upper row
    QPushButton* suiButton1 = nullptr;   // its 设置: CF with this row's value
    QComboBox* suiComboBox1 = nullptr;   // 垂直地址, lower row
    QPushButton* suiButton2 = nullptr;   // its 设置: CE with this row's value

    QFrame* pl_dunra = nullptr;
    QLineEdit* MaskEdit1 = nullptr;      // the random code a board shows
    QPushButton* suiButton3 = nullptr;   // 生成随机码
    QComboBox* suiComboBox3 = nullptr;   // 水平地址: the row field P
    QComboBox* suiComboBox4 = nullptr;   // 垂直地址: the column field Q
    QPushButton* suiButton4 = nullptr;   // 设置

    // The last number typed in MaskEdit1.
    int RandomCode = 0;

public slots:
    void FormShow();
    void FormClose() override;
    void suiButton1Click();
    void suiButton2Click();
    void MaskEdit1Change();
    void suiButton3Click();
    void suiButton4Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TForm28* Form28;
