#include "windows/boards/TForm7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : ConfirmCommand("Form7", "系统保存", "系统参数保存", 0xC3, 1, parent) {}
