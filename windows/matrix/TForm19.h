#pragma once
// The matrix output wired to one screen: chosen for the matrix settings
// window's selected cell, in the map of the type its grid shows.

#include "platform/windows/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TForm19 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;   // "不接矩阵", "矩阵输出1".."矩阵输出1000"; starts with nothing chosen
    QPushButton* BitBtn1 = nullptr;   // 确  定
    QPushButton* BitBtn2 = nullptr;   // 取  消

public slots:
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
};

extern TForm19* Form19;
