/*
 * Holds the global Form29 pointer, null at start, and a constructor that only hands its name,
 * title and parent to platform::Form.
 */
#include "ui/windows/TForm29.h"

TForm29* Form29 = nullptr;

TForm29::TForm29(QWidget* parent) : platform::Form("Form29", "工厂菜单入口", parent) {}
