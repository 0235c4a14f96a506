/*
 * Holds the global Form14 pointer and builds the form's name and title.
 */
#include "matrix/windows/TForm14.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : platform::Form("Form14", "输入控制", parent) {}
