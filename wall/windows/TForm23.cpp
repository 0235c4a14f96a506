/*
 * Defines the null Form23 pointer and a control-less window whose caption is the same string that
 * Form38 uses.
 */
#include "wall/windows/TForm23.h"

TForm23* Form23 = nullptr;

TForm23::TForm23(QWidget* parent) : platform::Form("Form23", "虚拟键盘", parent) {}
