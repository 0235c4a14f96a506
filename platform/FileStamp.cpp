/*
 * Builds file stamps from a stat result, a path or an open descriptor, and compares them. OfPath
 * gives a missing file's stamp when stat fails, and OfOpen adds the generation that only an open
 * descriptor can give.
 */
#include "platform/FileStamp.h"

#include <linux/fs.h>
#include <sys/ioctl.h>

namespace platform {

FileStamp FileStamp::Of(const struct stat& st) { return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

FileStamp FileStamp::OfPath(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? Of(st) : FileStamp{};
}

FileStamp FileStamp::OfOpen(int fd, const struct stat& st) {
    FileStamp stamp = Of(st);
    stamp.TakeGeneration(fd);
    return stamp;
}

void FileStamp::TakeGeneration(int fd) {
    long g = 0;
    // Where the file system keeps no generation, the ioctl fails: the stamp then holds 0 and
    // equality ignores the generation.
    hasGeneration = ::ioctl(fd, FS_IOC_GETVERSION, &g) == 0;
    generation = hasGeneration ? g : 0;
}

bool FileStamp::operator==(const FileStamp& o) const {
    if (exists != o.exists) return false;
    // Two missing files compare equal, whatever else their stamps hold.
    if (!exists) return true;
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec &&
           (!hasGeneration || !o.hasGeneration || generation == o.generation);
}

}  // namespace platform
