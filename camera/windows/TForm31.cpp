/*
 * Defines the global form pointer, which stays null until set, and passes the form's name and
 * caption to the base class.
 */
#include "camera/windows/TForm31.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(QWidget* parent) : platform::Form("Form31", "云台控制", parent) {}
