#pragma once
// The credits window: a rights notice, a telephone line and the web address.

#include "platform/windows/Form.h"

class QGroupBox;
class QLabel;

// Its fixed texts, the same in every language.
inline constexpr char kCreditsRightsNotice[] = "Copyright (C) the Tessaline developers. All rights reserved.";
inline constexpr char kCreditsTelephoneLine[] = "Tel: 000-0000-0000";
inline constexpr char kCreditsWebAddress[] = "https://tessaline.example/";

class TForm12 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    // Sets the caption, the frame's notice and the two lines.
    void SetFixedTexts();

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;   // telephone
    QLabel* Label2 = nullptr;   // web address
};

extern TForm12* Form12;
