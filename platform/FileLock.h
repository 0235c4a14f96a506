#pragma once
// A file locked against the other programs that save it, for the time of
// one save: an advisory lock (flock) on the file itself, so no lock file
// stands beside it. flock, not a record lock: closing another descriptor of
// the file in this process does not let it go.

#include <QByteArray>
#include <chrono>
#include <functional>
#include <sys/stat.h>

#include "platform/FileErrors.h"

namespace platform {

// How a Take waits for another program that holds the file: at most
// `most` (0 tries once); `began` runs once when a try finds the file locked
// and there is time to wait; once `giveUp` says so, the wait ends at its
// next try, as a wait that ran out.
struct LockWait {
    std::chrono::milliseconds most{0};
    std::function<void()> began;
    std::function<bool()> giveUp;
};

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the file the path names, waiting for another program to let it
    // go as `wait` says. A save renames a new file over the path, so the
    // lock is taken again until it is on the file the path names. A missing
    // file is created empty (mode 0666 under the umask) to have something to
    // lock; it is removed again at release when nothing was written in its
    // place. Where the file system cannot lock, the file is held unlocked.
    // The file is opened without blocking: a pipe, socket or device gives
    // kNotRegularFile, a folder EISDIR. 0, kHeldElsewhere, or the errno of
    // the failed open.
    int Take(const QByteArray& path, const LockWait& wait = {});

    int Fd() const { return fd_; }
    // The locked file as it was when the lock was taken.
    const struct stat& Locked() const { return locked_; }
    // The file was missing and this lock created it.
    bool Created() const { return created_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool created_ = false;
    struct stat locked_ {};
};

}  // namespace platform
