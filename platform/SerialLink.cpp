#include "platform/SerialLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "platform/FatalHandOff.h"
#include "platform/Seams.h"
#include "platform/SerialLinkTexts.h"
#include "platform/SerialPortMap.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMaxBufSize = 1 << 20;

SerialLink::DialogProvider& Provider() {
    static SerialLink::DialogProvider provider;
    return provider;
}

std::function<void()>& ThreadStartProbe() {
    static std::function<void()> probe;
    return probe;
}

std::function<void()>& RoomWaitProbe() {
    static std::function<void()> probe;
    return probe;
}

std::thread StartThread(std::function<void()> body) {
    if (const std::function<void()>& probe = ThreadStartProbe()) probe();
    return std::thread(std::move(body));
}

const char* SettingName(SerialSetting s) {
    switch (s) {
        case SerialSetting::Baud: return "Baud";
        case SerialSetting::Parity: return "Parity";
        case SerialSetting::ByteSize: return "ByteSize";
        case SerialSetting::StopBits: return "StopBits";
        case SerialSetting::FlowControl: return "FlowControl";
        case SerialSetting::None: break;
    }
    return "";
}

int SettingValue(const SerialLineSettings& l, SerialSetting s) {
    switch (s) {
        case SerialSetting::Baud: return l.Baud;
        case SerialSetting::Parity: return l.Parity;
        case SerialSetting::ByteSize: return l.ByteSize;
        case SerialSetting::StopBits: return l.StopBits;
        case SerialSetting::FlowControl: return l.FlowControl;
        case SerialSetting::None: break;
    }
    return 0;
}

SerialOpenError OpenErrorOf(int err) {
    switch (err) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case EIO:   // a node without hardware behind it
            return SerialOpenError::Missing;
        case EBUSY:
        case EWOULDBLOCK:
            return SerialOpenError::Busy;
        case EACCES:
        case EPERM:
            return SerialOpenError::Permission;
        case ENOTTY:
        case EINVAL:
            return SerialOpenError::NotSerial;
        default:
            return SerialOpenError::Other;
    }
}

void Wake(int eventFd) {
    uint64_t one = 1;
    ssize_t ignored = write(eventFd, &one, sizeof one);
    (void)ignored;
}

}  // namespace

// Received packages; outlives the session that filled it, so what arrived
// before a hang-up can still be read. Bounded by bytes: past the bound the
// oldest packages go.
struct SerialLink::ReceiveQueue {
    struct Package {
        QByteArray bytes;
        PackageInfo info;
    };

    mutable std::mutex mutex;
    std::deque<Package> packages;
    qsizetype bytes = 0;
    quint64 drops = 0;
    quint64 receivedSinceOpen = 0;
    quint64 lastNumber = 0;   // never reset: numbers stay unique over reopens

    void Push(QByteArray package, bool continuesPrevious) {
        std::lock_guard<std::mutex> lock(mutex);
        bytes += package.size();
        receivedSinceOpen += quint64(package.size());
        packages.push_back({std::move(package), {++lastNumber, continuesPrevious}});
        while (bytes > kReceiveQueueBytes && packages.size() > 1) {
            bytes -= packages.front().bytes.size();
            packages.pop_front();
            ++drops;
        }
    }
    Package Take() {
        std::lock_guard<std::mutex> lock(mutex);
        if (packages.empty()) return {};
        Package package = std::move(packages.front());
        packages.pop_front();
        bytes -= package.bytes.size();
        return package;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        packages.clear();
        bytes = 0;
        receivedSinceOpen = 0;
    }
};

// One open device with its reader and writer threads.
struct SerialLink::Session {
    Session(int fd, int wakeFd, ReceiveQueue& rx) : fd(fd), wakeFd(wakeFd), rx(rx) {}

    int fd;
    int wakeFd;   // eventfd: readable once the session ends; both threads poll it
    ReceiveQueue& rx;
    std::mutex fdMutex;   // guards fd against the reader closing it after a hang-up

