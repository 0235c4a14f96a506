// How soon the main window leaves the screen as the program ends: after a
// plain close of the main window and after SIGTERM, each counted from the
// end's beginning as the program counts it (ProgramEnd::SinceEndBegan). The
// whole program runs in a child process (this program again), COM1 on a
// pseudo-terminal and the other ports on no device, so that no start-up box
// appears. The runs go idle, then beside CPU hogs of the benchmark's own
// (three busy processes per core). Prints the median and the max of each of
// the four, and PASS or FAIL on the idle figures: the main window hidden
// within 500 ms of the end's beginning in every idle run.
//
// Usage: CloseHides_bench [runs]   (default 15 of each kind, idle and busy)

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/AppState.h"
#include "platform/ProgramEnd.h"
#include "platform/SerialPortMap.h"
#include "platform/windows/GuardedApplication.h"
#include "tests/support/ChildRun.h"
#include "tests/support/PtyPair.h"
#include "windows/Program.h"
#include "windows/main/TForm1.h"

namespace {

constexpr int kDefaultRuns = 15;
constexpr double kGoalMs = 500;
constexpr int kHogsPerCore = 3;

// What makes this program the child, and how it ends: "close" or "term".
constexpr char kHowVariable[] = "TESSALINE_CLOSEHIDES_HOW";
constexpr char kFolderVariable[] = "TESSALINE_CLOSEHIDES_FOLDER";
constexpr char kDeviceVariable[] = "TESSALINE_CLOSEHIDES_DEVICE";
constexpr char kHiddenLine[] = "hidden, microseconds after the end began: ";

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The child: the program on the folder, COM1 on the device. Once its loop
// runs it says "ready", then closes its main window ("close") or waits for
// the parent's SIGTERM ("term"). It says when the main window left the
// screen, and ends with the program's exit status.
int RunChild(int argc, char** argv, const QString& how) {
    platform::GuardedApplication app(argc, argv);
    const QString device = qEnvironmentVariable(kDeviceVariable);
    platform::InstallDefaultDevices([device](int portNo) {
        return portNo == 1 ? device : QStringLiteral("/nonexistent/COM%1").arg(portNo);
    });
    core::App() = core::AppState();
    core::App().ExeDir = qEnvironmentVariable(kFolderVariable);
    return RunProgram([&how] {
        QObject::connect(Form1->windowHandle(), &QWindow::visibleChanged, [](bool visible) {
            const auto since = platform::ProgramEnd::SinceEndBegan();
            if (!visible)
                Say(kHiddenLine +
                    QString::number(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
        });
        Say("ready");
        if (how == QLatin1String("close")) Form1->close();
    });
}

// One run of the child ended as `how` says: ms from the end's beginning to
// the main window's hiding; negative, with what it said, when the run went
// wrong.
double RunOnce(const QString& how, std::string* wrong) {
    QTemporaryDir folder;
    testsupport::PtyPair wall;
    if (!folder.isValid() || !wall.Ok()) {
        *wrong = "no folder or no pseudo-terminal";
        return -1;
    }
    testsupport::ChildRun child(QCoreApplication::applicationFilePath(), {},
                                {{kHowVariable, how},
                                 {kFolderVariable, folder.path()},
                                 {kDeviceVariable, wall.SlavePath()},
                                 {"QT_QPA_PLATFORM", "offscreen"}});
    const bool ready = child.Says("ready");
    if (ready && how == QLatin1String("term")) child.Signal(SIGTERM);
    const bool finished = child.Finish();
    const QStringList hidden = child.Said(kHiddenLine);
    if (!ready || !finished || !child.EndedNormally() || child.Status() != 0 || hidden.size() != 1) {
        *wrong = child.Both();
        return -1;
    }
    return hidden[0].mid(int(std::strlen(kHiddenLine))).toLongLong() / 1000.0;
}

// Three busy processes per core for their lifetime; each dies with this
// process too.
class CpuHogs {
public:
    CpuHogs() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < kHogsPerCore * cores; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~CpuHogs() {
        for (const pid_t pid : pids_) ::kill(pid, SIGKILL);
        for (const pid_t pid : pids_) ::waitpid(pid, nullptr, 0);
    }
    CpuHogs(const CpuHogs&) = delete;
    CpuHogs& operator=(const CpuHogs&) = delete;
    size_t Count() const { return pids_.size(); }

private:
    std::vector<pid_t> pids_;
};

struct Figures {
    std::vector<double> close, term;
};

// runs plain closes and runs SIGTERMs, one after the other in turn.
bool Measure(int runs, Figures& figures) {
    for (int i = 0; i < runs; ++i)
        for (const char* how : {"close", "term"}) {
            std::string wrong;
            const double ms = RunOnce(QString::fromLatin1(how), &wrong);
            if (ms < 0) {
                std::printf("a %s run went wrong:\n%s\n", how, wrong.c_str());
                return false;
            }
            (how[0] == 'c' ? figures.close : figures.term).push_back(ms);
        }
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    const QString how = qEnvironmentVariable(kHowVariable);
    if (!how.isEmpty()) return RunChild(argc, argv, how);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    Figures idle, busy;
    if (!Measure(runs, idle)) return 1;
    size_t hogs = 0;
    {
        const CpuHogs hogging;
        hogs = hogging.Count();
        if (!Measure(runs, busy)) return 1;
    }
    std::printf("main window hidden after the end began, ms, %d runs each: median / max\n", runs);
    std::printf("  plain close  idle %7.1f / %7.1f   beside %zu CPU hogs %7.1f / %7.1f\n", Median(idle.close),
                Max(idle.close), hogs, Median(busy.close), Max(busy.close));
    std::printf("  SIGTERM      idle %7.1f / %7.1f   beside %zu CPU hogs %7.1f / %7.1f\n", Median(idle.term),
                Max(idle.term), hogs, Median(busy.term), Max(busy.term));
    const bool pass = Max(idle.close) < kGoalMs && Max(idle.term) < kGoalMs;
    std::printf("%s  main window hidden within %.0f ms of the end's beginning in every idle run\n",
                pass ? "PASS" : "FAIL", kGoalMs);
    return pass ? 0 : 1;
}
