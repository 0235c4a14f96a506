// The main window's 100 ms tick.
#include <QDateTime>

#include "core/windows/TForm1.h"

void TForm1::Timer1Timer() {
    // 1. The clock.
    SetStatusText(5, QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
}
