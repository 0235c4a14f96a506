// Two programs on one settings file: each operation's changes land on the
// file's latest contents, and neither program undoes the other's changes.
// The tests of two processes run this test program twice more as the two
// programs (IniFileTwoPrograms.DISABLED_Child, told what to do by its
// environment).
#include "platform/FileErrors.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>

#include "platform/RecordingSeams.h"
#include "tests/support/IniProbes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;
using testsupport::ReadAll;
using testsupport::ScopedLockWaitProbe;
using testsupport::ScopedSaveProbe;

// The file replaced as a saving program replaces it: a new file renamed over
// it. Without bytes: removed.
void Replace(const QString& path, const char* bytes) {
    if (!bytes) {
        ASSERT_TRUE(QFile::remove(path));
        return;
    }
    const QString fresh = path + ".new";
    {
        QFile f(fresh);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

// Another program saves the file while an operation runs: the operation's
// changes are made on what that program wrote, the rest of which stays.
TEST(IniFileTwoPrograms, AnOperationsChangesLandOnTheContentsTheFileHasWhenSaved) {
    using Op = std::function<void(IniFile&)>;
    const auto set = [](const char* section, const char* key, const char* value) {
        return [=](IniFile& f) { f.WriteString(section, key, value); };
    };
    const auto del = [](const char* section, const char* key) { return [=](IniFile& f) { f.DeleteKey(section, key); }; };
    const auto erase = [](const char* section) { return [=](IniFile& f) { f.EraseSection(section); }; };
    const auto dels = [](const char* section, QStringList keys) {
        return [=](IniFile& f) { f.DeleteKeys(section, keys); };
    };
    struct Case {
        const char* name;
        const char* before;
        const char* other;   // what the other program saved; nullptr: it removed the file
        std::vector<Op> ops;
        const char* after;
    };
    const Case cases[] = {
        {"a new key beside the other program's new section", "[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
         {set("A", "z", "3")}, "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"},
        {"a key both changed: the later change", "[A]\r\nx=1\r\n", "[A]\r\nx=2\r\nw=9\r\n", {set("a", "X", "3")},
         "[A]\r\nx=3\r\nw=9\r\n"},
        {"a key set twice: its last value, also the one it had", "[A]\r\nx=1\r\n", "[A]\r\nx=2\r\n",
         {set("A", "x", "5"), set("B", "b", "1"), set("A", "X", "1")}, "[A]\r\nx=1\r\n[B]\r\nb=1\r\n"},
        {"a deleted key", "[A]\r\nx=1\r\ny=2\r\n", "[A]\r\nx=1\r\ny=2\r\nn=3\r\n", {del("A", "y")},
         "[A]\r\nx=1\r\nn=3\r\n"},
        {"a key set, deleted and set again", "[A]\r\nx=1\r\ny=2\r\n", "[A]\r\nx=1\r\ny=2\r\nn=3\r\n",
         {set("A", "x", "5"), del("A", "x"), set("A", "x", "7")}, "[A]\r\ny=2\r\nn=3\r\nx=7\r\n"},
        {"keys deleted together, in two sections, with a set between", "[A]\r\nx=1\r\ny=2\r\nz=3\r\n[B]\r\nb=1\r\n",
         "[A]\r\nx=1\r\ny=2\r\nz=3\r\nn=4\r\n[B]\r\nb=1\r\nc=2\r\n",
         {dels("A", {"x", "Y"}), set("A", "x", "7"), dels("B", {"b"}), dels("a", {"z", "X"})}, "[A]\r\nn=4\r\n[B]\r\nc=2\r\n"},
        {"an erased section, with the other program's keys in it", "[A]\r\nx=1\r\n[B]\r\nb=1\r\n",
         "[A]\r\nx=1\r\nn=3\r\n[B]\r\nb=1\r\n", {erase("a")}, "[B]\r\nb=1\r\n"},
        {"keys set before an erase of their section go, keys set after it stay", "[A]\r\nx=1\r\n",
         "[A]\r\nx=1\r\n[C]\r\nc=1\r\n", {set("A", "k", "1"), erase("A"), set("A", "m", "2"), set("C", "d", "4")},
         "[C]\r\nc=1\r\nd=4\r\n[A]\r\nm=2\r\n"},
        {"the other program's line breaks", "[A]\r\nx=1\r\n", "[A]\nx=1\nw=0\n", {set("B", "y", "2")},
         "[A]\nx=1\nw=0\n[B]\ny=2\n"},
        {"a file the other program removed", "[A]\r\nx=1\r\n", nullptr, {set("A", "z", "3")}, "[A]\r\nz=3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        Replace(path, c.before);
        {
            IniFile ini(path);
            EXPECT_TRUE(ini.SectionExists("A"));
            Replace(path, c.other);
            for (const Op& op : c.ops) op(ini);
        }
        EXPECT_EQ(ReadAll(path), QByteArray(c.after));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    }
}

// Saves that fail keep the changes; the next operation reads the file the
// other program saved meanwhile with them made on it, and its save writes
// them there.
TEST(IniFileTwoPrograms, ChangesKeptAfterFailedSavesLandOnTheNewerFile) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    Replace(path, "[A]\r\nx=1\r\n");
    {
        ScopedSaveProbe probe([] { throw std::bad_alloc(); });
        { IniFile(path).WriteInteger("A", "y", 2); }
        Replace(path, "[A]\r\nx=5\r\n[B]\r\nz=3\r\n");
        {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadInteger("A", "x", 0), 5);
            EXPECT_EQ(ini.ReadInteger("B", "z", 0), 3);
            EXPECT_EQ(ini.ReadInteger("A", "y", 0), 2);
            ini.WriteInteger("A", "y", 4);
        }
        EXPECT_EQ(ReadAll(path), "[A]\r\nx=5\r\n[B]\r\nz=3\r\n");
    }
    { IniFile ini(path); }
    EXPECT_EQ(ReadAll(path), "[A]\r\nx=5\r\ny=4\r\n[B]\r\nz=3\r\n");
    EXPECT_EQ(seams.messages.notices.size(), 1u);
}

// ---- Two processes ----

constexpr char kRoleVar[] = "TESSALINE_INI_CHILD";
constexpr char kPathVar[] = "TESSALINE_INI_PATH";
constexpr char kOwnKeyVar[] = "TESSALINE_INI_OWN_KEY";
constexpr char kOtherKeyVar[] = "TESSALINE_INI_OTHER_KEY";

constexpr char kStart[] = "[A]\r\nx=0\r\n";
constexpr int kTurns = 200;

// A child says a line on its standard output and hears one on its input.
void Say(const char* line) {
    std::printf("@%s\n", line);
    std::fflush(stdout);
}

void Hear() {
    char line[64];
    if (!std::fgets(line, sizeof line, stdin)) ADD_FAILURE() << "the parent went away";
}

// The test program again, as one of the two programs.
class Child {
public:
    Child(const QString& role, const QString& path, const QString& ownKey = {}, const QString& otherKey = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRoleVar, role);
        env.insert(kPathVar, path);
        env.insert(kOwnKeyVar, ownKey);
        env.insert(kOtherKeyVar, otherKey);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationFilePath(),
                       {"--gtest_also_run_disabled_tests", "--gtest_filter=IniFileTwoPrograms.DISABLED_Child"});
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Until the child says the line; false when it ends first (the deadline
    // only keeps a broken child from hanging the test).
    bool Says(const char* line) {
        const QByteArray said = QByteArray("@") + line;
        const QDeadlineTimer deadline(kPatienceMs);
        for (;;) {
            while (process_.canReadLine()) {
                const QByteArray l = process_.readLine();
                output_ += l;
                if (l.trimmed() == said) return true;
            }
            if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
            process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        }
    }

    void Tell(const char* line) {
        process_.write(QByteArray(line) + "\n");
        process_.waitForBytesWritten();
    }

    // Its one test ran and passed, with no sanitizer report.
    bool Passed() {
        const bool finished = process_.waitForFinished(kPatienceMs);
        output_ += process_.readAll();
        return finished && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0 &&
               output_.contains("[  PASSED  ] 1 test.") && !output_.contains("Sanitizer");
    }

    std::string Output() const { return output_.toStdString(); }

private:
    static constexpr int kPatienceMs = 120000;
    QProcess process_;
    QByteArray output_;
};

// What a child reads straight from the file: the value of a key (the tests'
// keys are unique in it), 0 when missing.
int ValueIn(const QByteArray& file, const QString& key) {
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toInt();
    return 0;
}

// How many operations a child has finished and checked, in a file of its own.
QString CountFile(const QString& path, const QString& key) { return QFileInfo(path).dir().filePath(key + ".done"); }

int ReadCount(const QString& file) { return QString::fromUtf8(ReadAll(file)).toInt(); }

void WriteCount(const QString& file, int n) {
    const QString fresh = file + ".new";
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::number(n));
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()), 0);
}