    std::mutex txMutex;
    std::condition_variable txChanged;
    std::deque<QByteArray> tx;   // waiting packages
    qsizetype queuedBytes = 0;   // of the waiting packages and the rest of the one being written
    quint64 sentBytes = 0;       // taken by the device
    bool writing = false;        // the writer holds a package
    bool closing = false;        // no more packages are taken
    bool stop = false;
    // The device takes nothing: since when, and what the driver then held.
    bool stalled = false;
    SteadyClock::time_point stalledSince;
    int heldByDriver = 0;

    std::atomic<bool> lost{false};
    std::thread reader, writer;

    // Throws what starting a thread throws, with no thread left running.
    void Start() {
        // The writer first: the reader may join it after a hang-up.
        writer = StartThread([this] { Guarded([this] { WriteLoop(); }); });
        try {
            reader = StartThread([this] { Guarded([this] { ReadLoop(); }); });
        } catch (...) {
            {
                std::lock_guard<std::mutex> lock(txMutex);
                stop = true;
            }
            txChanged.notify_all();
            writer.join();
            throw;
        }
    }

    // A thread that cannot go on loses the link; short of memory that is all,
    // any other fault goes on to the main loop's guard.
    void Guarded(const std::function<void()>& loop) {
        try {
            loop();
        } catch (const std::bad_alloc&) {
            Lose();
        } catch (...) {
            Lose();
            ThrowOnMainLoop(std::current_exception());
        }
    }

    void Lose() {
        lost = true;
        txChanged.notify_all();
        Wake(wakeFd);
    }

