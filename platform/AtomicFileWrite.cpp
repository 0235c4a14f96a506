#include "platform/AtomicFileWrite.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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

}  // namespace

int WriteFileAtomically(const QByteArray& target, const QByteArray& data, const std::function<void(int fd)>& written) {
    static unsigned counter = 0;
    struct stat old;
    const bool hadOld = ::stat(target.constData(), &old) == 0;

    QByteArray tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = target + ".tmp" + QByteArray::number(::getpid()) + "." + QByteArray::number(++counter);
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
        if (hadOld && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to change */ }
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.constData(), target.constData()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.constData());
        return err;
    }
    QByteArray dir = target.left(target.lastIndexOf('/') + 1);
    int dfd = ::open(dir.isEmpty() ? "." : dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

}  // namespace platform
