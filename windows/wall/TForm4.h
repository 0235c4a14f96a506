#pragma once
// Wall size: rows and columns of the wall.

#include "platform/windows/Form.h"

class QComboBox;
class QPushButton;

class TForm4 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;   // rows - 1
    QComboBox* ComboBox2 = nullptr;   // columns - 1
    QPushButton* BitBtn1 = nullptr;

public slots:
    void suitempBitBtn1Click();
};

extern TForm4* Form4;