// Saves while the parent holds it inside the save, with the file locked.
void HoldTheFileWhileSaving(const QString& path, platform::ScopedSeams& seams) {
    ScopedSaveProbe probe([] {
        Say("holding");
        Hear();
    });
    { IniFile(path).WriteInteger("Hold", "Language", 1); }
    EXPECT_TRUE(seams.messages.notices.empty());
}

// Saves a change while the other program holds the file.
void ChangeWhileTheFileIsHeld(const QString& path, platform::ScopedSeams& seams) {
    bool waited = false;
    ScopedLockWaitProbe probe([&] {
        waited = true;
        Say("waiting");
    });
    { IniFile(path).WriteInteger("Other", "Check", 1); }
    EXPECT_TRUE(seams.messages.notices.empty());
    if (waited) Hear();   // the other program has ended
}

// Cannot get the file while the other program holds it for longer than a
// save waits: tells it once, keeps the change, saves it later.
void GiveUpAndSaveLater(const QString& path, platform::ScopedSeams& seams) {
    { IniFile(path).WriteInteger("Other", "Check", 1); }
    ASSERT_EQ(seams.messages.notices.size(), 1u);
    const QString text = seams.messages.notices[0].text;
    const QString shownPath = QFileInfo(path).canonicalFilePath();
    EXPECT_TRUE(text.contains("Settings cannot be saved to " + shownPath + " (another program holds the file).")) << text.toStdString();
    EXPECT_TRUE(text.contains("设置无法保存到 " + shownPath + "（另一个程序正占用该文件）。")) << text.toStdString();
    EXPECT_TRUE(text.contains("kept in memory")) << text.toStdString();
    EXPECT_TRUE(seams.messages.shown.empty()) << "a notice, never a box that waits";
    EXPECT_EQ(ReadAll(path), kStart);
    Say("not saved");
    Hear();   // the other program has saved and ended
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Other", "Check", 0), 1);
        EXPECT_EQ(ini.ReadInteger("Hold", "Language", 0), 1);
    }
    EXPECT_EQ(seams.messages.notices.size(), 1u) << "told once";
}

