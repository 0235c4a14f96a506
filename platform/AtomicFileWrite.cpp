/*
 * Replaces a file by writing a private temporary beside it, giving it the target's mode and owner,
 * syncing it, renaming it over the target and syncing the folder. Temporary names are the target,
 * ".tmp", the pid and a per-process counter. RemoveStaleTemporaries reads exactly that shape back
 * with ParsePlainNumber before deleting anything, and each successful write calls it.
 */
#include "platform/AtomicFileWrite.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Loops past short writes and EINTR until every byte is out; returns 0, or the errno of the
// failing write with the data partly written.
int WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// The process's umask, read without changing it where the kernel tells it.
mode_t CurrentUmask() {
    // The Umask line is read first because umask() only reports the mask by setting it, which
    // changes it for the whole process for a moment.
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A number as this file writes it: decimal digits without a leading zero,
// at least 1, at most max.
bool ParsePlainNumber(QByteArrayView s, long long max, long long* out) {
    // No leading zero and no empty text, so only names a write produced match. The check against
    // max after each digit stops the value long before a long long can overflow: with max
    // 2147483647, the tenth digit of 9999999999 fails.
    if (s.isEmpty() || s.size() > 19 || s[0] == '0') return false;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > max) return false;
    }
    *out = v;
    return true;
}

QByteArray TemporaryPrefix(const QByteArray& target) { return target + ".tmp"; }

}  // namespace

void RemoveStaleTemporaries(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    // "a/b.ini" gives folder "a" and prefix "b.ini.tmp"; "b.ini" gives "."; "/b.ini" gives "/".
    const QByteArray dir = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray prefix = TemporaryPrefix(target.mid(slash + 1));
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const QByteArrayView name(e->d_name);
        if (!name.startsWith(prefix)) continue;
        // "<pid>.<n>", both as a write names them.
        const QByteArrayView rest = name.sliced(prefix.size());
        const qsizetype dot = rest.indexOf('.');
        long long pid = 0, n = 0;
        if (dot < 0 || !ParsePlainNumber(rest.first(dot), std::numeric_limits<pid_t>::max(), &pid) ||
            !ParsePlainNumber(rest.sliced(dot + 1), std::numeric_limits<unsigned>::max(), &n))
            continue;
        if (pid == ::getpid()) continue;
        // Gone for certain only when the kernel says there is no such process.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st;
        // Only regular files are unlinked. They are checked without following a symlink and named
        // relative to the folder being read, so the check and the unlink concern the same entry.
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

int WriteFileAtomically(const QByteArray& target, const QByteArray& data, const std::function<void(int fd)>& written) {
    // The target is examined before the temporary exists, so the mode and owner copied later are
    // those of the file being replaced.
    static unsigned counter = 0;
    struct stat old;
    const bool hadOld = ::stat(target.constData(), &old) == 0;

    QByteArray tmp;
    int fd = -1;
    // The pid and counter make the name unique within this process. O_EXCL with up to 100 tries
    // skips names already taken, for example by an earlier process that had the same pid.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = TemporaryPrefix(target) + QByteArray::number(::getpid()) + "." + QByteArray::number(++counter);
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Any failure other than a taken name ends the write with nothing created.
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    int err = WriteAll(fd, data.constData(), static_cast<size_t>(data.size()));
    if (!err && written) written(fd);
    if (!err) {
        // The file's permissions and owner; where they cannot be given, the
        // file stays private, which is no error.
        const mode_t mode = hadOld ? old.st_mode & 07777 : 0666 & ~CurrentUmask();
        if (::fchmod(fd, mode) != 0) { /* stays 0600 */ }
        // fchown is tried only when the old owner differs from the effective ids, so ordinary
        // saves never call it.
        if (hadOld && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to change */ }
    }
    // The data are synced before the rename, so the name never points at a file whose contents are
    // not yet on disk; after any failure the temporary is unlinked and the target left as it was.
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.constData(), target.constData()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.constData());
        return err;
    }
    // The folder is synced so that the rename itself is kept. It keeps its trailing slash, and an
    // empty folder part means ".". A failure here is ignored because the file is already replaced.
    QByteArray dir = target.left(target.lastIndexOf('/') + 1);
    int dfd = ::open(dir.isEmpty() ? "." : dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveStaleTemporaries(target);
    return 0;
}

}  // namespace platform
