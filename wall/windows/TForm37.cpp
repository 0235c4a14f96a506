/*
 * Defines the null Form37 pointer and a control-less window named Form37 with a Chinese caption.
 */
#include "wall/windows/TForm37.h"

TForm37* Form37 = nullptr;

TForm37::TForm37(QWidget* parent) : platform::Form("Form37", "色差修正", parent) {}
