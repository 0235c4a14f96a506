/*
 * Defines the global Form39 pointer, null until assigned, and the window's constructor.
 */
#include "core/windows/TForm39.h"

TForm39* Form39 = nullptr;

TForm39::TForm39(QWidget* parent) : platform::Form("Form39", "自动设置ID", parent) {}
