/*
 * Defines the Form8 global, null until assigned, and TForm8's constructor.
 */
#include "plans/windows/TForm8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : platform::Form("Form8", "预案模式重命名", parent) {}
