/*
 * Holds the global Form10 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : platform::Form("Form10", "矩阵设置", parent) {}
