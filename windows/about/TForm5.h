#pragma once
// The about window: the product name, an icon and the version.

#include "platform/windows/Form.h"

class QGroupBox;
class QLabel;

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label5 = nullptr;   // product name, large type
    QLabel* Image1 = nullptr;   // icon
    QLabel* Label1 = nullptr;   // 版本：
    QLabel* Label2 = nullptr;   // version text
    QLabel* Label3 = nullptr;   // hidden, empty
    QLabel* Label4 = nullptr;   // hidden, empty

public slots:
    void Label5Click();
    void GroupBox1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TForm5* Form5;
