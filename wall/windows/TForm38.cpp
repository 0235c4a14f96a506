/*
 * Defines the null Form38 pointer and a control-less window whose caption is the same string that
 * Form23 uses.
 */
#include "wall/windows/TForm38.h"

TForm38* Form38 = nullptr;

TForm38::TForm38(QWidget* parent) : platform::Form("Form38", "虚拟键盘", parent) {}
