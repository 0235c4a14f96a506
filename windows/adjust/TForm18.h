#pragma once
// The ADC window: gain and offset of the converter's three channels.

#include "windows/adjust/AdjustmentWindow.h"

class TForm18 : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
};

extern TForm18* Form18;
