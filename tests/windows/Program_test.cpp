// The program's way out: after a fatal error nothing more acts, and a run
// that ends from its main window leaves nothing behind.
#include "windows/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/AppState.h"
#include "core/FatalError.h"
#include "core/Links.h"
#include "core/SettingsNotices.h"
#include "platform/IniFile.h"
#include "platform/SerialLink.h"
#include "platform/windows/SerialLinkDialog.h"
#include "tests/support/DisabledTestRun.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/CleanRun.h"
#include "tests/support/windows/MatrixLinkTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Bytes given on the master that no one on the slave side has read.
int Unread(const PtyPair& pty) {
    int n = -1;
    return ::ioctl(pty.SlaveFd(), FIONREAD, &n) == 0 ? n : -1;
}

// One disabled test of this program run in a process of its own, with
// variables of its environment set: how it ended and what it wrote.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString err;          // standard error
    std::string both;     // standard output and error, for failure messages
};

ChildRun RunDisabledTest(const char* name, const std::vector<std::pair<const char*, QString>>& variables) {
    testsupport::DisabledTestRun child(QStringLiteral("ProgramExit.") + name, variables);
    ChildRun run;
    run.finished = child.Finish();
    run.exitStatus = child.EndedNormally() ? QProcess::NormalExit : QProcess::CrashExit;
    run.exitCode = child.Status();
    run.err = child.Err();
    run.both = child.Both();
    return run;
}

// The wall on COM1, the matrices on COM2. Settings writes are held after the
// fatal error; the next test runs anew.
class FatalError : public testsupport::MatrixLinkTest {
protected:
    void TearDown() override {
        MatrixLinkTest::TearDown();
        testsupport::StartCleanRun();
    }
};

TEST_F(FatalError, ARecallFrameArrivingAfterAFatalErrorSendsNothingAndWritesNothing) {
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
    folder.SetKey("Matrix", "AV_Company", "1");   // an AV matrix with presets at address 7
    folder.SetKey("Matrix", "AV_ID", "7");
    folder.SetKey("Wall", "Wall_Mode3_En", "1");
    folder.SetKey("Wall", "Wall_Mode5_En", "1");
    StartWithMatrixLink();
    core::App().SerialMonitorOn = true;
    ASSERT_TRUE(Form1->Timer1->isActive());

    // While the program runs, the main tick carries a recall frame out.
    ASSERT_TRUE(wall.Write(QByteArray("\xFA\xF5Recall\x03.", 10)));
    ASSERT_TRUE(QTest::qWaitFor([] { return core::App().CurrentPlan == 3; }, 20000));
    EXPECT_EQ(matrixLink.ReadHexLike("C5 B1 07 A2 03 11 00 04 C1"), "C5 B1 07 A2 03 11 00 04 C1");
    const QString settings = folder.SettingIniText();
    const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;
    ASSERT_TRUE(settings.contains("Wall_Mode=3"));

    // The fatal error: the box waits for the operator, its loop runs, and a
    // recall frame arrives for a tick or two.
    const QByteArray frame("\xFA\xF5Recall\x05.", 10);
    int boxes = 0;
    run->seams.messages.onShow = [&](const platform::RecordedMessage&) {
        ++boxes;
        EXPECT_FALSE(Form1->Timer1->isActive());
        for (int n = 1; n <= core::kLinkCount; ++n) EXPECT_FALSE(core::YbCommDevice(n).Active()) << n;
        ASSERT_TRUE(wall.Write(frame));
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(Form1->Timer1->interval());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 20000));
    };
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    const int status =
        core::RunGuarded([] { throw std::runtime_error("COM1 device table unreadable"); }, err, &HaltProgram);
    std::fclose(err);
    EXPECT_EQ(status, core::kFatalExitStatus);
    EXPECT_EQ(boxes, 1);

    // Nothing received, sent or written.
    EXPECT_EQ(Unread(wall), int(frame.size())) << "the frame was taken off the line";
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(150)), "");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(50)), "");
    EXPECT_EQ(core::App().CurrentPlan, 3);
    EXPECT_EQ(folder.SettingIniText(), settings);
    EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes);
    { platform::IniFile ini(folder.SettingIniPath()); ini.WriteInteger("Wall", "Wall_Mode", 5); }
    EXPECT_EQ(folder.SettingIniText(), settings) << "the settings file refuses writes";
}

