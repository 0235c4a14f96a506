#pragma once
// The credits window: a rights notice, a telephone line and the web address,
// fixed texts (ui/CreditsTexts.h) that its window's text table gives.

#include "platform/windows/Form.h"
#include "ui/CreditsTexts.h"

class QGroupBox;
class QLabel;

class TForm12 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;   // telephone
    QLabel* Label2 = nullptr;   // web address
};

extern TForm12* Form12;