    // Reads everything the line delivers and cuts it into packages.
    void ReadLoop() {
        QByteArray pending;
        bool pendingContinues = false;   // pending follows a package cut at kMaxPackage, no silence between
        bool cutAtLimit = false;         // the last package ended at kMaxPackage
        SteadyClock::time_point lastByte;
        char buf[kMaxPackage];
        bool hungUp = false;
        for (;;) {
            int timeout = -1;   // idle: sleep until a byte or the end
            if (!pending.isEmpty()) {
                auto left = std::chrono::milliseconds(kPackageGapMs) -
                            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - lastByte);
                if (left.count() <= 0) {
                    rx.Push(std::exchange(pending, QByteArray()), pendingContinues);
                    cutAtLimit = false;
                    continue;
                }
                timeout = int(left.count()) + 1;
            }
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            int r = poll(fds, 2, timeout);
            if (r < 0) {
                if (errno == EINTR) continue;
                hungUp = true;
                break;
            }
            if (fds[1].revents) break;
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
                for (;;) {
                    ssize_t n = read(fd, buf, size_t(kMaxPackage - pending.size()));
                    if (n > 0) {
                        const SteadyClock::time_point now = SteadyClock::now();
                        if (pending.isEmpty())
                            pendingContinues =
                                cutAtLimit && now - lastByte < std::chrono::milliseconds(kPackageGapMs);
                        pending.append(buf, qsizetype(n));
                        lastByte = now;
                        if (pending.size() >= kMaxPackage) {
                            rx.Push(std::exchange(pending, QByteArray()), pendingContinues);
                            cutAtLimit = true;
                        }
                        continue;
                    }
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
                    hungUp = true;   // end of file or EIO: the device is gone
                    break;
                }
                // A hang-up with nothing left to read would wake poll() at
                // once, again and again: the line is over.
                if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp = true;
                if (hungUp) break;
            }
        }
        if (!pending.isEmpty()) rx.Push(pending, pendingContinues);
        if (hungUp || lost) EndAfterHangUp();
    }

    // The device is gone: stop the writer and release the device now, so a
    // replugged adapter gets its old name back.
    void EndAfterHangUp() {
        lost = true;
        {
            std::lock_guard<std::mutex> lock(txMutex);
            stop = true;
            tx.clear();
            queuedBytes = 0;
        }
        txChanged.notify_all();
        Wake(wakeFd);
        if (writer.joinable()) writer.join();
        std::lock_guard<std::mutex> lock(fdMutex);
        if (fd >= 0) {
            flock(fd, LOCK_UN);
            close(fd);
            fd = -1;
        }
    }

    void WriteLoop() {
        for (;;) {
            QByteArray package;
            {
                std::unique_lock<std::mutex> lock(txMutex);
                txChanged.wait(lock, [this] { return stop || !tx.empty(); });
                if (stop) return;
                package = std::move(tx.front());
                tx.pop_front();
                writing = true;
            }
            txChanged.notify_all();   // room for a waiting caller
            bool ok = WriteAll(package);
            bool stopping;
            {
                std::lock_guard<std::mutex> lock(txMutex);
                writing = false;
                stopping = stop;
            }
            txChanged.notify_all();
            if (!ok) {
                if (!stopping) {
                    lost = true;
                    txChanged.notify_all();
                    Wake(wakeFd);   // the reader releases the device
                }
                return;
            }
        }
    }

    // Whole package, across partial writes and a full output buffer.
    bool WriteAll(const QByteArray& package) {
        qsizetype done = 0;
        while (done < package.size()) {
            ssize_t n = write(fd, package.constData() + done, size_t(package.size() - done));
            if (n > 0) {
                done += n;
                std::lock_guard<std::mutex> lock(txMutex);
                queuedBytes -= n;
                sentBytes += quint64(n);
                stalled = false;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                NoteStall();
                pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
                int r = poll(fds, 2, -1);
                if (r < 0 && errno == EINTR) continue;
                if (r < 0 || fds[1].revents) return false;
                if (!(fds[0].revents & POLLOUT) && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) return false;
                continue;
            }
            return false;
        }
        return true;
    }

    // The device took nothing of the last write: the held-shut clock starts,
    // unless it already runs, and a caller waiting for room hears of it.
    void NoteStall() {
        int held = 0;
        if (ioctl(fd, TIOCOUTQ, &held) != 0 || held < 0) held = 0;
        {
            std::lock_guard<std::mutex> lock(txMutex);
            if (stalled) return;
            stalled = true;
            stalledSince = SteadyClock::now();
            heldByDriver = held;
        }
        txChanged.notify_all();
    }

    // Waits until the queue has room: Taken (there is room), Refused when
    // the session ends or closes, or (HeldShut::Refuse) when the device has
    // taken nothing for longer than the queued bytes need on the wire plus
    // the leeway; WaitEnded once goOn (where given) turns false, asked
    // unlocked as the wait begins and then every slice.
    Handed WaitForRoom(std::unique_lock<std::mutex>& lock, const SerialLineSettings& line,
                       const std::function<bool()>* goOn, HeldShut heldShut) {
        bool first = true;
        for (;;) {
            if (stop || closing || lost) return Handed::Refused;
            if (tx.size() < size_t(kMaxWaiting)) return Handed::Taken;
            const std::function<void()>* probe = first && RoomWaitProbe() ? &RoomWaitProbe() : nullptr;
            first = false;
            if (probe || goOn) {
                lock.unlock();
                if (probe) (*probe)();
                const bool go = !goOn || (*goOn)();
                lock.lock();
                if (!go) return Handed::WaitEnded;
                if (stop || closing || lost) return Handed::Refused;
                if (tx.size() < size_t(kMaxWaiting)) return Handed::Taken;
            }
            SteadyClock::time_point until = SteadyClock::time_point::max();
            if (stalled && heldShut == HeldShut::Refuse) {
                const auto wire = std::chrono::duration<double>(WireSeconds(line, queuedBytes + heldByDriver));
                until = stalledSince + std::chrono::duration_cast<SteadyClock::duration>(wire) +
                        std::chrono::milliseconds(kHeldShutLeewayMs);
                if (SteadyClock::now() >= until) return Handed::Refused;
            }
            if (goOn) until = std::min(until, SteadyClock::now() + Sleeper::kSlice);
            if (until == SteadyClock::time_point::max())
                txChanged.wait(lock);
            else
                txChanged.wait_until(lock, until);
        }
    }

    // Lets the writer send what is queued, and the driver what it holds,
    // until the deadline; then ends both threads and releases the device.
    // A caller waiting for room is released at once.
    // Without sendWaiting, the waiting packages and what the driver holds
    // are dropped at once.
    // Returns the bytes handed over that did not go out: those never written
    // to the device and those the driver still held.
    qsizetype Finish(bool sendWaiting, SteadyClock::time_point deadline) {
        qsizetype dropped = 0;
        {
            std::lock_guard<std::mutex> lock(txMutex);
            closing = true;
            if (!sendWaiting) {
                dropped = queuedBytes;
                tx.clear();
                queuedBytes = 0;
            }
        }
        txChanged.notify_all();
        if (sendWaiting && !lost) {
            std::unique_lock<std::mutex> lock(txMutex);
            txChanged.wait_until(lock, deadline, [this] { return lost || (tx.empty() && !writing); });
        }
        bool held = !sendWaiting;   // bytes the driver still holds at the deadline, or never waited for
        {
            std::lock_guard<std::mutex> lock(fdMutex);
            while (!lost && !held && fd >= 0) {
                int queued = 0;
                if (ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) break;
                if (SteadyClock::now() >= deadline) {
                    held = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        {
            std::lock_guard<std::mutex> lock(txMutex);
            stop = true;
        }
        txChanged.notify_all();
        Wake(wakeFd);
        if (reader.joinable()) reader.join();
        if (writer.joinable()) writer.join();
        if (sendWaiting && !lost) {
            // The writer is gone: what it did not write is still counted.
            std::lock_guard<std::mutex> lock(txMutex);
            dropped += std::max<qsizetype>(queuedBytes, 0);
        }
        if (fd >= 0) {
            // Drop what flow control still holds back, so close() cannot hang;
            // bytes already handed on stay where they are.
            if (held) {
                int queued = 0;
                if (ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0) dropped += queued;
                tcflush(fd, TCOFLUSH);
            }
            ioctl(fd, TIOCNXCL);
            flock(fd, LOCK_UN);
            close(fd);
            fd = -1;
        }
        close(wakeFd);
        return dropped;
    }
};

SerialLink::SerialLink() : received_(std::make_unique<ReceiveQueue>()) {}

SerialLink::~SerialLink() { Close(); }

void SerialLink::SetPortNo(int portNo) {
    Close();
    portNo_ = portNo;
}

void SerialLink::SetBaud(int v) {
    line_.Baud = v;
    ApplyLineToOpenLink();
}

void SerialLink::SetParity(int v) {
    line_.Parity = v;
    ApplyLineToOpenLink();
}

void SerialLink::SetByteSize(int v) {
    line_.ByteSize = v;
    ApplyLineToOpenLink();
}

void SerialLink::SetStopBits(int v) {
    line_.StopBits = v;
    ApplyLineToOpenLink();
}

void SerialLink::SetFlowControl(int v) {
    line_.FlowControl = v;
    ApplyLineToOpenLink();
}

void SerialLink::SetInBufSize(int v) { inBufSize_ = std::clamp(v, 1, kMaxBufSize); }

void SerialLink::SetOutBufSize(int v) { outBufSize_ = std::clamp(v, 1, kMaxBufSize); }

void SerialLink::SetLanguage(int language) {
    if (language >= 1 && language <= 3) language_ = language;
}

SerialPortMap& SerialLink::PortMap() const { return portMap_ ? *portMap_ : CurrentSerialPortMap(); }

QString SerialLink::DevicePath() const { return PortMap().DevicePath(portNo_); }

std::shared_ptr<SerialLink::Session> SerialLink::CurrentSession() const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return session_;
}

bool SerialLink::Active() const {
    const std::shared_ptr<Session> s = CurrentSession();
    return s && !s->lost;
}

bool SerialLink::SetActive(bool on, QString* error) {
    if (error) error->clear();
    ReapLostSession();
    if (!on) {
        Close();
        return true;
    }
    if (CurrentSession()) return true;

    QString device = DevicePath();
    auto fail = [&](SerialOpenError e, const QString& detail = QString()) {
        if (error) *error = SerialOpenErrorText(language_, e, portNo_, device, detail);
        return false;
    };
    if (portNo_ < 1 || device.isEmpty()) return fail(SerialOpenError::NoPort);
    if (SerialSetting bad = InvalidLineSetting(line_); bad != SerialSetting::None)
        return fail(SerialOpenError::BadSetting,
                    QStringLiteral("%1 = %2").arg(QLatin1String(SettingName(bad))).arg(SettingValue(line_, bad)));

    QByteArray path = device.toLocal8Bit();
    int fd = open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        return fail(OpenErrorOf(err), QString::fromLocal8Bit(strerror(err)));
    }
    auto failClosing = [&](int err) {
        close(fd);
        return fail(OpenErrorOf(err), QString::fromLocal8Bit(strerror(err)));
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return failClosing(errno);
    if (!S_ISCHR(st.st_mode)) return failClosing(ENOTTY);
    // Exclusive: another program (or another link here) gets "busy".
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return failClosing(errno == EWOULDBLOCK ? EBUSY : errno);
    if (ioctl(fd, TIOCEXCL) != 0) return failClosing(errno);
    if (int err = ApplyLineSettings(fd, line_); err != 0) {
        ioctl(fd, TIOCNXCL);
        return failClosing(err);
    }
    tcflush(fd, TCIOFLUSH);   // nothing stale from before the open

    int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        int err = errno;
        ioctl(fd, TIOCNXCL);
        return failClosing(err);
    }
    received_->Clear();
    // A link whose threads cannot start (or short of memory to begin) is not open.
    auto notStarted = [&](int err) {
        close(wakeFd);
        ioctl(fd, TIOCNXCL);
        flock(fd, LOCK_UN);
        close(fd);
        return fail(SerialOpenError::Other, QString::fromLocal8Bit(strerror(err)));
    };
    std::shared_ptr<Session> session;
    try {
        session = std::make_shared<Session>(fd, wakeFd, *received_);
        session->Start();
    } catch (const std::system_error& e) {
        return notStarted(e.code().value() ? e.code().value() : EAGAIN);
    } catch (const std::bad_alloc&) {
        return notStarted(ENOMEM);
    }
    std::lock_guard<std::mutex> lock(sessionMutex_);
    session_ = std::move(session);
    return true;
}

