/*
 * Defines the null Form6 pointer and a control-less window named Form6 with a Chinese caption.
 */
#include "wall/windows/TForm6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : platform::Form("Form6", "色差调整", parent) {}
