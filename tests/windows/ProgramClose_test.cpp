// The program's close, whole, in a process of its own: what it tells of the
// settings file at the end, how long the closed window waits for another
// program's lock, and the stop signals that end it as a close does.
#include "windows/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AppState.h"
#include "core/ExitStatus.h"
#include "core/SettingsNotSaved.h"
#include "platform/FileErrors.h"
#include "platform/IniFile.h"
#include "platform/Seams.h"
#include "platform/SerialPortMap.h"
#include "tests/support/DisabledTestRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/IniProbes.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::PtyPair;
using testsupport::ReadAll;
using testsupport::TestFolder;
using testsupport::WriteAll;

constexpr char kFolderVariable[] = "TESSALINE_FOLDER";
constexpr char kWallVariable[] = "TESSALINE_WALL_DEVICE";
constexpr char kStepsVariable[] = "TESSALINE_STEPS";
constexpr char kUnanswered[] = "Power off every screen?";

// Run by the tests below, each in a process of its own: the whole program
// with its production windows on the folder TESSALINE_FOLDER, link 1 on the
// device TESSALINE_WALL_DEVICE. Once the loop runs, the operator takes the
// steps of TESSALINE_STEPS in order:
//   tick    ticks the roaming page's suiCheckBox1 (a change of the file)
//   roll    switches polling on (a value the close writes)
//   close   closes the main window
//   ready   says "ready" and waits (for a signal from the test)
//   ask     asks a question that the hand leaves unanswered, then says
//           how it was answered
//   hup     with no loop yet: raises SIGHUP at the first box, unanswered
//   untick  clicks suiCheckBox1 again
//   language N  chooses window language N (0, 1, 2) from the menu
// The hand says each notice and box as it appears, and after each step
// ("notice: ..." and "box: ..." on standard output), and answers it; each wait for another
// program's lock says whether the main window is still shown. The process
// ends with the program's exit status.
TEST(ProgramClose, DISABLED_Run) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "run by the other tests of ProgramClose";
    const QStringList steps = qEnvironmentVariable(kStepsVariable).split(',', Qt::SkipEmptyParts);
    const auto say = [](QString line) {
        line.replace('\n', " | ");
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    int status = -1;
    {
        const QString wall = qEnvironmentVariable(kWallVariable);
        platform::InstallDefaultDevices(
            [wall](int portNo) { return portNo == 1 ? wall : QStringLiteral("/nonexistent/COM%1").arg(portNo); });
        core::App() = core::AppState();
        core::App().ExeDir = folder;
        testsupport::ScopedLockWaitProbe waits([&] {
            say(Form1 && Form1->isVisible() ? "lock wait, window shown" : "lock wait, window gone");
        });
        bool hupRaised = false;
        const auto look = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->text() == kUnanswered) continue;
                const bool notice = box->objectName() == QLatin1String("NoticeWindow");
                if (!notice && steps.contains("hup")) {
                    if (!hupRaised) say("box: " + box->text());
                    if (!hupRaised) ::raise(SIGHUP);
                    hupRaised = true;
                    continue;
                }
                say((notice ? "notice: " : "box: ") + box->text());
                box->button(QMessageBox::Ok)->click();
            }
        };
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, look);
        hand.start(10);
        status = RunProgram([&] {
            look();   // what the start brought up
            for (const QString& step : steps) {
                if (step == "tick") Form1->suiCheckBox1->click();
                if (step == "roll") core::App().MatrixRollOnOff = true;
                if (step == "close") Form1->close();
                if (step == "ready") say("ready");
                if (step == "ask") {
                    const platform::MsgAnswer answer = platform::messages().Show(
                        kUnanswered, "Tessaline", platform::MsgButtons::YesNo, platform::MsgIcon::Question);
                    say(answer == platform::MsgAnswer::Yes ? "answered: yes" : "answered: not yes");
                }
                if (step == "untick") Form1->suiCheckBox1->click();
                if (step == "language 0") Form1->N17Click();
                if (step == "language 1") Form1->N18Click();
                if (step == "language 2") Form1->N64Click();
                look();   // what the step brought up, before the next one
            }
        });
        platform::InstallDefaultDevices({});
    }
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 99 : status);
}

// The run above, from outside.
class Child : public testsupport::DisabledTestRun {
public:
    Child(const TestFolder& folder, const QString& steps, const QString& wall)
        : DisabledTestRun("ProgramClose.DISABLED_Run",
                          {{kFolderVariable, folder.Path()}, {kWallVariable, wall}, {kStepsVariable, steps}}) {}
};

