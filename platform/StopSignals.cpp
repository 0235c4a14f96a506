#include "platform/StopSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket's end that the handler writes; -1 while no object lives.
volatile sig_atomic_t g_writeFd = -1;
struct sigaction g_before[kStopSignals.size()];

void SetAction(int signal, void (*handler)(int), struct sigaction* before = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, before);
}

// Async-signal-safe: sigaction and write only.
void OnStopSignal(int signal) {
    const int savedErrno = errno;
    for (int s : kStopSignals) SetAction(s, SIG_DFL);
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_writeFd >= 0) (void)!::write(g_writeFd, &number, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> stopped) : stopped_(std::move(stopped)) {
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
    g_writeFd = fds_[1];
    for (size_t i = 0; i < kStopSignals.size(); ++i) SetAction(kStopSignals[i], &OnStopSignal, &g_before[i]);
}

StopSignals::~StopSignals() {
    if (fds_[0] < 0) return;
    for (size_t i = 0; i < kStopSignals.size(); ++i) ::sigaction(kStopSignals[i], &g_before[i], nullptr);
    g_writeFd = -1;
    notifier_.reset();
    ::close(fds_[0]);
    ::close(fds_[1]);
}

}  // namespace platform
