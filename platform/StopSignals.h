#pragma once
// SIGTERM, SIGHUP and SIGINT (a desktop session's end, a service manager's
// stop, Ctrl+C in a terminal, a closed terminal) handed to the main loop.
// The handler counts the signal and writes its number to a socket; the
// thread that installed the handlers reads it in its event loop, also inside
// a modal window's loop, and runs the callback there, once.
//
// Later signals are taken the same way and never end the program before its
// close has run: every step of the close is bounded. Only a signal that comes
// kGrace or more after the first (the program hangs, which should never
// happen) ends it at once, by the signal's default action.
//
// The count is what the rest of the program looks at, from any thread:
// waits for another program's lock and paced sequences end at their next
// step once a signal came during them.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class StopSignals {
public:
    static constexpr std::chrono::milliseconds kGrace{10000};

    // The handlers stay in place while the object lives, one at a time.
    // stopped(signal) runs once, for the first signal. grace: for tests.
    explicit StopSignals(std::function<void(int signal)> stopped, std::chrono::milliseconds grace = kGrace);
    // Puts back the actions the three signals had before; the count starts
    // again from 0.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // How many stop signals came while the handlers were in place; safe in
    // any thread and in a signal handler.
    static int Received();
    // A stop signal came: the program is ending.
    static bool Stopping() { return Received() > 0; }

private:
    std::function<void(int)> stopped_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int fds_[2] = {-1, -1};
    bool ran_ = false;
};

}  // namespace platform