// A file held by this process for another program: a lock of its own open
// file, as another process's would be.
class Holder {
public:
    explicit Holder(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~Holder() { LetGo(); }
    void LetGo() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

constexpr char kStart[] = "[SETTING]\r\nCol=3\r\n";
// What the first activation (the language) and the close (pop windows,
// polling) write to a file that lacks them: the values a read gives.
constexpr char kStartAndClose[] = "[SETTING]\r\nCol=3\r\nLanguage=0\r\n[WallPopList]\r\nListLeng=0\r\n[MatrixRoll]\r\nOnOff=0\r\n";

// The line at close for changes another program kept from the file.
QString HeldAtClose(const TestFolder& folder) {
    return core::SettingsNotSavedText(0, QFileInfo(folder.SettingIniPath()).canonicalFilePath(),
                                      platform::kHeldElsewhere) +
           "\n";
}

// A write that stores what a read already gives loses nothing when the file
// refuses it: told neither in the run nor at close. A change is told, and
// the status says it was lost; a file that cannot be read is told once.
TEST(ProgramClose, AWriteOfWhatAReadGivesIsNoLossAndAChangeIsTold) {
    enum class File { ReadOnly, Pipe, Writable };
    struct Case {
        const char* name;
        File file;
        const char* steps;
        int status;
        QStringList notices;   // their beginnings
        QStringList boxes;
        const char* after;     // the file's bytes after the run; nullptr: as before
    } cases[] = {
        {"mode 444, no change", File::ReadOnly, "close", core::kCleanExitStatus, {}, {}, nullptr},
        {"mode 444, a ticked box", File::ReadOnly, "tick,close", core::kSettingsNotSavedExitStatus,
         {"notice: 设置无法保存到 "}, {"box: 更改的设置无法保存到 "}, nullptr},
        {"a pipe, no change", File::Pipe, "close", core::kCleanExitStatus, {"notice: 设置无法保存到 "}, {}, nullptr},
        {"writable, no change", File::Writable, "close", core::kCleanExitStatus, {}, {}, kStartAndClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        PtyPair wall;
        const QByteArray path = QFile::encodeName(folder.SettingIniPath());
        if (c.file == File::Pipe) {
            ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
        } else {
            WriteAll(folder.SettingIniPath(), kStart);
            if (c.file == File::ReadOnly) {
                ASSERT_EQ(::chmod(path.constData(), 0444), 0);
            }
        }

        Child child(folder, c.steps, wall.SlavePath());
        ASSERT_TRUE(child.Finish()) << child.Both();
        EXPECT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), c.status) << child.Both();
        const QStringList notices = child.Said("notice: "), boxes = child.Said("box: ");
        ASSERT_EQ(notices.size(), c.notices.size()) << child.Both();
        for (int i = 0; i < notices.size(); ++i) EXPECT_TRUE(notices[i].startsWith(c.notices[i])) << child.Both();
        ASSERT_EQ(boxes.size(), c.boxes.size()) << child.Both();
        for (int i = 0; i < boxes.size(); ++i) EXPECT_TRUE(boxes[i].startsWith(c.boxes[i])) << child.Both();
        EXPECT_EQ(child.Err().contains("could not be saved") || child.Err().contains("无法保存"), !c.boxes.isEmpty())
            << child.Both();

        if (c.file == File::Pipe) {
            struct stat st {};
            EXPECT_EQ(::lstat(path.constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        } else {
            EXPECT_EQ(ReadAll(folder.SettingIniPath()), c.after ? c.after : kStart);
        }
    }
}

// Another program holds the file, and the close's own save is the first that
// it refuses: the window goes at once, the close waits once, after it, and
// the box comes last.
TEST(ProgramClose, TheCloseWaitsOnceAndOnlyAfterTheWindowHasGone) {
    TestFolder folder;
    PtyPair wall;
    WriteAll(folder.SettingIniPath(), kStart);
    Holder holder(folder.SettingIniPath());
    Child child(folder, "roll,close", wall.SlavePath());
    ASSERT_TRUE(child.Finish()) << child.Both();
    EXPECT_TRUE(child.EndedNormally()) << child.Both();
    EXPECT_EQ(child.Status(), core::kSettingsNotSavedExitStatus) << child.Both();
    EXPECT_EQ(child.Said("lock wait"), QStringList{"lock wait, window gone"}) << child.Both();
    EXPECT_TRUE(child.Said("notice: ").isEmpty()) << child.Both();
    ASSERT_EQ(child.Said("box: ").size(), 1) << child.Both();
    const QStringList lines = child.Lines();
    EXPECT_LT(lines.indexOf("lock wait, window gone"), lines.indexOf(child.Said("box: ")[0])) << "the box after the wait";
    EXPECT_EQ(child.Err().count(HeldAtClose(folder)), 1) << child.Both();
    EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStart);
}

// SIGTERM, SIGHUP and SIGINT end the program as a close of its main window
// does: the close's keys, one more wait for what is not saved, and what is
// still lost on standard error, with no box; a second signal during that
// wait ends it at once.
TEST(ProgramClose, AStopSignalEndsTheProgramAsACloseDoes) {
    enum class Hand { Keep, LetGoInTheWait, SignalAgainInTheWait };
    struct Case {
        const char* name;
        bool held;
        int signal;      // sent once the child is ready; 0: the child raises SIGHUP itself
        Hand hand;
        const char* steps;
        bool ended;      // by its own exit, not killed
        int status;
        bool toldLost;   // standard error says the change is lost
        const char* after;   // the file's bytes after the run
    } cases[] = {
        {"a refused change, SIGTERM", true, SIGTERM, Hand::Keep, "tick,ready", true,
         core::kSettingsNotSavedExitStatus, true, kStart},
        {"a refused change, SIGTERM, the file free during the wait", true, SIGTERM, Hand::LetGoInTheWait,
         "tick,ready", true, core::kCleanExitStatus, false,
         "[SETTING]\r\nCol=3\r\nLanguage=0\r\n[Unit1]\r\nsuiCheckBox1=1\r\n[WallPopList]\r\nListLeng=0\r\n"
         "[MatrixRoll]\r\nOnOff=0\r\n"},
        {"nothing pending, SIGINT", false, SIGINT, Hand::Keep, "ready", true, core::kCleanExitStatus, false,
         kStartAndClose},
        {"SIGTERM while a question waits for an answer", false, SIGTERM, Hand::Keep, "ready,ask", true,
         core::kCleanExitStatus, false, kStartAndClose},
        {"SIGHUP while a start-up box waits for an answer", false, 0, Hand::Keep, "hup", true,
         core::kCleanExitStatus, false, "[SETTING]\r\nCol=3\r\n[WallPopList]\r\nListLeng=0\r\n[MatrixRoll]\r\nOnOff=0\r\n"},
        {"a second SIGTERM during the wait", true, SIGTERM, Hand::SignalAgainInTheWait, "tick,ready", false, 0, false,
         kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), kStart);
        std::optional<Holder> holder;
        if (c.held) holder.emplace(folder.SettingIniPath());

        Child child(folder, c.steps, c.signal ? wall.SlavePath() : folder.FilePath("no-such-device"));
        if (c.signal) {
            ASSERT_TRUE(child.Says("ready")) << child.Both();
            const int waitsBefore = int(child.Said("lock wait").size());
            child.Signal(c.signal);
            if (c.hand != Hand::Keep) {
                ASSERT_TRUE(child.Says("lock wait, window gone")) << child.Both();
                EXPECT_EQ(child.Said("lock wait").size(), waitsBefore + 1) << child.Both();
                if (c.hand == Hand::LetGoInTheWait) holder->LetGo();
                if (c.hand == Hand::SignalAgainInTheWait) child.Signal(SIGTERM);
            }
        }
        ASSERT_TRUE(child.Finish()) << child.Both();
        EXPECT_EQ(child.EndedNormally(), c.ended) << child.Both();
        if (c.ended) {
            EXPECT_EQ(child.Status(), c.status) << child.Both();
        }
        EXPECT_EQ(child.Err().count(HeldAtClose(folder)), c.toldLost ? 1 : 0) << child.Both();
        // No box at the end: only a start-up box, which the signal answered.
        EXPECT_EQ(child.Said("box: ").size(), c.signal ? 0 : 1) << child.Both();
        // A question the signal ended was answered by nobody.
        EXPECT_EQ(child.Said("answered: "), QString(c.steps).contains("ask") ? QStringList{"answered: not yes"} : QStringList{})
            << child.Both();
        holder.reset();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), c.after);
    }
}

