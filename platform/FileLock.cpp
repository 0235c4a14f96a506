#include "platform/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The pause between two tries of the lock while another program saves: a
// save of a settings file takes a few milliseconds, and each try is an open
// and a flock (as many requests to a network file system).
constexpr auto kPauseBetweenTries = std::chrono::milliseconds(10);

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void Close(int fd) {
    if (fd >= 0) ::close(fd);
}

}  // namespace

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Still holding the lock, no other saving program can put a file there
    // in between.
    struct stat named;
    if (created_ && ::stat(path_.constData(), &named) == 0 && SameFile(named, locked_)) ::unlink(path_.constData());
    ::close(fd_);
}

int FileLock::Take(const QByteArray& path, const LockWait& wait) {
    path_ = path;
    const auto deadline = SteadyClock::now() + wait.most;
    bool told = false;
    for (;;) {
        bool created = false;
        // Never blocking: a pipe put in the file's place would wait for a writer.
        int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
            if (fd < 0 && errno == EEXIST) continue;   // another program made it first
            created = fd >= 0;
        }
        if (fd < 0) return OpenError(errno);
        struct stat opened;
        const int notRegular = ::fstat(fd, &opened) != 0 ? errno : NotRegularError(opened.st_mode);
        if (notRegular) {
            Close(fd);
            return notRegular;
        }

        bool busy = false;
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            busy = errno == EWOULDBLOCK;
            break;   // any other error: a file system without locks
        }
        if (busy) {
            if (!told && wait.began && wait.most.count() > 0) wait.began();
            told = true;
            // A file this program created and another one locked first is
            // that program's to keep or remove.
            Close(fd);
            const auto now = SteadyClock::now();
            if (now >= deadline || (wait.giveUp && wait.giveUp())) return kHeldElsewhere;
            // The last try comes at the deadline.
            std::this_thread::sleep_for(std::min<SteadyClock::duration>(kPauseBetweenTries, deadline - now));
            continue;
        }

        struct stat named;
        if (::fstat(fd, &locked_) == 0 && ::stat(path.constData(), &named) == 0 && SameFile(named, locked_)) {
            fd_ = fd;
            created_ = created;
            return 0;
        }
        // Replaced or removed while this program waited: the lock is on a
        // file no longer there.
        Close(fd);
        if (SteadyClock::now() >= deadline) return kHeldElsewhere;
    }
}

}  // namespace platform
