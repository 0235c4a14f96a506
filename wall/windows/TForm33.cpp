/*
 * Defines the null Form33 pointer and a control-less window named Form33 with a Chinese caption.
 */
#include "wall/windows/TForm33.h"

TForm33* Form33 = nullptr;

TForm33::TForm33(QWidget* parent) : platform::Form("Form33", "温度控制", parent) {}
