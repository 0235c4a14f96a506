/*
 * Defines the global Form17 pointer and a constructor that only sets the window's name and
 * caption.
 */
#include "windows/matrix/TForm17.h"

TForm17* Form17 = nullptr;

TForm17::TForm17(QWidget* parent) : platform::Form("Form17", "矩阵参数设置", parent) {}
