#include "platform/StopSignals.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ProgramEnd.h"

namespace platform {

namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGHUP, SIGINT};

// Read and written by the handler, in whichever thread the signal lands.
std::atomic<long long> g_graceNs{std::chrono::nanoseconds(StopSignals::kGrace).count()};
std::atomic<int> g_writeFd{-1};          // the socket's end the handler writes; -1 while no object lives
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free);

struct sigaction g_before[kStopSignals.size()];
bool g_taken[kStopSignals.size()];   // the handler replaced the action (it was not "ignore")

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

// Async-signal-safe: atomics, clock_gettime, sigaction, raise and write only.
void OnStopSignal(int signal) {
    const int savedErrno = errno;
    // The first stop's moment is the program's end's (ProgramEnd::StopCame).
    if (ProgramEnd::StopCame() > 0 && ProgramEnd::SinceFirstStop().count() >= g_graceNs) {
        // Hung past the grace: the signal's default action, once the
        // handler returns and the signal is unblocked.
        SetAction(signal, SIG_DFL);
        ::raise(signal);
    }
    const unsigned char number = static_cast<unsigned char>(signal);
    const int fd = g_writeFd;
    if (fd >= 0) (void)!::write(fd, &number, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> stopped, AtEnd atEnd, std::chrono::milliseconds grace)
    : stopped_(std::move(stopped)), atEnd_(atEnd) {
    if (g_writeFd >= 0) throw std::logic_error("stop signals are handled once at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        // Without a socket the signals keep their default action.
        fds_[0] = fds_[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char number = 0;
        int first = 0;
        while (::read(fds_[0], &number, 1) == 1)
            if (!first) first = number;
        if (!first || ran_) return;
        ran_ = true;
        stopped_(first);
    });
    g_graceNs = std::chrono::nanoseconds(grace).count();
    g_writeFd = fds_[1];
    for (size_t i = 0; i < kStopSignals.size(); ++i) {
        // Started with the signal ignored: so it stays.
        ::sigaction(kStopSignals[i], nullptr, &g_before[i]);
        g_taken[i] = g_before[i].sa_handler != SIG_IGN;
        if (g_taken[i]) SetAction(kStopSignals[i], &OnStopSignal);
    }
}

StopSignals::~StopSignals() {
    if (fds_[0] < 0) return;
    if (atEnd_ == AtEnd::PutBack) {
        for (size_t i = 0; i < kStopSignals.size(); ++i)
            if (g_taken[i]) ::sigaction(kStopSignals[i], &g_before[i], nullptr);
    }
    // Kept: the handler goes on counting, and writes nowhere.
    g_writeFd = -1;
    notifier_.reset();
    // A handler running in another thread may still write to the socket
    // now: kept, it stays open until the process exits.
    if (atEnd_ == AtEnd::KeepTaken) return;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

}  // namespace platform