// Sets its own key to 1, 2, ... kTurns, one operation each, while the other
// program does the same with its key. Before each operation the file holds
// its own last value (nothing undid it), after it the new one, and the
// other program's key is at least what that program had finished before
// the operation began.
void TakeTurns(const QString& path, platform::ScopedSeams& seams) {
    const QString own = qEnvironmentVariable(kOwnKeyVar), other = qEnvironmentVariable(kOtherKeyVar);
    const QString ownCount = CountFile(path, own), otherCount = CountFile(path, other);
    Say("ready");
    Hear();
    int undone = 0;
    for (int i = 1; i <= kTurns; ++i) {
        const int before = ValueIn(ReadAll(path), own);
        const int othersDone = ReadCount(otherCount);
        { IniFile(path).WriteInteger("Turns", own, i); }
        const QByteArray after = ReadAll(path);
        const bool kept = before == i - 1 && ValueIn(after, own) == i && ValueIn(after, other) >= othersDone;
        if (!kept && ++undone <= 3)
            ADD_FAILURE() << "operation " << i << ": " << own.toStdString() << " was " << before << ", then "
                          << ValueIn(after, own) << "; " << other.toStdString() << " " << ValueIn(after, other)
                          << " after it had finished " << othersDone;
        WriteCount(ownCount, i);
    }
    EXPECT_EQ(undone, 0) << "operations that found a change undone";
    EXPECT_TRUE(seams.messages.notices.empty());
}

// Holds the file's lock, as another program's save or `flock` would, until
// told to let it go.
void HoldTheLock(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    Say("locked");
    Hear();
    ::close(fd);
}

