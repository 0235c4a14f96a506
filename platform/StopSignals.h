#pragma once
// SIGTERM, SIGHUP and SIGINT (a desktop session's end, a service manager's
// stop, Ctrl+C in a terminal, a closed terminal) handed to the main loop.
// The handler counts the signal (ProgramEnd::StopCame) and writes its
// number to a socket; the thread that installed the handlers reads it in
// its event loop, also inside a modal window's loop, and runs the callback
// there, once. What the program does from then on, the program's end says
// (platform/ProgramEnd): paced sequences end at their next step or within a
// slice of their pause, a wait for another program's lock that a signal
// comes during ends at its next try, and the close runs.
//
// Later signals are taken the same way and never end the program before its
// close has run: every step of the close is bounded, and all of them added
// up stay well under kGrace (ProgramEnd::kWorstEnd, checked by the build).
// Only a signal that comes kGrace or more after the first (the program
// hangs, which should never happen) ends it at once, by the signal's
// default action.
//
// A signal that is ignored when the object is made (the program was started
// so, as under nohup or as a script's background job) stays ignored.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class StopSignals {
public:
    static constexpr std::chrono::milliseconds kGrace{10000};

    // What becomes of the handlers when the object goes: put back as they
    // were, or kept until the process exits (counting, never ending the
    // program but by the grace), so that no stop signal changes how a run
    // that has ended ends.
    enum class AtEnd { PutBack, KeepTaken };

    // The handlers are in place while the object lives, one at a time.
    // stopped(signal) runs once, for the first signal. The grace counts from
    // the first stop signal of the run (ProgramEnd, reset by its BeginRun);
    // another grace than kGrace is for tests.
    explicit StopSignals(std::function<void(int signal)> stopped, AtEnd atEnd = AtEnd::PutBack,
                         std::chrono::milliseconds grace = kGrace);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void(int)> stopped_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int fds_[2] = {-1, -1};
    AtEnd atEnd_;
    bool ran_ = false;
};

}  // namespace platform