qsizetype SerialLink::Close(bool sendWaiting) { return Close(sendWaiting, SteadyClock::now() + kCloseDrain); }

qsizetype SerialLink::Close(bool sendWaiting, DrainDeadline drainUntil) {
    std::shared_ptr<Session> s;
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        s = std::move(session_);
    }
    return s ? s->Finish(sendWaiting, drainUntil) : 0;
}

std::vector<qsizetype> SerialLink::CloseTogether(std::span<SerialLink* const> links) {
    // Each writer goes on sending while an earlier link is waited for: one
    // deadline for all is one drain, side by side.
    const DrainDeadline drainUntil = SteadyClock::now() + kCloseDrain;
    std::vector<qsizetype> dropped(links.size(), 0);
    for (size_t i = 0; i < links.size(); ++i) {
        if (!links[i]) continue;
        links[i]->ReapLostSession();
        dropped[i] = links[i]->Close(true, drainUntil);
    }
    return dropped;
}

void SerialLink::SetRoomWaitProbe(std::function<void()> probe) { RoomWaitProbe() = std::move(probe); }

void SerialLink::Halt() { Close(false); }

void SerialLink::SetThreadStartProbe(std::function<void()> probe) { ThreadStartProbe() = std::move(probe); }

void SerialLink::ReapLostSession() {
    if (const std::shared_ptr<Session> s = CurrentSession(); s && s->lost) Close();
}

