// Roaming window: its popup item "输入控制" opens the input-control window
// for the chosen roaming window.

#include "wall/windows/TForm25.h"

void TForm25::N1Click() {}
