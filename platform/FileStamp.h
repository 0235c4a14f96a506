#pragma once
// Which file a path named, and its state: how a program tells that another
// one saved the file since it read it. The times are as fine as the kernel's
// clock tick, and a removed file's inode number is soon given to a new one:
// where the file system keeps the inode's generation (read from an open
// file), that tells two files of one number and tick apart.

#include <QByteArray>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

namespace platform {

struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    bool hasGeneration = false;
    long generation = 0;

    static FileStamp Of(const struct stat& st);
    // The file the path names now; a missing file's stamp when there is none.
    static FileStamp OfPath(const QByteArray& path);
    // An open file, its generation included.
    static FileStamp OfOpen(int fd, const struct stat& st);
    void TakeGeneration(int fd);
    // The same file unchanged; a generation counts where both stamps have one.
    bool operator==(const FileStamp& o) const;
};

}  // namespace platform
