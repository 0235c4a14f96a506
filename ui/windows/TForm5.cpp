/*
 * Holds the global Form5 pointer, null at start, and a constructor that only hands its name, title
 * and parent to platform::Form.
 */
#include "ui/windows/TForm5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : platform::Form("Form5", "关于", parent) {}