void SerialLink::ApplyLineToOpenLink() {
    const std::shared_ptr<Session> s = CurrentSession();
    if (!s || s->lost || InvalidLineSetting(line_) != SerialSetting::None) return;
    std::lock_guard<std::mutex> lock(s->fdMutex);
    if (s->fd >= 0) ApplyLineSettings(s->fd, line_);
}

bool SerialLink::WritePackage(const char* buf, int len) {
    return Write(buf, len, nullptr, HeldShut::Refuse) == Handed::Taken;
}

bool SerialLink::WritePackage(const QByteArray& bytes) {
    if (bytes.size() > kMaxPackage) return false;
    return WritePackage(bytes.constData(), int(bytes.size()));
}

SerialLink::Handed SerialLink::WritePackageWhile(const QByteArray& bytes, const std::function<bool()>& goOn,
                                                 HeldShut heldShut) {
    if (bytes.size() > kMaxPackage) return Handed::Refused;
    return Write(bytes.constData(), int(bytes.size()), &goOn, heldShut);
}

SerialLink::Handed SerialLink::Write(const char* buf, int len, const std::function<bool()>* goOn,
                                     HeldShut heldShut) {
    ReapLostSession();
    const std::shared_ptr<Session> s = CurrentSession();
    if (!s || len < 0 || len > kMaxPackage || (len > 0 && !buf)) return Handed::Refused;
    if (len == 0) return Handed::Taken;
    {
        std::unique_lock<std::mutex> lock(s->txMutex);
        if (const Handed room = s->WaitForRoom(lock, line_, goOn, heldShut); room != Handed::Taken) return room;
        s->tx.emplace_back(buf, len);
        s->queuedBytes += len;
    }
    s->txChanged.notify_all();
    return Handed::Taken;
}

