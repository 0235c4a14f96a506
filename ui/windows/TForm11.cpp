/*
 * Holds the global Form11 pointer, null until assigned, and its constructor.
 */
#include "ui/windows/TForm11.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : platform::Form("Form11", "标志设置", parent) {}
