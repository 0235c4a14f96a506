/*
 * Defines the null Form2 pointer and a control-less window named Form2 with a Chinese caption.
 */
#include "wall/windows/TForm2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : platform::Form("Form2", "关机", parent) {}
