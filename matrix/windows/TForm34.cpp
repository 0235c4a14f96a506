/*
 * Holds the global Form34 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm34.h"

TForm34* Form34 = nullptr;

TForm34::TForm34(QWidget* parent) : platform::Form("Form34", "矩阵输出选择", parent) {}
