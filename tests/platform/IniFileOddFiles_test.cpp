// A settings file that is not a regular file, or that was made read-only:
// never blocks an operation, is never replaced, and is told once.
#include "platform/FileErrors.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/RecordingSeams.h"
#include "platform/SettingsFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;
using testsupport::ReadAll;
using testsupport::WriteAll;

struct stat StatOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Why the changes of that file could not be saved at close; 0: saved.
int UnsavedAtClose(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const IniFile::Unsaved& u : IniFile::SaveUnsaved())
        if (u.path == canonical) return u.err;
    return 0;
}

// What stands at the path in place of a settings file. Every document of a
// link is its target's: each case links to a device of its own.
enum class Odd { Pipe, Socket, NullLink, ZeroLink };

void MakeOdd(Odd kind, const QString& path, int* socketFd) {
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Odd::Pipe: ASSERT_EQ(::mkfifo(native.constData(), 0644), 0); break;
    case Odd::Socket: {
        *socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(*socketFd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        ASSERT_EQ(::bind(*socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        break;
    }
    case Odd::NullLink: ASSERT_TRUE(QFile::link("/dev/null", path)); break;
    case Odd::ZeroLink: ASSERT_TRUE(QFile::link("/dev/zero", path)); break;
    }
}

// Should an operation block opening a pipe, the guard opens its other end
// after a while, and again for each later open, so that the test ends and
// fails instead of hanging.
class PipeGuard {
public:
    explicit PipeGuard(const QString& path) : path_(QFile::encodeName(path)) {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            std::chrono::milliseconds patience = std::chrono::seconds(30);
            while (!done_.wait_for(lock, patience, [this] { return finished_; })) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    blocked_ = true;
                    ::close(fd);
                }
                patience = std::chrono::milliseconds(10);
            }
        });
    }
    ~PipeGuard() { Finish(); }
    // Whether an operation was found blocked on the pipe.
    bool Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) thread_.join();
        return blocked_;
    }

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};

// A pipe, a socket or a link to a device as "Setting.ini", there at start or
// put in place while the program runs: no operation blocks; reads give the
// defaults and what this program wrote since, writes stay in memory, the
// file stays what it is, and the first save that meets it tells it, once.
TEST(IniFileOddFiles, AFileThatIsNotARegularFileIsNeitherReadNorWrittenAndToldOnce) {
    struct Case {
        const char* name;
        Odd kind;
        bool atStart;
    } cases[] = {
        {"a pipe at start", Odd::Pipe, true},
        {"a pipe put in place while running", Odd::Pipe, false},
        {"a socket at start", Odd::Socket, true},
        {"a link to a device at start", Odd::NullLink, true},
        {"a link to a device put in place while running", Odd::ZeroLink, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedSeams seams;
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        int socketFd = -1;
        if (c.atStart) {
            MakeOdd(c.kind, path, &socketFd);
        } else {
            WriteAll(path, "[SETTING]\r\nRow=4\r\n");
            platform::SettingsFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Row", 3), 4);
            ASSERT_TRUE(QFile::remove(path));
            MakeOdd(c.kind, path, &socketFd);
        }
        const struct stat before = StatOf(path);
        PipeGuard guard(path);
        {
            platform::SettingsFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Row", 3), 3);
            ini.WriteInteger("SETTING", "Language", 1);
        }
        for (int i = 0; i < 2; ++i) {
            platform::SettingsFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Language", 0), 1) << "reads go on from memory";
            ini.WriteInteger("SETTING", "Began", i);
        }
        EXPECT_EQ(UnsavedAtClose(path), platform::kNotRegularFile);
        EXPECT_FALSE(guard.Finish()) << "an operation blocked on the pipe";
        ASSERT_EQ(seams.messages.notices.size(), 1u) << "told once";
        const QString text = seams.messages.notices[0].text;
        EXPECT_TRUE(text.contains("(not a regular file)")) << text.toStdString();
        EXPECT_TRUE(text.contains("（不是普通文件）")) << text.toStdString();
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file stays what it is";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"Setting.ini"});
        if (socketFd >= 0) ::close(socketFd);
    }
}

// A read-only "Setting.ini" (no write bit at all, so that it holds for root
// as well) stays as it is: bytes, file, owner and mode. The save is told
// once as read-only, the changes are kept in memory, and they are saved
// once the file may be written again.
TEST(IniFileOddFiles, AReadOnlyFileIsKeptAndToldOnce) {
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        platform::ScopedSeams seams;
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        const QByteArray before = "[SETTING]\r\nLanguage=0\r\n";
        WriteAll(path, before);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        const struct stat was = StatOf(path);
        {
            IniFile ini(path);
            ini.WriteInteger("SETTING", "Language", 1);
        }
        {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Language", 0), 1) << "kept in memory";
            ini.WriteBool("Unit1", "suiCheckBox1", true);
        }
        const struct stat is = StatOf(path);
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(is.st_ino, was.st_ino);
        EXPECT_EQ(is.st_mode, was.st_mode);
        EXPECT_EQ(is.st_uid, was.st_uid);
        EXPECT_EQ(IniFile::CountersFor(path).writes, 0u);
        ASSERT_EQ(seams.messages.notices.size(), 1u) << "told once";
        const QString text = seams.messages.notices[0].text;
        EXPECT_TRUE(text.contains("Settings cannot be saved to " + QFileInfo(path).canonicalFilePath() + " (read-only).")) << text.toStdString();
        EXPECT_TRUE(text.contains("（只读）")) << text.toStdString();
        EXPECT_EQ(UnsavedAtClose(path), platform::kReadOnly);

        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        { IniFile ini(path); }
        EXPECT_EQ(ReadAll(path), "[SETTING]\r\nLanguage=1\r\n[Unit1]\r\nsuiCheckBox1=1\r\n");
        EXPECT_EQ(seams.messages.notices.size(), 1u);
    }
}

