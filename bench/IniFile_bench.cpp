// Settings file speed and size on a large wall: a 30 x 30 wall's keys for 16
// plans (about 80,000 keys). Prints the load time, the document's memory
// against the file's size, the time of one operation that writes a plan's
// 4,500 keys, and the time of writing the same keys with one operation per
// key, then PASS or FAIL against the targets.
//
// Usage: IniFile_bench [folder]   (default: a temporary folder)

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <vector>

#include "bench/support/LargeSettingsFile.h"
#include "platform/IniFile.h"

namespace {

using platform::IniFile;
using Clock = std::chrono::steady_clock;
using benchsupport::InputKey;
using benchsupport::kScreens;
using benchsupport::kTypes;
using benchsupport::SourceKey;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Bytes the allocator has handed out and not yet taken back.
double HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One plan save: every screen's input for the four types and its source.
void SavePlan(IniFile& ini, int plan, int salt) {
    for (const char* t : kTypes)
        for (int k = 0; k < kScreens; ++k) ini.WriteInteger("Matrix", InputKey(plan, t, k), (k + salt) % 64 + 1);
    for (int k = 0; k < kScreens; ++k) ini.WriteInteger("Unit1", SourceKey(plan, k), (k + salt) % 8);
}

void Touch(const QString& path) {
    struct stat st;
    ::stat(QFile::encodeName(path).constData(), &st);
    timespec times[2] = {st.st_atim, st.st_mtim};
    times[1].tv_sec -= 10;   // another modification time: read again
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/inibench-XXXXXX" : QString());
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder for the benchmark\n");
        return 2;
    }
    const QString path = tmp.filePath("Setting.ini");
    // 256 pop-window records, every field of record i holding i.
    const int keys = benchsupport::WriteLargeSettingsFile(path, 256, [](int i, int) { return i; });
    std::printf("settings file: %s\n", qPrintable(path));
    std::printf("keys: %d, size: %lld bytes\n\n", keys, static_cast<long long>(QFile(path).size()));

    // Load: the first object of a run reads the file; later operations read
    // it again only when it changed on disk.
    const double fileSize = static_cast<double>(QFile(path).size());
    double documentBytes = 0;
    std::vector<double> loads;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) Touch(path);
        const double heapBefore = HeapInUse();
        auto start = Clock::now();
        {
            IniFile ini(path);
            if (ini.ReadInteger("SETTING", "Row", 0) != 30) std::printf("unexpected content\n");
        }
        loads.push_back(MsSince(start));
        // The document stays for the whole run: what the first load added is its size.
        if (i == 0) documentBytes = HeapInUse() - heapBefore;
    }
    std::printf("%-40s        %8.2f ms\n", qPrintable(QStringLiteral("first load of %1 keys:").arg(keys)), loads[0]);
    std::printf("%-40s median %8.2f ms (5 runs)\n", "re-read after a change on disk:",
                Median(std::vector<double>(loads.begin() + 1, loads.end())));
    const double memoryRatio = documentBytes / fileSize;
    std::printf("%-40s        %8.2f MiB (%.2f x the file's %.2f MiB)\n", "document in memory:",
                documentBytes / 1048576.0, memoryRatio, fileSize / 1048576.0);
    {
        auto start = Clock::now();
        { IniFile ini(path); }
        std::printf("%-40s        %8.3f ms\n", "operation on the unchanged file (cached):", MsSince(start));
    }

    // One operation saving a plan (4,500 existing keys rewritten), disk write included.
    const int opKeys = kScreens * 5;
    std::vector<double> ops, inMemory;
    for (int i = 0; i < 5; ++i) {
        auto start = Clock::now();
        {
            IniFile ini(path);
            SavePlan(ini, 7, 100 + i);
            inMemory.push_back(MsSince(start));
        }
        ops.push_back(MsSince(start));
    }
    const double op = Median(ops);
    std::printf("%-40s median %8.2f ms, max %.2f ms (5 runs; %.2f ms of it before the disk write)\n",
                qPrintable(QStringLiteral("one operation writing %1 keys:").arg(opKeys)), op, *std::max_element(ops.begin(), ops.end()), Median(inMemory));

    // The same for keys not in the file yet (a first save of a plan).
    {
        auto start = Clock::now();
        {
            IniFile ini(path);
            SavePlan(ini, 99, 1);
        }
        std::printf("%-40s        %8.2f ms\n", qPrintable(QStringLiteral("one operation adding %1 new keys:").arg(opKeys)), MsSince(start));
    }

    // One operation per key: a sample, scaled up to all keys.
    const int sample = 200;
    auto start = Clock::now();
    for (int k = 0; k < sample; ++k) {
        IniFile ini(path);
        ini.WriteInteger("Matrix", InputKey(7, "AV", k), (k + 500) % 64 + 1);
    }
    const double perKeySample = MsSince(start);
    const double perKey = perKeySample * opKeys / sample;
    std::printf("%-40s        %8.2f ms per key (%d operations in %.0f ms)\n",
                "one operation per key:", perKeySample / sample, sample, perKeySample);
    std::printf("%-40s        %8.0f ms (extrapolated from the %d-operation sample)\n",
                qPrintable(QStringLiteral("  scaled to %1 keys:").arg(opKeys)), perKey, sample);
    const double ratio = perKey / op;
    std::printf("%-40s        %8.0f x\n", "ratio per-key / one operation:", ratio);
    std::printf("%-40s        %8llu\n\n", "disk writes of the file this run:",
                static_cast<unsigned long long>(IniFile::CountersFor(path).writes));

    const bool fast = op < 100.0;
    const bool ahead = ratio >= 100.0;
    const bool small = memoryRatio <= 3.0;
    std::printf("%s  document in memory at most 3 x the file's size (%.2f x)\n", small ? "PASS" : "FAIL", memoryRatio);
    std::printf("%s  one operation writing %d keys under 100 ms (%.2f ms)\n", fast ? "PASS" : "FAIL", opKeys, op);
    std::printf("%s  at least 100 x faster than one operation per key (%.0f x)\n", ahead ? "PASS" : "FAIL", ratio);
    return fast && ahead && small ? 0 : 1;
}
