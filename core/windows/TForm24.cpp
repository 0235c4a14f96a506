/*
 * Defines the global Form24 pointer, null until assigned, and the window's constructor.
 */
#include "core/windows/TForm24.h"

TForm24* Form24 = nullptr;

TForm24::TForm24(QWidget* parent) : platform::Form("Form24", "串口信息显示窗口", parent) {}
