/*
 * Holds the global Form22 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm22.h"

TForm22* Form22 = nullptr;

TForm22::TForm22(QWidget* parent) : platform::Form("Form22", "设置矩阵输入名", parent) {}
