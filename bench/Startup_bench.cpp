// Start-up time: from process start to the main window shown, with a full
// 30 x 30 settings file (every per-screen key, 16 plans, colours, maps).
// Runs the program's start-up in a child process several times and prints
// the median, then PASS or FAIL against 300 ms.
//
// Usage: Startup_bench

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/AppState.h"
#include "core/windows/Forms.h"
#include "core/windows/TForm1.h"
#include "platform/IniSerialPortMap.h"
#include "tests/support/PtyPair.h"

namespace {

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

void WriteSettings(const QString& path, const QString& wallDevice) {
    QString text;
    text += "[SETTING]\r\nRow=30\r\nCol=30\r\nAutoPowerOn=0\r\nbReadEn=1\r\n";
    text += "[SerialPorts]\r\nCOM1=" + wallDevice + "\r\n";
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
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
}

// The child: the program's start-up until the main window is shown.
int RunChild(int argc, char** argv, const char* folder, double* shownAt) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::App().ExeDir = QString::fromLocal8Bit(folder);
    CreateForms();
    Form1->show();
    QApplication::processEvents();
    *shownAt = NowMs();
    DestroyForms();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") {
        double shownAt = 0;
        RunChild(argc, argv, argv[2], &shownAt);
        FILE* out = fopen(argv[3], "w");
        fprintf(out, "%.3f\n", shownAt);
        fclose(out);
        return 0;
    }

    QTemporaryDir dir;
    testsupport::PtyPair wall;
    const QString ini = dir.filePath("Setting.ini");
    WriteSettings(ini, wall.SlavePath());
    std::printf("settings file: %lld bytes\n", static_cast<long long>(QFile(ini).size()));

    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        const QString result = dir.filePath("shown.txt");
        const double start = NowMs();
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/proc/self/exe", argv[0], "--child", dir.path().toLocal8Bit().constData(),
                  result.toLocal8Bit().constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        QFile f(result);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("run %d: the child reported nothing\n", run);
            return 1;
        }
        const double shownAt = f.readAll().trimmed().toDouble();
        times.push_back(shownAt - start);
        std::printf("run %d: %.1f ms\n", run, times.back());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("process start to main window shown: median %.1f ms (target < 300 ms): %s\n", median,
                median < 300 ? "PASS" : "FAIL");
    return median < 300 ? 0 : 1;
}
