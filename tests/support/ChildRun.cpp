#include "tests/support/ChildRun.h"

#include <QProcessEnvironment>
#include <signal.h>

namespace testsupport {

namespace {

// Far beyond any run's length: only a hung child meets it.
constexpr int kPatienceMs = 240000;

}  // namespace

ChildRun::ChildRun(const QString& program, const QStringList& arguments,
                   const std::vector<std::pair<const char*, QString>>& variables, const std::vector<int>& ignored) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, value] : variables) environment.insert(variable, value);
    process_.setProcessEnvironment(environment);
    // Between fork and exec: signal() only.
    if (!ignored.empty())
        process_.setChildProcessModifier([ignored] {
            for (const int s : ignored) ::signal(s, SIG_IGN);
        });
    process_.start(program, arguments);
}

ChildRun::~ChildRun() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
}

bool ChildRun::Says(const QString& line) {
    while (!Lines().contains(line))
        if (!process_.waitForReadyRead(kPatienceMs)) return Lines().contains(line);
    return true;
}

QString ChildRun::SaysOneStarting(const QString& start) {
    // Whole lines only: the last piece may still be on its way.
    const auto first = [&]() -> QString {
        QStringList lines = Lines();
        lines.removeLast();
        for (const QString& line : lines)
            if (line.startsWith(start)) return line;
        return {};
    };
    QString line = first();
    while (line.isEmpty()) {
        const bool more = process_.waitForReadyRead(kPatienceMs);
        line = first();
        if (!more) break;
    }
    return line;
}

void ChildRun::Signal(int signal) {
    // processId() is 0 once it has ended: kill(0) would reach this process's group.
    if (const qint64 pid = process_.processId(); pid > 0) ::kill(pid_t(pid), signal);
}

bool ChildRun::Finish() {
    const bool finished = process_.state() == QProcess::NotRunning || process_.waitForFinished(kPatienceMs);
    if (!finished) {
        process_.kill();
        process_.waitForFinished();
    }
    Lines();
    err_ += QString::fromUtf8(process_.readAllStandardError());
    return finished;
}

bool ChildRun::FinishWithin(int ms) {
    // A process that has finished already makes waitForFinished false.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms) ||
           process_.state() == QProcess::NotRunning;
}

QStringList ChildRun::Lines() {
    out_ += QString::fromUtf8(process_.readAllStandardOutput());
    return out_.split('\n');
}

QStringList ChildRun::Said(const QString& start) {
    QStringList said;
    for (const QString& line : Lines())
        if (line.startsWith(start)) said << line;
    return said;
}

}  // namespace testsupport
