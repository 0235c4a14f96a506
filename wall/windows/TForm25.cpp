#include "wall/windows/TForm25.h"

TForm25* Form25 = nullptr;

TForm25::TForm25(QWidget* parent) : platform::Form("Form25", "漫游控制窗口", parent) {}
