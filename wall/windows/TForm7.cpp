/*
 * Defines the null Form7 pointer and a control-less window named Form7 with a Chinese caption.
 */
#include "wall/windows/TForm7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : platform::Form("Form7", "系统保存", parent) {}
