#pragma once
// The whole program started in-process for window tests: a new run of the
// program's end, fresh shared state, a test folder as the executable's
// folder, recording seams, and every window created in order. Destroying it
// closes the links and the windows.

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "platform/RecordingSeams.h"
#include "tests/support/LineRest.h"
#include "tests/support/TestFolder.h"

namespace platform {
class SerialLink;
}

namespace testsupport {

class SpareDevices;

class ProgramRun {
public:
    // prepare runs on the fresh state before the windows are created. With
    // start false, nothing is created until Start() (answers can be queued first).
    explicit ProgramRun(const TestFolder& folder, const std::function<void()>& prepare = {}, bool start = true);
    void Start();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    platform::ScopedSeams seams;
    // Message boxes, notices and link settings dialogs in the order they
    // appeared: "message: <text>", "notice: <text>" and "dialog: link <n>".
    QStringList events;
    // Answers of the link settings dialogs in order (default: cancel); an
    // answer may change the link's settings first.
    std::deque<std::function<bool(platform::SerialLink&)>> dialogAnswers;

    // Runs the main window's first activation.
    void Activate();

private:
    // COM numbers that the test folder does not point anywhere lead to
    // pseudo-terminals of this run (drained), never to the machine's ports.
    std::unique_ptr<SpareDevices> spare_;
    // Reads of a pseudo-terminal wait for what the program's link on it sent.
    ScopedLinkFinder linkFinder_;
    std::function<void()> prepare_;
    bool started_ = false;
};

}  // namespace testsupport