// A file that holds what the operator left, or what every start corrects
// it to, loses nothing when it refuses the close's save: no box, nothing on
// standard error, status 0. A change it refuses is told, as ever.
TEST(ProgramClose, ValuesTheFileAlreadyHoldsAreNoLossAtClose) {
    constexpr char kUnticked[] = "[SETTING]\r\nCol=3\r\n[Unit1]\r\nsuiCheckBox1=0\r\n";
    struct Case {
        const char* name;
        bool held;   // else mode 444
        const char* before;
        const char* steps;
        int status;
    } cases[] = {
        {"held, ticked and unticked", true, kUnticked, "tick,untick,close", core::kCleanExitStatus},
        {"mode 444, ticked and unticked", false, kUnticked, "tick,untick,close", core::kCleanExitStatus},
        {"mode 444, another language and back", false, "[SETTING]\r\nCol=3\r\nLanguage=1\r\n",
         "language 2,language 1,close", core::kCleanExitStatus},
        {"mode 444, a pop-window count out of range", false, "[SETTING]\r\nCol=3\r\n[WallPopList]\r\nListLeng=99999\r\n",
         "close", core::kCleanExitStatus},
        {"mode 444, ticked", false, kUnticked, "tick,close", core::kSettingsNotSavedExitStatus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), c.before);
        std::optional<Holder> holder;
        if (c.held) holder.emplace(folder.SettingIniPath());
        else ASSERT_EQ(::chmod(QFile::encodeName(folder.SettingIniPath()).constData(), 0444), 0);

        Child child(folder, c.steps, wall.SlavePath());
        ASSERT_TRUE(child.Finish()) << child.Both();
        EXPECT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), c.status) << child.Both();
        const bool lost = c.status == core::kSettingsNotSavedExitStatus;
        EXPECT_EQ(child.Said("box: ").size(), lost ? 1 : 0) << child.Both();
        EXPECT_EQ(child.Err().contains("could not be saved") || child.Err().contains("无法保存"), lost) << child.Both();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), c.before);
    }
}

}  // namespace
