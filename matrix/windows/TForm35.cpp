/*
 * Holds the global Form35 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm35.h"

TForm35* Form35 = nullptr;

TForm35::TForm35(QWidget* parent) : platform::Form("Form35", "矩阵轮询设置", parent) {}
