// The main window's pages: model rows, sub-window rows and the read-back layout.
#include "core/windows/TForm1.h"

void TForm1::SetBoardPageRows() {}
void TForm1::SetBoardSubWindowRows() {}
void TForm1::ReadEnable(bool) {}
