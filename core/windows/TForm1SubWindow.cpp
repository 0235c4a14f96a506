// Main window: the sub-window panel of the roaming page.

#include "core/windows/TForm1.h"

void TForm1::SetPipMatrixInput() {}

void TForm1::SetPipMatrix() {}
