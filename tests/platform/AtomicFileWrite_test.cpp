#include "platform/AtomicFileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/QtPrint.h"

namespace {

using platform::WriteFileAtomically;

mode_t ModeOf(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The temporary file holds the whole file with mode 0600; then the file gets
// the target's mode, or for a new file the mode the umask gives.
TEST(AtomicFileWrite, TheTemporaryFileIsPrivateUntilItTakesTheTargetsMode) {
    const mode_t oldMask = ::umask(022);
    struct Case {
        const char* name;
        mode_t before;   // 0: no file
        mode_t after;
    } cases[] = {
        {"owner only", 0600, 0600},
        {"group reads", 0640, 0640},
        {"everyone reads", 0644, 0644},
        {"new file", 0, 0644},
    };
    const QByteArray data = "[DisplayLogin]\r\nUser=x\r\n[Access]\r\nKey=y\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QByteArray target = QFile::encodeName(dir.filePath("Setting.ini"));
        if (c.before) {
            QFile f(QFile::decodeName(target));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            ASSERT_EQ(::chmod(target.constData(), c.before), 0);
        }
        int calls = 0;
        const int err = WriteFileAtomically(target, data, [&](int fd) {
            ++calls;
            struct stat st;
            ASSERT_EQ(::fstat(fd, &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(st.st_size, data.size());
        });
        EXPECT_EQ(err, 0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ModeOf(target), c.after);
        QFile f(QFile::decodeName(target));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), data);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    }
    ::umask(oldMask);
}

}  // namespace
