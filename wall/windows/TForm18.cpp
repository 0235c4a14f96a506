/*
 * Defines the null Form18 pointer and a control-less window named Form18 with a Chinese caption.
 */
#include "wall/windows/TForm18.h"

TForm18* Form18 = nullptr;

TForm18::TForm18(QWidget* parent) : platform::Form("Form18", "ADC调整", parent) {}
