/*
 * Tests WriteFileAtomically and IniFile. A save first fills a temporary file with mode 0600, which
 * the callback inspects through its descriptor. The target then gets the old file's mode, or the
 * umask's mode for a new file, and no temporary file is left. A save, and the first read of a
 * settings file, also remove leftover temporary files named after the target, a process id and a
 * counter, when that process no longer exists. ChildProcess forks helpers so that both a gone and
 * a running process id are at hand.
 */
#include "platform/AtomicFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/IniFile.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::WriteFileAtomically;

// Keeps the permission, setuid, setgid and sticky bits. A failed stat, such as for a missing file,
// gives 0.
mode_t ModeOf(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The temporary file holds the whole file with mode 0600; then the file gets
// the target's mode, or for a new file the mode the umask gives.
TEST(AtomicFileWrite, TheTemporaryFileIsPrivateUntilItTakesTheTargetsMode) {
    // With umask 022, a new file is expected to end with 0644. The old mask is restored after the
    // loop.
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
        // The callback must run exactly once, while the temporary file already holds all of data
        // but is still 0600.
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
        // Only the target remains, so the temporary file was renamed over it and not left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    }
    ::umask(oldMask);
}

// A process of the test's: running until released, or already gone.
class ChildProcess {
public:
    // If pipe fails, pid_ stays -1 and the tests' ASSERT_GT on Pid() stops them.
    explicit ChildProcess(bool running) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[1]);
            char c;
            if (running) (void)!::read(fds[0], &c, 1);   // until the test closes its end
            ::_exit(0);
        }
        ::close(fds[0]);
        release_ = fds[1];
        // A child that is not to run is released and reaped at once, so its pid names no process
        // (checked with kill at 281).
        if (!running) Release();
    }
    ~ChildProcess() { Release(); }
    pid_t Pid() const { return pid_; }

private:
    // Safe to call twice: the write end is closed and the child waited for only once. The
    // destructor ends a running child this way.
    void Release() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (pid_ > 0 && !reaped_) ::waitpid(pid_, nullptr, 0);
        reaped_ = true;
    }
    pid_t pid_ = -1;
    int release_ = -1;
    bool reaped_ = false;
};

// On a failed open, the ASSERT returns from this helper only.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("[SETTING]\r\nRow=");
}

// A save removes what killed saves left beside its file, and only that: a
// running process's temporary file stays, and so does every other name.
TEST(AtomicFileWrite, ASaveRemovesTheTemporaryFilesOfProcessesThatAreGone) {
    ChildProcess gone(false), running(true);
    ASSERT_GT(gone.Pid(), 0);
    ASSERT_GT(running.Pid(), 0);
    ASSERT_EQ(::kill(gone.Pid(), 0), -1);
    const QString dead = QString::number(gone.Pid());
    const QString live = QString::number(running.Pid());
    const QString self = QString::number(::getpid());

    QTemporaryDir dir;
    QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir("sub"));
    // A folder carrying a gone process's temporary name must stay a folder (checked at 316).
    ASSERT_TRUE(folder.mkdir("Setting.ini.tmp" + dead + ".5"));
    // Only names of the exact form name, "tmp", a gone process's pid, ".", then a counter are
    // expected to go.
    const QStringList removed = {"Setting.ini.tmp" + dead + ".1", "Setting.ini.tmp" + dead + ".27"};
    // Each kept name departs from that form once: another process, a missing or empty counter, a
    // suffix, a non-digit, a leading zero, a sign, an overflowing pid, other case, another base
    // name, or another folder.
    const QStringList kept = {
        "Setting.ini.tmp" + live + ".3",      // a save under way in another program
        "Setting.ini.tmp" + self + ".9",      // this program's own
        "Setting.ini.tmp1.4",                 // a process not ours to look at
        "Setting.ini.tmp" + dead,             // other names
        "Setting.ini.tmp" + dead + ".",
        "Setting.ini.tmp" + dead + ".1.bak",
        "Setting.ini.tmp" + dead + ".x",
        "Setting.ini.tmp" + dead + ".01",
        "Setting.ini.tmp0" + dead + ".1",
        "Setting.ini.tmp+" + dead + ".1",
        "Setting.ini.tmp" + dead + "x.1",
        "Setting.ini.tmp99999999999999999999.1",
        "setting.ini.tmp" + dead + ".1",
        "Other.ini.tmp" + dead + ".1",
        "XSetting.ini.tmp" + dead + ".1",
        "Setting.ini.bak",
        "sub/Setting.ini.tmp" + dead + ".1",  // another folder
    };
    for (const QString& name : removed + kept) Touch(dir.filePath(name));
    // A symbolic link under a stale-looking name must survive as a link (checked at 317).
    ASSERT_TRUE(QFile::link(dir.filePath("Setting.ini.bak"), dir.filePath("Setting.ini.tmp" + dead + ".6")));

    EXPECT_EQ(WriteFileAtomically(QFile::encodeName(dir.filePath("Setting.ini")), "[SETTING]\r\nRow=3\r\n"), 0);
    for (const QString& name : removed) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("Setting.ini.tmp" + dead + ".5")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath("Setting.ini.tmp" + dead + ".6")).isSymLink());
    // The entry in sub is not in this folder, so kept.size()-1. The 4 counts Setting.ini, sub, the
    // ".5" folder and the ".6" link.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot).size(),
              kept.size() - 1 + 4) << "kept, the file, the folders and the link";
}

// The first read of a settings file removes what killed saves left beside
// it, by the same rules, although the program saves nothing.
TEST(AtomicFileWrite, TheFirstReadOfASettingsFileRemovesTheTemporaryFilesOfProcessesThatAreGone) {
    ChildProcess gone(false), running(true);
    ASSERT_GT(gone.Pid(), 0);
    ASSERT_GT(running.Pid(), 0);
    QTemporaryDir dir;
    const QString stale = dir.filePath("Setting.ini.tmp" + QString::number(gone.Pid()) + ".1");
    const QString live = dir.filePath("Setting.ini.tmp" + QString::number(running.Pid()) + ".2");
    const QString path = dir.filePath("Setting.ini");
    for (const QString& name : {stale, live, path}) Touch(name);
    {
        // Col is absent from the touched file, so the default 3 comes back. Only the read runs,
        // with no save.
        platform::IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("SETTING", "Col", 3), 3);
    }
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(live));
    // A write count of 0 shows the stale file went without any save of the settings file.
    EXPECT_EQ(platform::IniFile::CountersFor(path).writes, 0u);
}

}  // namespace
