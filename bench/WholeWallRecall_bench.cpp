// A whole-wall plan recall at delay 0 (255 crosspoints re-sent as 7-byte
// frames) through the links onto a pseudo-terminal whose far side reads at
// the pace of the line, at 9600 and 115200 baud. Prints the frames planned,
// the frames that reached the line whole and in order (they must be equal),
// and the program's own time beyond the wire time (target: at most 100 ms).
//
// Usage: WholeWallRecall_bench

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include "core/Links.h"
#include "matrix/TranscriptRunner.h"
#include "platform/RecordingSeams.h"
#include "platform/SerialLineSettings.h"
#include "platform/SerialPortMap.h"
#include "tests/support/PtyPair.h"
#include "tests/support/plans/WholeWallRecall.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetBeyondWireMs = 100;

// Reads from the master no faster than the line carries bytes, from start on;
// returns what came and when the last byte was taken.
QByteArray ReadAtLinePace(int masterFd, int count, double bytesPerSecond, Clock::time_point start,
                          Clock::time_point* lastAt) {
    QByteArray got;
    char buf[4096];
    const auto deadline = start + std::chrono::seconds(60);
    while (got.size() < count && Clock::now() < deadline) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const qsizetype allowed = qsizetype(elapsed * bytesPerSecond) + 1 - got.size();
        if (allowed <= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            continue;
        }
        pollfd p{masterFd, POLLIN, 0};
        if (poll(&p, 1, 5) <= 0) continue;
        const ssize_t n = read(masterFd, buf, size_t(std::min<qsizetype>(allowed, qsizetype(sizeof buf))));
        if (n <= 0) continue;
        got.append(buf, qsizetype(n));
        *lastAt = Clock::now();
    }
    return got;
}

// Frames of the plan found whole and in order at the start of what came.
int FramesOnTheLine(const QByteArray& planned, const QByteArray& got) {
    int frames = 0;
    for (qsizetype at = 0; at + planstest::kWholeWallFrameSize <= got.size(); at += planstest::kWholeWallFrameSize) {
        if (got.mid(at, planstest::kWholeWallFrameSize) != planned.mid(at, planstest::kWholeWallFrameSize)) break;
        ++frames;
    }
    return frames;
}

bool RunAt(int baudOrdinal) {
    QTemporaryDir dir;
    testsupport::PtyPair pty;
    if (!pty.Ok()) return false;
    platform::ScopedSeams seams;   // waits and messages recorded: delay 0 throughout

    auto state = planstest::WholeWallState();
    const matrix::Transcript planned = planstest::WholeWallRecall(*state);
    const planstest::RecallSends sends = planstest::SendsOf(planned);

    platform::MemorySerialPortMap ports;
    ports.SetDevicePath(sends.link, pty.SlavePath());
    platform::InstallSerialPortMap(&ports);
    core::ResetLinks();
    platform::SerialLink& link = core::YbCommDevice(sends.link);
    link.SetPortNo(sends.link);
    link.SetBaud(baudOrdinal);
    QString error;
    if (!link.SetActive(true, &error)) {
        std::printf("cannot open: %s\n", error.toUtf8().constData());
        return false;
    }
    const double wireSeconds = platform::WireSeconds(link.LineSettings(), sends.bytes.size());
    const double bytesPerSecond = double(sends.bytes.size()) / wireSeconds;

    const auto start = Clock::now();
    Clock::time_point lastAt = start;
    auto far = std::async(std::launch::async, [&] {
        return ReadAtLinePace(pty.MasterFd(), int(sends.bytes.size()), bytesPerSecond, start, &lastAt);
    });
    matrix::RunTranscript(planned, core::SendOnLink);
    const QByteArray got = far.get();
    core::ResetLinks();
    platform::InstallSerialPortMap(nullptr);

    const int onTheLine = FramesOnTheLine(sends.bytes, got);
    const double beyondMs = std::max(0.0, std::chrono::duration<double>(lastAt - start).count() - wireSeconds) * 1000;
    const bool pass = onTheLine == sends.frames && seams.messages.shown.empty() && beyondMs <= kTargetBeyondWireMs;
    std::printf("whole-wall recall at delay 0, %d baud: frames planned %d, frames on the line %d (must be equal); "
                "wire time %.0f ms, program's own time beyond it %.1f ms (target <= %.0f ms); messages %zu: %s\n",
                platform::BaudRate(baudOrdinal), sends.frames, onTheLine, wireSeconds * 1000, beyondMs,
                kTargetBeyondWireMs, seams.messages.shown.size(), pass ? "PASS" : "FAIL");
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool pass = true;
    for (int baud : {6, 12}) pass = RunAt(baud) && pass;   // 9600, 115200
    return pass ? 0 : 1;
}
