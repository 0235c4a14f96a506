/*
 * Defines the global Form12 pointer, initially null, and TForm12's constructor.
 */
#include "ui/windows/TForm12.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent) : platform::Form("Form12", "设计者", parent) {}
