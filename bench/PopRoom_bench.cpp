// Making room in a full pop-window record table (1024 records) with the
// settings file at its largest (a 30 x 30 wall, 16 plans): one drop, in
// memory and in [WallPop], disk write included. Three tables: every record
// closed on one screen (the records no lookup reaches go: one kept, the
// most keys deleted), every other record open (half kept, the most keys
// rewritten), and the table an 8 x 8 wall leaves once every different
// window was opened and closed in turn, each record as its opening wrote
// it (the opening's room: nothing no lookup reaches, then every closed
// record goes, as no frame needs it).
// Prints the median of each and PASS or FAIL against the target: under
// 100 ms, one disk write.
//
// Usage: PopRoom_bench [folder]   (default: a temporary folder)

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/support/LargeSettingsFile.h"
#include "core/AppState.h"
#include "core/StartupSettings.h"
#include "platform/IniFile.h"
#include "tests/support/wall/WornTable.h"
#include "wall/PopRoom.h"

namespace {

using platform::IniFile;
using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 100;
constexpr int kRuns = 5;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Table {
    const char* name;
    benchsupport::PopValue value;
    int kept;
    // The opening's room (a one-screen window), or the first drop alone.
    bool openingsRoom;
};

// Record i's fields: closed on screen 0x11, or every odd one an open 2 x 2
// window over 0x11..0x22.
int ClosedOnOneScreen(int, int f) {
    const int fields[9] = {0, 0x11, 0x11, 30, 40, 50, 60, 0x11, 0x11};
    return fields[f];
}
int EveryOtherOpen(int i, int f) {
    const int fields[9] = {1, 0x11, 0x22, 5, 6, 70, 80, 0x11, 0x22};
    return i % 2 == 0 ? ClosedOnOneScreen(i, f) : fields[f];
}

// Record i's fields in a table the program made.
benchsupport::PopValue FieldsOf(const core::AppState& s) {
    return [&s](int i, int f) {
        const core::PopWindowEntry& p = s.PopWindows[size_t(i)];
        const int fields[9] = {p.Enable,     p.PopStart,    p.PopEnd,   p.IntPIPHPos, p.IntPIPVPos,
                               p.IntPIPHSize, p.IntPIPVSize, p.PopCoorS, p.PopCoorE};
        return fields[f];
    };
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/poproombench-XXXXXX" : QString());
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder for the benchmark\n");
        return 2;
    }
    // The worn wall's table, made by the program's own openings.
    const auto worn = std::make_unique<core::AppState>();
    if (!poptest::WornTable(*worn, 8, 8) || worn->ListLeng != core::kPopWindowCount) {
        std::fprintf(stderr, "the worn table was not made whole\n");
        return 2;
    }
    const Table tables[] = {{"all closed on one screen", ClosedOnOneScreen, 1, false},
                            {"every other record open", EveryOtherOpen, 513, false},
                            {"every different window of an 8 x 8 wall, closed", FieldsOf(*worn), 0, true}};
    bool pass = true;
    for (const Table& t : tables) {
        std::vector<double> times, inMemory;
        quint64 writes = 0;
        bool right = true;
        for (int run = 0; run < kRuns; ++run) {
            const QString path = tmp.filePath(QStringLiteral("Setting%1.ini").arg(run));
            const int keys = benchsupport::WriteLargeSettingsFile(path, core::kPopWindowCount, t.value);
            if (run == 0)
                std::printf("%s: %d keys, %lld bytes\n", t.name, keys, static_cast<long long>(QFile(path).size()));
            core::AppState s;
            {
                // Loaded as at start, outside the time.
                const IniFile ini(path);
                s.ListLeng = ini.ReadInteger("WallPopList", "ListLeng", 0);
                core::LoadPopWindows(ini, s);
            }
            const quint64 before = IniFile::CountersFor(path).writes;
            const auto start = Clock::now();
            {
                IniFile ini(path);
                if (t.openingsRoom)
                    right = wall::MakeRoomFor(s, ini, 0x11, 0x11) && right;
                else
                    wall::DropUnreachedRecords(s, ini);
                inMemory.push_back(MsSince(start));
            }
            times.push_back(MsSince(start));
            writes = IniFile::CountersFor(path).writes - before;
            right = right && s.ListLeng == t.kept;
        }
        std::sort(times.begin(), times.end());
        std::sort(inMemory.begin(), inMemory.end());
        const double median = times[kRuns / 2];
        const bool ok = right && writes == 1 && median < kTargetMs;
        pass = pass && ok;
        std::printf("  one drop, 1024 records to %d: median %.2f ms, max %.2f ms (%d runs; %.2f ms before the disk "
                    "write), disk writes %llu\n",
                    t.kept, median, times.back(), kRuns, inMemory[kRuns / 2], static_cast<unsigned long long>(writes));
        std::printf("%s  %s: under %.0f ms with one disk write%s\n\n", ok ? "PASS" : "FAIL", t.name, kTargetMs,
                    right ? "" : " (records kept: wrong count)");
    }
    return pass ? 0 : 1;
}
