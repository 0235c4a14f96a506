#pragma once
// Controller model 9: the matrix outputs wired to a screen's four AV inputs,
// or to its two DVI inputs (lists 1 and 4), for the matrix settings window's
// selected cell.

#include "platform/windows/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TForm34 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    // "不接矩阵", "矩阵输出1".."矩阵输出512", starting on "不接矩阵".
    QComboBox* suiComboBox1 = nullptr;
    QComboBox* suiComboBox2 = nullptr;
    QComboBox* suiComboBox3 = nullptr;
    QComboBox* suiComboBox4 = nullptr;
    QPushButton* suiButton1 = nullptr;   // 确定
    QPushButton* suiButton2 = nullptr;   // 取消

public slots:
    void FormActivate();
    void suiButton1Click();
    void suiButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* e) override;
};

extern TForm34* Form34;
