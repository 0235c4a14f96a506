// CPU used by an open, idle serial link on a pseudo-terminal over 10 s.
// Target: well under 0.5 % of one core.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"
#include "tests/support/PtyPair.h"

namespace {

// Sums user and system CPU time of the whole process, all threads included, converting each
// microseconds part to seconds.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
    testsupport::PtyPair pty;
    if (!pty.Ok()) return 2;
    platform::MemorySerialPortMap ports;
    ports.SetDevicePath(1, pty.SlavePath());
    platform::SerialLink link;
    link.SetPortMap(&ports);
    link.SetPortNo(1);
    QString error;
    if (!link.SetActive(true, &error)) {
        std::printf("cannot open: %s\n", error.toUtf8().constData());
        return 2;
    }
    // One exchange first, so the threads have run once.
    link.WritePackage(QByteArray("ping"));
    pty.ReadCount(4, 1000);
    pty.Write("pong");
    // Gives the "pong" reply time to reach the link before ReadPackage takes it, so nothing is
    // left pending during the measurement.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    char buf[16];
    link.ReadPackage(buf, sizeof buf);

    const double seconds = 10.0;
    double cpu0 = CpuSeconds();
    auto t0 = std::chrono::steady_clock::now();
    // The main thread only sleeps here, so any CPU counted over this span comes from the other
    // threads of the process, such as the open link's.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Divides by the measured wall time rather than the requested 10 s; e.g. 0.02 s of CPU over
    // 10.0 s gives 0.2 %, a pass.
    double percent = (CpuSeconds() - cpu0) / wall * 100.0;
    bool pass = percent < 0.5;
    std::printf("SerialLink idle on a pty: %.4f %% of one core over %.1f s (limit 0.5 %%): %s\n", percent, wall,
                pass ? "PASS" : "FAIL");
    link.SetActive(false);
    return pass ? 0 : 1;
}
