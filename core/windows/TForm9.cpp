/*
 * Defines the global Form9 pointer, null until assigned, and the window's constructor.
 */
#include "core/windows/TForm9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : platform::Form("Form9", "系统设置", parent) {}
