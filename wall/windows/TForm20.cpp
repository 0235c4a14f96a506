/*
 * Defines the null Form20 pointer and a control-less window named Form20 with a Chinese caption.
 */
#include "wall/windows/TForm20.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(QWidget* parent) : platform::Form("Form20", "重显率", parent) {}
