// The main window's preset plans: recall, save and the plan list.
#include "core/windows/TForm1.h"

void TForm1::MatrixRecallyPlan() {}
