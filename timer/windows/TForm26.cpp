/*
 * Defines the timer-system window's global pointer and a constructor that passes platform::Form
 * the window's object name and title.
 */
#include "timer/windows/TForm26.h"

TForm26* Form26 = nullptr;

TForm26::TForm26(QWidget* parent) : platform::Form("Form26", "定时系统", parent) {}
