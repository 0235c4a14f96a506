// The main window's timed events: step 3 of the 100 ms tick.
#include <QDateTime>

#include "core/Links.h"
#include "timer/TimerFiring.h"
#include "windows/main/TForm1.h"

void TForm1::TimerSystemTick(const QDateTime& now) {
    timer::RunTimerSystem(core::App(), now, [this] { MatrixRecallyPlan(); }, core::SendOnLink);
}

