/*
 * Defines the null Form21 pointer and a control-less window named Form21 with a Chinese caption.
 */
#include "wall/windows/TForm21.h"

TForm21* Form21 = nullptr;

TForm21::TForm21(QWidget* parent) : platform::Form("Form21", "任意拼接控制窗口", parent) {}