TEST(IniFileTwoPrograms, DISABLED_Child) {
    const QString role = qEnvironmentVariable(kRoleVar);
    if (role.isEmpty()) GTEST_SKIP() << "one of two programs that the tests of two programs start";
    const QString path = qEnvironmentVariable(kPathVar);
    platform::ScopedSeams seams;
    if (role == "lock") HoldTheLock(path);
    else if (role == "hold") HoldTheFileWhileSaving(path, seams);
    else if (role == "change") ChangeWhileTheFileIsHeld(path, seams);
    else if (role == "give up") GiveUpAndSaveLater(path, seams);
    else if (role == "turns") TakeTurns(path, seams);
    else ADD_FAILURE() << "no such role: " << role.toStdString();
}

// One program holds the file inside its save of a key while the other, in
// role, saves one of its own; once the other says it is waiting, or has
// given up, the first goes on. Both keys are in the file at the end.
void WhileTheOtherProgramHoldsTheFile(const char* role, const char* waiting) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    Replace(path, kStart);
    Child holder("hold", path);
    ASSERT_TRUE(holder.Says("holding")) << holder.Output();
    Child other(role, path);
    ASSERT_TRUE(other.Says(waiting)) << other.Output();
    holder.Tell("go");
    EXPECT_TRUE(holder.Passed()) << holder.Output();
    other.Tell("go");
    EXPECT_TRUE(other.Passed()) << other.Output();
    EXPECT_EQ(ReadAll(path), QByteArray(kStart) + "[Hold]\r\nLanguage=1\r\n[Other]\r\nCheck=1\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
}

// A language switch in one program while the other's save of a check box is
// held up: both changes are in the file.
TEST(IniFileTwoPrograms, AChangeSavedWhileTheOtherProgramSavesLandsOnItsFile) {
    WhileTheOtherProgramHoldsTheFile("change", "waiting");
}

TEST(IniFileTwoPrograms, AProgramThatCannotGetTheFileTellsItOnceAndSavesLater) {
    WhileTheOtherProgramHoldsTheFile("give up", "not saved");
}

TEST(IniFileTwoPrograms, ManyOperationsOfTwoProgramsNeverUndoEachOthersChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    Replace(path, kStart);
    Child a("turns", path, "A", "B");
    Child b("turns", path, "B", "A");
    ASSERT_TRUE(a.Says("ready")) << a.Output();
    ASSERT_TRUE(b.Says("ready")) << b.Output();
    a.Tell("go");
    b.Tell("go");
    EXPECT_TRUE(a.Passed()) << a.Output();
    EXPECT_TRUE(b.Passed()) << b.Output();
    const QByteArray file = ReadAll(path);
    EXPECT_EQ(ValueIn(file, "A"), kTurns) << file.toStdString();
    EXPECT_EQ(ValueIn(file, "B"), kTurns) << file.toStdString();
}

// Runs the event loop until the condition holds (the deadline only keeps a
// broken run from hanging the test).
bool RunEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Another program holds the file: the first save that finds it held waits
// and tells it; until a save succeeds again no operation waits, whether it
// changes something or not. The kept changes land from the event loop once
// the file is free, with no further operation; a later incident is told again.
// A settings file that another program (a child holding its lock) holds
// at times; the saves' waits for the lock are counted.
class IniFileHeldByAnotherProgram : public ::testing::Test {
protected:
    void SetUp() override { Replace(path, kStart); }
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    int waits = 0;
    ScopedLockWaitProbe probe{[this] { ++waits; }};
};