int SerialLink::ReadPackage(char* buf, int size, PackageInfo* info) {
    const ReceiveQueue::Package package = received_->Take();
    if (info) *info = package.info;
    if (package.bytes.isEmpty()) return 0;
    int n = std::min(int(package.bytes.size()), std::max(size, 0));
    if (n > 0 && buf) std::memcpy(buf, package.bytes.constData(), size_t(n));
    return buf ? n : 0;
}

qsizetype SerialLink::ReceivedBytes() const {
    std::lock_guard<std::mutex> lock(received_->mutex);
    return received_->bytes;
}

quint64 SerialLink::ReceiveDrops() const {
    std::lock_guard<std::mutex> lock(received_->mutex);
    return received_->drops;
}

qsizetype SerialLink::UnsentBytes() const {
    const std::shared_ptr<Session> s = CurrentSession();
    if (!s) return 0;
    std::lock_guard<std::mutex> lock(s->txMutex);
    return s->queuedBytes;
}

quint64 SerialLink::BytesSent() const {
    const std::shared_ptr<Session> s = CurrentSession();
    if (!s) return 0;
    std::lock_guard<std::mutex> lock(s->txMutex);
    return s->sentBytes;
}

quint64 SerialLink::BytesReceived() const {
    std::lock_guard<std::mutex> lock(received_->mutex);
    return received_->receivedSinceOpen;
}

void SerialLink::SetDialogProvider(DialogProvider provider) { Provider() = std::move(provider); }

bool SerialLink::SettingsDialog(QObject* owner) {
    DialogProvider& provider = Provider();
    return provider ? provider(*this, owner) : false;
}

}  // namespace platform
