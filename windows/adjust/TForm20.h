#pragma once
// The display-area window: the function's switch and the area's start and
// size; "写" sends the bar's position div 4.

#include "windows/adjust/AdjustmentWindow.h"

class TForm20 : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};

extern TForm20* Form20;
