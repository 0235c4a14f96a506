// The main window's 100 ms tick: the clock, the serial monitor with the
// remote recall scan, the timed events and the wall link's state, always in
// this order.
#include <QDateTime>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/MonitorLine.h"
#include "core/StatusClock.h"
#include "platform/Seams.h"
#include "platform/SerialLink.h"
#include "ui/LanguageFile.h"
#include "windows/main/TForm1.h"
#include "windows/serial/TForm24.h"

namespace {

// RxBuffer: the whole package, as long as the link makes them.
constexpr int kRxBufferSize = platform::SerialLink::kMaxPackage;

}  // namespace

void TForm1::Timer1Timer() {
    // 1. The clock, read once per tick.
    const QDateTime now = platform::clock().Now();
    SetStatusText(5, core::StatusClockText(now));

    // 2. The serial monitor and the remote recall command.
    if (core::App().SerialMonitorOn) SerialMonitorTick();

    // 3. The timed events, evaluated against the moment read in step 1.
    if (core::App().TimerSystemEnabled) TimerSystemTick(now);

    // 4. Status panel 2 follows the wall link: lost, closed, opened again.
    WallLinkStateTick();
}

void TForm1::WallLinkStateTick() {
    const bool open = core::YbCommDevice(1).Active();
    if (!wallLinkShown_.Stale(open)) return;
    const core::AppState& s = core::App();
    SetWallLinkStatus(open, WallLinkStateText(ui::LanguageFile(s.ExeDir, s.Setting.Language), open));
}

void TForm1::SerialMonitorTick() {
    char RxBuffer[kRxBufferSize];
    platform::SerialLink::PackageInfo info;
    const int n = core::YbCommDevice(1).ReadPackage(RxBuffer, kRxBufferSize, &info);
    if (n > 0) {
        const QByteArray package(RxBuffer, n);
        RemoteRecallScan(package, info);
        if (Form24) Form24->AddLine(core::MonitorLine(package, core::App().SerialMonitorText));
    }
    // After the line; the notice does not wait for the operator.
    core::NoticeReceiveDrops(1);
}
