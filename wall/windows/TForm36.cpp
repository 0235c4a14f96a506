/*
 * Defines the null Form36 pointer and a control-less window named Form36 with a Chinese caption.
 */
#include "wall/windows/TForm36.h"

TForm36* Form36 = nullptr;

TForm36::TForm36(QWidget* parent) : platform::Form("Form36", "字幕叠加", parent) {}
