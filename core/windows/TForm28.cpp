/*
 * Defines the global Form28 pointer, null until assigned, and the window's constructor.
 */
#include "core/windows/TForm28.h"

TForm28* Form28 = nullptr;

TForm28::TForm28(QWidget* parent) : platform::Form("Form28", "设置地址", parent) {}