// Saves that fail for want of memory: the start's (the first activation
// writes the missing Language key with the value a read gives) loses
// nothing and is not told; the operator's first change is told once, and the
// program goes on.
TEST(ShortOfMemory, ASaveThatFailsForWantOfMemoryIsToldOnceAndTheProgramGoesOn) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    const QString before = folder.SettingIniText();
    ASSERT_FALSE(before.contains("Language"));
    struct ProbeRemoved {
        ~ProbeRemoved() { platform::IniFile::SetSaveProbe(nullptr); }
    } removed;
    platform::IniFile::SetSaveProbe([] { throw std::bad_alloc(); });
    testsupport::ProgramRun run(folder);
    run.Activate();
    EXPECT_TRUE(run.events.isEmpty()) << run.events.join('\n').toStdString();

    // The operator switches to English, then back: the windows follow; the
    // first failed save is told, the second is not.
    Form1->N18->trigger();
    EXPECT_TRUE(Form1->N18->isChecked());
    EXPECT_EQ(core::App().Setting.Language, 1);
    ASSERT_EQ(run.events.size(), 1) << run.events.join('\n').toStdString();
    EXPECT_TRUE(run.events[0].startsWith("notice: ")) << run.events[0].toStdString();
    EXPECT_TRUE(run.events[0].contains(QString::fromLocal8Bit(std::strerror(ENOMEM)))) << run.events[0].toStdString();
    Form1->N17->trigger();
    EXPECT_EQ(core::App().Setting.Language, 0);
    EXPECT_EQ(run.events.size(), 1);
    EXPECT_EQ(folder.SettingIniText(), before) << "the file stays as it was";

    // With memory again, the next save writes what memory holds.
    platform::IniFile::SetSaveProbe(nullptr);
    Form1->N64->trigger();
    EXPECT_TRUE(folder.SettingIniText().contains("Language=2"));
    EXPECT_EQ(run.events.size(), 1);
}

// Run by the next test in a process of its own, whose exit the leak checker
// sees (CI runs the suite under it): the whole program with its production
// seams shows a notice, then the operator closes the main window.
TEST(ProgramExit, DISABLED_RunThatShowsANoticeAndEndsFromItsMainWindow) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    core::App() = core::AppState();
    core::App().ExeDir = folder.Path();
    int noticesOpen = 0;
    const int status = RunProgram([&] {
        platform::messages().Notify("Commands were not sent on matrix link 2 (COM2).", "Tessaline");
        for (QWidget* w : QApplication::topLevelWidgets())
            noticesOpen += w->objectName() == "NoticeWindow" && w->isVisible();
        Form1->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(noticesOpen, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "NoticeWindow") << "outlives the program's run";
}

TEST(ProgramExit, ARunThatShowsANoticeAndEndsFromItsMainWindowExitsClean) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=ProgramExit.DISABLED_RunThatShowsANoticeAndEndsFromItsMainWindow"});
    const bool finished = child.waitForFinished(240000);
    if (!finished) child.kill();
    const QString out = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(finished) << out.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.toStdString();
    EXPECT_FALSE(out.contains("Sanitizer")) << out.toStdString();
}

// A failure thrown by an event's handler while a modal window runs its own
// loop. Each case runs in a process of its own, the whole program with its
// production windows: the failure is thrown while the window named by
// TESSALINE_FAIL_INSIDE is up, the wall on the device TESSALINE_WALL_DEVICE.
//   box      a message box that the operator's handler opened
//   dialog   the link's own dialog, as the Port Settings window opens it
//   startup  the box of a link that cannot open at start (link 1 on no device)
//   twice    as box, and a second failure while the fatal box is up
//   signal   as box, and SIGTERM while the fatal box is up, unanswered
// The handler sends a frame before its window and one after; the process
// ends with the program's exit status.
constexpr char kFailInsideVariable[] = "TESSALINE_FAIL_INSIDE";
constexpr char kWallDeviceVariable[] = "TESSALINE_WALL_DEVICE";
constexpr char kBefore[] = "FB B0 11 33 41 01 AE";
constexpr char kAfter[] = "FB B0 11 33 41 00 AE";

TEST(ProgramExit, DISABLED_FailureInsideAModalWindow) {
    const QByteArray inside = qgetenv(kFailInsideVariable);
    if (inside.isEmpty()) GTEST_SKIP() << "run by AFailureInsideAModalWindowEndsTheProgramAndNothingActsAfter";
    int status = -1;
    {
        TestFolder folder;
        folder.PointComAt(1, inside == "startup" ? folder.Path() + "/no-such-device" : qEnvironmentVariable(kWallDeviceVariable));
        core::App() = core::AppState();
        core::App().ExeDir = folder.Path();
        const QString fatalBox = core::FatalErrorText(0, "thrown inside " + QString::fromLatin1(inside));

        // The operator's hand: a timer of no window, so the halt leaves it
        // running. Once the case's window is up, an event's handler throws;
        // then the hand closes the fatal box (in the last case after a
        // second throw). A timer does not fire again inside its own handler:
        // the throws come from events of their own.
        bool thrown = false, thrownAgain = false, signalled = false;
        const auto throwSoon = [](std::string what) {
            QTimer::singleShot(0, qApp, [what] { throw std::runtime_error(what); });
        };
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->text() != fatalBox) continue;
                if (inside == "twice" && !thrownAgain) {
                    thrownAgain = true;
                    throwSoon("thrown while the fatal box is up");
                } else if (inside == "signal") {
                    // The signal ends the run: the box goes unanswered.
                    if (!signalled) ::raise(SIGTERM);
                    signalled = true;
                } else {
                    box->button(QMessageBox::Ok)->click();
                }
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            const bool up = inside == "dialog" ? qobject_cast<platform::SerialLinkDialog*>(modal) != nullptr
                                               : qobject_cast<QMessageBox*>(modal) != nullptr;
            if (up && !thrown) {
                thrown = true;
                throwSoon("thrown inside " + inside.toStdString());
            }
        });
        hand.start(10);
        status = RunProgram([&] {
            core::SendOnLink(1, FromHex(kBefore));
            if (inside == "dialog")
                core::AskLinkSettings(1, Form1);
            else
                platform::messages().Show("Do not save this plan!", "Error");
            // The handler goes on once its window is gone.
            core::SendOnLink(1, FromHex(kAfter));
            Form1->close();
        });
        EXPECT_TRUE(thrown);
    }
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 2 : status);
}

