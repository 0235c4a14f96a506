#pragma once
// The temperature window: the fans' switch-on and switch-off temperatures,
// written only when switch-on lies at least FanTempMinGap above switch-off.

#include "windows/adjust/AdjustmentWindow.h"

class QLabel;

class TForm33 : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);

    // Hidden; their captions are the warnings.
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    bool WriteAllowed() override;
};

extern TForm33* Form33;
