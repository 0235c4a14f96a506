// The main window's timed events: step 3 of the 100 ms tick.
#include "core/Links.h"
#include "core/windows/TForm1.h"
#include "platform/Seams.h"
#include "timer/TimerFiring.h"

void TForm1::TimerSystemTick() {
    timer::RunTimerSystem(core::App(), platform::clock().Now(), [this] { MatrixRecallyPlan(); }, core::SendOnLink);
}