TEST(ProgramExit, AFailureInsideAModalWindowEndsTheProgramAndNothingActsAfter) {
    const auto told = [](const char* what) { return core::FatalErrorText(0, what); };
    struct Case {
        const char* inside;
        QStringList told;   // on standard error
        std::string sent;   // on the wall link
    } cases[] = {
        {"box", {told("thrown inside box")}, kBefore},
        {"dialog", {told("thrown inside dialog")}, kBefore},
        {"startup", {told("thrown inside startup")}, ""},
        {"twice", {told("thrown inside twice"), core::FurtherErrorText(0, "thrown while the fatal box is up")}, kBefore},
        {"signal", {told("thrown inside signal")}, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inside);
        PtyPair wall;
        const ChildRun run = RunDisabledTest("DISABLED_FailureInsideAModalWindow",
                                             {{kFailInsideVariable, c.inside}, {kWallDeviceVariable, wall.SlavePath()}});
        ASSERT_TRUE(run.finished) << run.both;
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.both;
        EXPECT_EQ(run.exitCode, core::kFatalExitStatus) << run.both;
        for (const QString& text : c.told) EXPECT_EQ(run.err.count(text + "\n"), 1) << run.both;
        EXPECT_FALSE(run.both.find("Sanitizer") != std::string::npos) << run.both;
        // The child has ended: what it sent is on its way.
        wall.ExpectSentThenNothing(c.sent, 100);
    }
}

// Run by the next test in a process of its own: the whole program on the
// folder TESSALINE_FOLDER, whose settings file another program holds. The
// operator ticks a box and closes the main window; the hand answers the box
// that says the change was not saved. The process ends with the program's
// exit status.
constexpr char kFolderVariable[] = "TESSALINE_FOLDER";

TEST(ProgramExit, DISABLED_CloseWhileTheSettingsFileIsHeld) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "run by AChangeThatCannotBeSavedAtCloseIsToldAndTheStatusSaysSo";
    core::App() = core::AppState();
    core::App().ExeDir = folder;
    QStringList told;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || !box->text().contains("could not be saved")) continue;
            told << box->windowTitle() + ": " + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    hand.start(10);
    const int status = RunProgram([] {
        Form1->suiCheckBox1->click();
        Form1->close();
    });
    EXPECT_TRUE(told.size() == 1 && told[0].startsWith("Warning: Changed settings could not be saved to "))
        << told.join('\n').toStdString();
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 99 : status);
}

// Another program holds "Setting.ini" while the operator ticks a box and
// closes the program: after one more wait the change is told lost, on
// standard error and in a box, in the window language; the exit status says
// so, and the file is as it was.
TEST(ProgramExit, AChangeThatCannotBeSavedAtCloseIsToldAndTheStatusSaysSo) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    folder.SetKey("SETTING", "Language", "1");
    const QString before = folder.SettingIniText();
    ASSERT_FALSE(before.contains("suiCheckBox1"));
    const int held = ::open(QFile::encodeName(folder.SettingIniPath()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const ChildRun run = RunDisabledTest("DISABLED_CloseWhileTheSettingsFileIsHeld", {{kFolderVariable, folder.Path()}});
    ASSERT_TRUE(run.finished) << run.both;
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.both;
    EXPECT_EQ(run.exitCode, core::kSettingsNotSavedExitStatus) << run.both;
    const QString text = "Changed settings could not be saved to " + QFileInfo(folder.SettingIniPath()).canonicalFilePath() +
                         " (another program holds the file); they are lost as the program closes.";
    EXPECT_EQ(run.err.count(text + "\n"), 1) << run.both;
    EXPECT_FALSE(run.both.find("Sanitizer") != std::string::npos) << run.both;
    EXPECT_EQ(folder.SettingIniText(), before);
    ::close(held);
}

}  // namespace