TEST_F(IniFileHeldByAnotherProgram, IsWaitedForAndToldOncePerIncidentAndItsChangesLandWhenItIsFree) {
    {
        Child holder("lock", path);
        ASSERT_TRUE(holder.Says("locked")) << holder.Output();
        { IniFile(path).WriteInteger("SETTING", "Language", 1); }
        EXPECT_EQ(waits, 1);
        ASSERT_EQ(seams.messages.notices.size(), 1u);
        EXPECT_TRUE(seams.messages.notices[0].text.contains("(another program holds the file)"));

        { IniFile(path).WriteBool("Unit1", "suiCheckBox1", true); }           // a ticked box
        { EXPECT_EQ(IniFile(path).ReadInteger("SETTING", "Language", 0), 1); }  // a read
        { IniFile(path).WriteInteger("SETTING", "Language", 1); }              // a write that changes nothing
        {
            IniFile outer(path);
            IniFile(path).WriteInteger("SETTING", "Row", 4);
        }
        EXPECT_EQ(waits, 1) << "no later operation waits for the lock";
        EXPECT_EQ(seams.messages.notices.size(), 1u) << "told once";
        EXPECT_EQ(ReadAll(path), kStart);
        holder.Tell("go");
        EXPECT_TRUE(holder.Passed()) << holder.Output();
    }
    const QByteArray landed = QByteArray(kStart) + "[SETTING]\r\nLanguage=1\r\nRow=4\r\n[Unit1]\r\nsuiCheckBox1=1\r\n";
    EXPECT_TRUE(RunEventsUntil([&] { return ReadAll(path) == landed; })) << ReadAll(path).toStdString();
    EXPECT_EQ(seams.messages.notices.size(), 1u);

    // A second incident, after the save that succeeded: waited for and told again.
    {
        Child holder("lock", path);
        ASSERT_TRUE(holder.Says("locked")) << holder.Output();
        { IniFile(path).WriteInteger("SETTING", "Language", 2); }
        EXPECT_EQ(waits, 2);
        ASSERT_EQ(seams.messages.notices.size(), 2u) << "a new incident is told";
        EXPECT_EQ(seams.messages.notices[1].text, seams.messages.notices[0].text);
        EXPECT_EQ(ReadAll(path), landed);
        holder.Tell("go");
        EXPECT_TRUE(holder.Passed()) << holder.Output();
    }
    QByteArray relanded = landed;
    relanded.replace("Language=1", "Language=2");
    EXPECT_TRUE(RunEventsUntil([&] { return ReadAll(path) == relanded; })) << ReadAll(path).toStdString();
    EXPECT_EQ(seams.messages.notices.size(), 2u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
}

// At close, changes that cannot be saved after one wait are given back with
// the reason; the file stays as it was.
TEST_F(IniFileHeldByAnotherProgram, ChangesThatCannotBeSavedAtCloseAreGivenBack) {
    Child holder("lock", path);
    ASSERT_TRUE(holder.Says("locked")) << holder.Output();
    { IniFile(path).WriteBool("Unit1", "suiCheckBox1", true); }
    ASSERT_EQ(waits, 1);
    const auto unsavedHere = [&] {
        std::vector<IniFile::Unsaved> here;
        for (const IniFile::Unsaved& u : IniFile::SaveUnsaved())
            if (u.path == QFileInfo(path).canonicalFilePath()) here.push_back(u);
        return here;
    };
    const std::vector<IniFile::Unsaved> unsaved = unsavedHere();
    EXPECT_EQ(waits, 2) << "the close waits once more";
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(unsaved[0].err, platform::kHeldElsewhere);
    EXPECT_EQ(ReadAll(path), kStart);
    holder.Tell("go");
    EXPECT_TRUE(holder.Passed()) << holder.Output();

    // Free again: the close saves them.
    EXPECT_TRUE(unsavedHere().empty());
    EXPECT_EQ(ReadAll(path), QByteArray(kStart) + "[Unit1]\r\nsuiCheckBox1=1\r\n");
}

// Writes of values that reads already give neither wait for the holder nor
// begin an incident, at close neither: the first change after them is the
// first refused one, waited for and told once; all of it lands once the
// file is free.
TEST_F(IniFileHeldByAnotherProgram, AWriteOfWhatAReadGivesNeverWaitsAndBeginsNoIncident) {
    {
        Child holder("lock", path);
        ASSERT_TRUE(holder.Says("locked")) << holder.Output();
        { IniFile(path).WriteInteger("WallPopList", "ListLeng", 0, 0); }
        { IniFile(path).WriteBool("MatrixRoll", "OnOff", false, false); }
        EXPECT_TRUE(IniFile::SaveUnsaved().empty());
        EXPECT_EQ(waits, 0);
        EXPECT_TRUE(seams.messages.notices.empty());

        { IniFile(path).WriteBool("Unit1", "suiCheckBox1", true); }
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(seams.messages.notices.size(), 1u);
        EXPECT_EQ(ReadAll(path), kStart);
        holder.Tell("go");
        EXPECT_TRUE(holder.Passed()) << holder.Output();
    }
    const QByteArray landed =
        QByteArray(kStart) + "[WallPopList]\r\nListLeng=0\r\n[MatrixRoll]\r\nOnOff=0\r\n[Unit1]\r\nsuiCheckBox1=1\r\n";
    EXPECT_TRUE(RunEventsUntil([&] { return ReadAll(path) == landed; })) << ReadAll(path).toStdString();
    EXPECT_EQ(seams.messages.notices.size(), 1u);
}

}  // namespace
