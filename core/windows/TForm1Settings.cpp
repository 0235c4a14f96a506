// The main window's side of the settings windows and the parameter files.
#include "core/windows/TForm1.h"

void TForm1::SetBoardReadBackBox() {}
void TForm1::suiButton129Click() {}
void TForm1::suiButton130Click() {}
void TForm1::suiButton131Click() {}
