// Start-up time: from process start to the power-on frame on the wall's
// line, with an empty settings file (only the wall's port and the power-on
// flag) and with a full 30 x 30 file (every per-screen key, 16 plans,
// colours, maps), run alternately in child processes. Prints both medians,
// the main window's time with the full file, then PASS or FAIL: the full
// file at most twice the empty one, and the window under 300 ms.
//
// Usage: Startup_bench

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/AppState.h"
#include "tests/support/PtyPair.h"
#include "windows/Forms.h"
#include "windows/main/TForm1.h"

namespace {

constexpr int kRuns = 15;

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The wall's port and the power-on flag, and further [SETTING] keys.
QString Header(const QString& wallDevice, const QString& settings = {}) {
    return "[SETTING]\r\nBegan=1\r\nAutoPowerOn=0\r\n" + settings + "[SerialPorts]\r\nCOM1=" + wallDevice + "\r\n";
}

void WriteFile(const QString& path, const QString& text) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
}

QString FullSettings(const QString& wallDevice) {
    QString text = Header(wallDevice, "Row=30\r\nCol=30\r\nbReadEn=1\r\n");
    text += "[System]\r\nBoardSel=9\r\n";
    text += "[Unit1]\r\n";
    for (int k = 0; k < 900; ++k) text += QString("Source%1=%2\r\n").arg(k).arg(k % 12);
    for (int p = 0; p < 16; ++p)
        for (int k = 0; k < 900; ++k) text += QString("SrcMode%1Source%2=%3\r\n").arg(p).arg(k).arg(k % 12);
    text += "[Matrix]\r\n";
    const char* types[] = {"AV", "VGA", "DVI", "YUV"};
    for (const char* t : types)
        for (int e = 0; e < 3600; ++e) text += QString("Matrix_%1_OutputStr%2=%3\r\n").arg(t).arg(e).arg(e + 1);
    for (int p = 0; p < 16; ++p)
        for (const char* t : types)
            for (int k = 0; k < 900; ++k) text += QString("Wall_Mode%1Matrix_%2_InputStr%3=%4\r\n").arg(p).arg(t).arg(k).arg(p + 1);
    text += "[WallColor]\r\n";
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 30; ++r) text += QString("H%1V%2=%3\r\n").arg(c).arg(r).arg(c * 1000 + r);
    text += "[Wall]\r\nWallCustomColors=1\r\n";
    for (int p = 0; p < 16; ++p) text += QString("Wall_Mode%1_En=1\r\n").arg(p);
    return text;
}

// The child: the program's start-up; it reports when the main window is
// shown and then waits to be ended.
[[noreturn]] void RunChild(int argc, char** argv, const char* folder, const char* report) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::App().ExeDir = QString::fromLocal8Bit(folder);
    CreateForms();
    Form1->show();
    QApplication::processEvents();
    const double shownAt = NowMs();
    if (FILE* out = fopen(report, "w")) {
        fprintf(out, "%.3f\n", shownAt);
        fclose(out);
    }
    for (;;) pause();
}

// Reads the wall's line until a whole frame (FB ... AE) came; the time it
// did, or a negative number after 10 s.
double WaitForFrame(int master) {
    QByteArray seen;
    const double deadline = NowMs() + 10000;
    while (NowMs() < deadline) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[256];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) continue;
        seen.append(buf, n);
        const qsizetype start = seen.indexOf('\xFB');
        if (start >= 0 && seen.indexOf('\xAE', start) > start) return NowMs();
    }
    return -1;
}

void Drain(int master) {
    pollfd p{master, POLLIN, 0};
    char buf[4096];
    while (::poll(&p, 1, 20) > 0 && ::read(master, buf, sizeof buf) > 0) {
    }
}

struct Run {
    double frame = -1;   // ms from process start to the power-on frame
    double shown = -1;   // ms from process start to the main window shown
};

Run StartOnce(char** argv, const QString& folder, int master) {
    const QString report = folder + "/shown.txt";
    QFile::remove(report);
    Drain(master);
    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", argv[0], "--child", folder.toLocal8Bit().constData(), report.toLocal8Bit().constData(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    const double frameAt = WaitForFrame(master);
    if (frameAt > 0) run.frame = frameAt - start;
    // The window is shown after the frame is handed over; wait for the report.
    for (int i = 0; i < 500 && !QFile::exists(report); ++i) usleep(10000);
    usleep(20000);
    QFile f(report);
    if (f.open(QIODevice::ReadOnly)) run.shown = f.readAll().trimmed().toDouble() - start;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") RunChild(argc, argv, argv[2], argv[3]);

    QTemporaryDir dir;
    testsupport::PtyPair wall;
    const QString empty = dir.filePath("empty"), full = dir.filePath("full");
    QDir().mkdir(empty);
    QDir().mkdir(full);
    WriteFile(empty + "/Setting.ini", Header(wall.SlavePath()));
    WriteFile(full + "/Setting.ini", FullSettings(wall.SlavePath()));
    std::printf("settings files: empty %lld bytes, full %lld bytes\n",
                static_cast<long long>(QFile(empty + "/Setting.ini").size()),
                static_cast<long long>(QFile(full + "/Setting.ini").size()));

    std::vector<double> emptyFrame, fullFrame, fullShown;
    for (int i = 0; i < kRuns; ++i) {
        const Run e = StartOnce(argv, empty, wall.MasterFd());
        const Run f = StartOnce(argv, full, wall.MasterFd());
        if (e.frame < 0 || f.frame < 0 || f.shown < 0) {
            std::printf("run %d: no power-on frame on the line\n", i);
            return 1;
        }
        std::printf("run %d: empty file %.1f ms, full file %.1f ms (window shown at %.1f ms)\n", i, e.frame, f.frame,
                    f.shown);
        emptyFrame.push_back(e.frame);
        fullFrame.push_back(f.frame);
        fullShown.push_back(f.shown);
    }
    const double e = Median(emptyFrame), f = Median(fullFrame), shown = Median(fullShown);
    const bool twice = f <= 2 * e;
    const bool window = shown < 300;
    std::printf("process start to the power-on frame, median of %d: empty file %.1f ms, full file %.1f ms (%.2f x)\n",
                kRuns, e, f, f / e);
    std::printf("%s  full file at most twice the empty file (%.1f ms <= %.1f ms)\n", twice ? "PASS" : "FAIL", f, 2 * e);
    std::printf("%s  main window shown with the full file under 300 ms (%.1f ms)\n", window ? "PASS" : "FAIL", shown);
    return twice && window ? 0 : 1;
}
