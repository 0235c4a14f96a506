// The main window's wall power items.
#include "wall/WallPower.h"
#include "windows/boards/TForm2.h"
#include "windows/main/TForm1.h"

void TForm1::N30Click() { wall::PowerOnSelection(); }

void TForm1::N31Click() {
    if (!Form2) return;
    Form2->show();
    Form2->raise();
}
