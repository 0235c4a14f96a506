/*
 * Holds the global Form19 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm19.h"

TForm19* Form19 = nullptr;

TForm19::TForm19(QWidget* parent) : platform::Form("Form19", "矩阵输出选择", parent) {}
