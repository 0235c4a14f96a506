#include "windows/boards/TForm2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : ConfirmCommand("Form2", "关机", "你确定要关闭大屏幕", 0x10, 0, parent) {}
