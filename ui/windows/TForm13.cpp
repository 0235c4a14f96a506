/*
 * Holds the global Form13 pointer, null at start, and a constructor that only hands its name,
 * title and parent to platform::Form.
 */
#include "ui/windows/TForm13.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : platform::Form("Form13", "高级功能", parent) {}
