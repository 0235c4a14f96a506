#include "ui/windows/TForm16.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : platform::Form("Form16", "用户登录", parent) {}
