#pragma once
// The logo window: replaces the main window's caption.

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm11 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // 字  幕
    QLineEdit* Edit1 = nullptr;      // the caption
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // cancel
    // Hidden and never shown: the logo picture's path and its chooser.
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

public slots:
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
    void suitempBitBtn3Click();
};

extern TForm11* Form11;
