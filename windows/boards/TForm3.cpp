#include "windows/boards/TForm3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : ConfirmCommand("Form3", "系统初始化", "你确定要系统初始化?", 0xC4, 1, parent) {}
