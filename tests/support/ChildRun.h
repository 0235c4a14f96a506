#pragma once
// A program run in a process of its own, with variables of its environment
// set: what it says on standard output, line by line, while it runs, and how
// it ended. The process is killed should it outlive the object. It asks
// nothing of a test framework: benchmarks use it as tests do.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ChildRun {
public:
    // ignored: signals it starts with ignored, as under nohup.
    ChildRun(const QString& program, const QStringList& arguments,
             const std::vector<std::pair<const char*, QString>>& variables, const std::vector<int>& ignored = {});
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    // Waits until it has said the line; false when it ended without.
    bool Says(const QString& line);
    // Waits until it has said a line that begins so, and gives the first
    // such line; empty when it ended without.
    QString SaysOneStarting(const QString& start);
    void Signal(int signal);
    // Waits for its end; false when it did not end in time (it is then killed).
    bool Finish();
    // Waits at most ms for its end; false when it still runs.
    bool FinishWithin(int ms);

    // What it said: standard output's lines so far.
    QStringList Lines();
    // Its lines that begin so.
    QStringList Said(const QString& start);
    bool EndedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int Status() const { return process_.exitCode(); }
    // Standard error, once it has ended.
    const QString& Err() const { return err_; }
    // Standard output and error, for failure messages.
    std::string Both() const { return (out_ + err_).toStdString(); }

private:
    QProcess process_;
    QString out_, err_;
};

}  // namespace testsupport
