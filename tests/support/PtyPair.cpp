/*
 * Runs a raw pseudo-terminal pair for tests. The constructor opens both ends raw and leaves the
 * master non-blocking. The read and write methods work the master and count bytes in taken_ and
 * given_. ReadUntilSilence first drains whatever the program's link reports it sent, so a slow
 * writer is not taken for silence, and then reads until the line goes quiet. ReadUncounted and
 * NoteTaken let a simulated board count bytes only after it has answered them.
 */
#include "tests/support/PtyPair.h"

#include "platform/SerialLink.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/WaitUntil.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// Clamps to 0 once the deadline has passed; callers treat 0 as time up.
int MsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

}  // namespace

PtyPair::PtyPair() {
    char name[PATH_MAX] = {};
    termios raw{};
    cfmakeraw(&raw);
    // The raw termios given here applies to the slave, so bytes reach the program unchanged; the
    // master is made raw separately below.
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        ADD_FAILURE() << "openpty: " << strerror(errno);
        master_ = slave_ = -1;
        return;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    termios masterRaw{};
    if (tcgetattr(master_, &masterRaw) == 0) {
        cfmakeraw(&masterRaw);
        tcsetattr(master_, TCSANOW, &masterRaw);
    }
    // A non-blocking master makes Write see EAGAIN when the pty buffer is full, instead of
    // blocking the test thread.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PtyPair::~PtyPair() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

bool PtyPair::Write(const QByteArray& bytes) {
    qsizetype done = 0;
    // The program's reader makes room; the deadline only keeps a stuck one
    // from hanging the test.
    auto deadline = Clock::now() + std::chrono::milliseconds(kConditionPatienceMs);
    // The deadline counts from the start of the call, not from the last progress; each retry waits
    // up to 10 ms for POLLOUT.
    while (master_ >= 0 && done < bytes.size()) {
        ssize_t n = write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            given_ += quint64(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (MsLeft(deadline) == 0) return false;
            pollfd p{master_, POLLOUT, 0};
            poll(&p, 1, 10);
        } else {
            return false;
        }
    }
    // False when the master was closed by CloseMaster before or during the write.
    return master_ >= 0;
}

QByteArray PtyPair::ReadUntilSilence(int silenceMs, int deadlineMs) {
    QByteArray got;
    // Example: the link reports 120 bytes sent and 100 were taken, so 20 bytes are read with at
    // least 20 s of patience before the silence phase.
    if (const platform::SerialLink* link = LinkOn(*this); link && WaitUntilHandedOver(*link)) {
        const quint64 sent = link->BytesSent();
        if (sent > taken_) {
            got = ReadCount(int(sent - taken_), std::max(deadlineMs, 20000));
            // ReadCount raises taken_ for each byte it reads, so a shortfall here means those
            // bytes never came.
            if (taken_ < sent) ADD_FAILURE() << "the bytes the link sent did not arrive";
        }
    }
    auto deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    char buf[4096];
    while (master_ >= 0) {
        // Each poll waits at most silenceMs, so a gap that long ends the read; near the deadline
        // the last wait is shorter.
        int wait = std::min(silenceMs, MsLeft(deadline));
        pollfd p{master_, POLLIN, 0};
        if (wait <= 0 || poll(&p, 1, wait) <= 0 || !(p.revents & POLLIN)) break;
        ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) break;
        taken_ += quint64(n);
        got.append(buf, qsizetype(n));
    }
    return got;
}

QByteArray PtyPair::ReadCount(int count, int deadlineMs) {
    QByteArray got;
    auto deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    char buf[4096];
    while (master_ >= 0 && got.size() < count) {
        pollfd p{master_, POLLIN, 0};
        int wait = MsLeft(deadline);
        if (wait <= 0 || poll(&p, 1, wait) <= 0 || !(p.revents & POLLIN)) break;
        // Asks for no more than is still missing, so bytes past count stay in the pty for the next
        // read.
        ssize_t n = read(master_, buf, std::min(sizeof buf, size_t(count - got.size())));
        if (n <= 0) break;
        taken_ += quint64(n);
        got.append(buf, qsizetype(n));
    }
    return got;
}

// Leaves taken_ untouched; the board reports the bytes later through NoteTaken.
ssize_t PtyPair::ReadUncounted(char* buf, size_t size) { return master_ >= 0 ? read(master_, buf, size) : -1; }

void PtyPair::CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
}

std::string PtyPair::ReadHexLike(const std::string& expected, int deadlineMs) {
    // Reads as many bytes as expected decodes to and returns them as hex, so the test compares
    // text with text.
    return Hex(ReadCount(int(FromHex(expected).size()), deadlineMs));
}

void PtyPair::ExpectSentThenNothing(const std::string& expected, int silenceMs) {
    // ReadHexLike uses its 20 s default here, so late bytes still count; a silent period must
    // follow them.
    EXPECT_EQ(ReadHexLike(expected), expected);
    EXPECT_EQ(Hex(ReadUntilSilence(silenceMs)), "") << "nothing more";
}

}  // namespace testsupport
