/*
 * Defines the null Form3 pointer and a control-less window named Form3 with a Chinese caption.
 */
#include "wall/windows/TForm3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : platform::Form("Form3", "系统初始化", parent) {}