// As-read writes on a read-only file: a value that a read already gives (the
// key missing and the value its default, or the key holding it in another
// spelling) loses nothing when refused and is neither told nor given back at
// close; any other value is a change, told once. Either lands once the file
// may be written.
TEST(IniFileOddFiles, AWriteOfWhatAReadGivesIsNoLossWhenTheFileRefusesIt) {
    const QByteArray before = "[SETTING]\r\nLanguage = 0\r\n[MatrixRoll]\r\nOnOff=2\r\n";
    struct Case {
        const char* name;
        std::function<void(IniFile&)> write;
        bool change;
        const char* landed;
    } cases[] = {
        {"a missing key, its default", [](IniFile& ini) { ini.WriteInteger("WallPopList", "ListLeng", 0, 0); }, false,
         "[SETTING]\r\nLanguage = 0\r\n[MatrixRoll]\r\nOnOff=2\r\n[WallPopList]\r\nListLeng=0\r\n"},
        {"a key that reads the same", [](IniFile& ini) { ini.WriteInteger("SETTING", "Language", 0, 0); }, false,
         "[SETTING]\r\nLanguage=0\r\n[MatrixRoll]\r\nOnOff=2\r\n"},
        {"a flag that reads the same", [](IniFile& ini) { ini.WriteBool("MatrixRoll", "OnOff", true, false); }, false,
         "[SETTING]\r\nLanguage = 0\r\n[MatrixRoll]\r\nOnOff=1\r\n"},
        {"a missing key, another value", [](IniFile& ini) { ini.WriteInteger("WallPopList", "ListLeng", 2, 0); }, true,
         "[SETTING]\r\nLanguage = 0\r\n[MatrixRoll]\r\nOnOff=2\r\n[WallPopList]\r\nListLeng=2\r\n"},
        {"a key that reads otherwise", [](IniFile& ini) { ini.WriteBool("MatrixRoll", "OnOff", false, false); }, true,
         "[SETTING]\r\nLanguage = 0\r\n[MatrixRoll]\r\nOnOff=0\r\n"},
        {"with a change beside it",
         [](IniFile& ini) {
             ini.WriteInteger("WallPopList", "ListLeng", 0, 0);
             ini.WriteInteger("SETTING", "Row", 4);
         },
         true, "[SETTING]\r\nLanguage = 0\r\nRow=4\r\n[MatrixRoll]\r\nOnOff=2\r\n[WallPopList]\r\nListLeng=0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedSeams seams;
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        WriteAll(path, before);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        for (int i = 0; i < 2; ++i) {
            IniFile ini(path);
            c.write(ini);
        }
        EXPECT_EQ(seams.messages.notices.size(), c.change ? 1u : 0u);
        EXPECT_EQ(UnsavedAtClose(path), c.change ? platform::kReadOnly : 0);
        EXPECT_EQ(ReadAll(path), before);

        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        EXPECT_EQ(UnsavedAtClose(path), 0);
        EXPECT_EQ(ReadAll(path), c.landed);
    }
}

// A file that the program's user may not write, in a folder where it could
// put a new one in its place (an administrator's file, the program run by an
// operator): kept as it is, owner included, and told as read-only.
TEST(IniFileOddFiles, AFileTheUserMayNotWriteIsKeptAlthoughItsFolderIsWritable) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user's";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath("Setting.ini");
    const QByteArray before = "[SETTING]\r\nLanguage=0\r\n";
    WriteAll(path, before);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    const struct stat was = StatOf(path);

    // The operator's program: another user, one operation, one notice.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        platform::ScopedSeams seams;
        { IniFile(path).WriteInteger("SETTING", "Language", 1); }
        const bool told = seams.messages.notices.size() == 1 &&
                          seams.messages.notices[0].text.contains("(read-only)");
        ::_exit(told ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const struct stat is = StatOf(path);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(is.st_ino, was.st_ino);
    EXPECT_EQ(is.st_uid, 0u);
    EXPECT_EQ(is.st_mode, was.st_mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
}

}  // namespace
