// Memory of the serial monitor at its size limit: the monitor window (hidden,
// as it fills while hidden) is fed lines of full 4096-byte packages in hex,
// the longest lines it gets, until six times its budget has passed through;
// then the same with the shortest lines (one byte). Prints the highest growth
// of the process's resident memory once the budget is reached, against the
// 20 MiB goal.
//
// Usage: SerialMonitor_bench

#include <malloc.h>

#include <QApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

#include "core/MonitorBudget.h"
#include "core/MonitorLine.h"
#include "platform/SerialLink.h"
#include "windows/serial/TForm24.h"

namespace {

constexpr double kGoalMiB = 20;

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * 4096 / (1024 * 1024);
}

bool Fill(const char* name, int packageBytes) {
    // The window's own widgets are not the monitor's text.
    auto* monitor = new TForm24;
    QApplication::processEvents();
    malloc_trim(0);
    const double before = ResidentMiB();
    QByteArray package(packageBytes, '\0');
    QRandomGenerator random(7);
    qsizetype passed = 0;
    int lines = 0;
    double peak = 0;
    while (passed < 6 * core::MonitorBudget::kBudget) {
        for (char& c : package) c = char(random.bounded(256));
        const QString line = core::MonitorLine(package, false);
        monitor->AddLine(line);
        passed += line.size() + core::MonitorBudget::kLineAllowance;
        if (++lines % 200 == 0) QApplication::processEvents();
        if (passed > core::MonitorBudget::kBudget) peak = std::max(peak, ResidentMiB() - before);
    }
    const bool pass = peak < kGoalMiB;
    std::printf("serial monitor at its limit, %s (%d lines added, %d kept, %lld of %lld budget): "
                "highest %.1f MiB (goal < %.0f MiB): %s\n",
                name, lines, monitor->Budget().Lines(), static_cast<long long>(monitor->Budget().Used()),
                static_cast<long long>(monitor->Budget().Budget()), peak, kGoalMiB, pass ? "PASS" : "FAIL");
    delete monitor;
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool pass = Fill("longest lines (4096-byte packages in hex)", platform::SerialLink::kMaxPackage);
    pass = Fill("shortest lines (1-byte packages)", 1) && pass;
    return pass ? 0 : 1;
}
