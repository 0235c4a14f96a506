#pragma once
// SIGTERM, SIGHUP and SIGINT (a desktop session's end, a service manager's
// stop, Ctrl+C in a terminal) handed to the main loop. The handler only
// writes the signal's number to a socket; the thread that installed them
// reads it in its event loop, also inside a modal window's loop, and runs
// the callback there. The first of these signals puts the default action of
// all three back, so that a second one ends the program at once.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class StopSignals {
public:
    // The handlers stay in place while the object lives, one at a time.
    // stopped(signal) runs once, for the first signal.
    explicit StopSignals(std::function<void(int signal)> stopped);
    // Puts back the actions the three signals had before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void(int)> stopped_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int fds_[2] = {-1, -1};
    bool ran_ = false;
};

}  // namespace platform
