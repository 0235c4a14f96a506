/*
 * Defines the global Form27 pointer, null until assigned, and the window's constructor.
 */
#include "core/windows/TForm27.h"

TForm27* Form27 = nullptr;

TForm27::TForm27(QWidget* parent) : platform::Form("Form27", "串口设置", parent) {}
