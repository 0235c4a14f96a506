/*
 * Defines the main window's global pointer and its constructor: object name, title and starting
 * size.
 */
#include "core/windows/TForm1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Tessaline");
    resize(856, 611);
}
