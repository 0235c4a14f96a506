// The program's close, whole, in a process of its own: what it tells of the
// settings file at the end, how long the closed window waits for another
// program's lock, and the stop signals that end it as a close does.
#include "windows/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <utility>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/AppState.h"
#include "core/EndCuts.h"
#include "core/ExitStatus.h"
#include "core/LinkTexts.h"
#include "core/Links.h"
#include "core/SettingsNotices.h"
#include "matrix/ProtocolCatalogue.h"
#include "matrix/TranscriptRunner.h"
#include "plans/PlanSave.h"
#include "plans/PresetCommands.h"
#include "platform/FileErrors.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "platform/RecordingSeams.h"
#include "platform/Seams.h"
#include "platform/SerialPortMap.h"
#include "platform/StopSignals.h"
#include "tests/support/DisabledTestRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Hex.h"
#include "tests/support/IniProbes.h"
#include "tests/support/LockHolder.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/plans/LongestPlanSave.h"
#include "tests/support/plans/WholeWallRecall.h"
#include "windows/boards/TForm28.h"
#include "windows/boards/TForm39.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::PtyPair;
using testsupport::ReadAll;
using testsupport::TestFolder;
using testsupport::WriteAll;

constexpr char kFolderVariable[] = "TESSALINE_FOLDER";
constexpr char kDevicesVariable[] = "TESSALINE_DEVICES";
constexpr char kStepsVariable[] = "TESSALINE_STEPS";
constexpr char kStatusFileVariable[] = "TESSALINE_STATUS_FILE";
constexpr char kUnanswered[] = "Power off every screen?";
// The pause of a recall or a read at which a step stops the program.
constexpr int kStopAtPause = 5;
constexpr int kRecallDelayMs = 100;

// The whole-wall recall of the "recall" step: a VGA matrix on link 2, a
// pause of kRecallDelayMs after each crosspoint.
matrix::Transcript StoppedRecall() {
    std::unique_ptr<core::AppState> state = planstest::WholeWallState();
    state->Matrix[core::MatrixVGA].DelayTime = kRecallDelayMs;
    return planstest::WholeWallRecall(*state);
}

// The packages of the "queue" step: more than a held line takes at once.
constexpr int kQueuedPackages = 12;
constexpr int kQueuedPackageSize = 300;

// The whole-wall recall of the "wallrecall" step: on link 1, delay 0, every
// crosspoint back to back.
matrix::Transcript WallLinkRecall() {
    std::unique_ptr<core::AppState> state = planstest::WholeWallState();
    state->Links.MatrixUseComOnly = 0;
    return planstest::WholeWallRecall(*state);
}
// How far into that recall its stop comes.
constexpr auto kRecallStopsAfter = std::chrono::seconds(1);

// The packages of the "fill" step: one in the writer, the rest a full queue.
std::vector<QByteArray> FilledFrames() {
    std::vector<QByteArray> frames;
    for (int i = 0; i <= platform::SerialLink::kMaxWaiting; ++i)
        frames.push_back(testsupport::FromHex("FB B0 11 11 41 00 AE").replace(5, 1, QByteArray(1, char(i))));
    return frames;
}

// Milliseconds of a duration.
long long Ms(std::chrono::nanoseconds d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

// The top-level windows on screen.
int WindowsShown() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() ? 1 : 0;
    return shown;
}

// Runs its callback when the widget it watches is first hidden.
class HideWatch : public QObject {
public:
    explicit HideWatch(std::function<void()> hidden) : hidden_(std::move(hidden)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && hidden_) std::exchange(hidden_, nullptr)();
        return false;
    }

private:
    std::function<void()> hidden_;
};

// A pause that really waits (for the end's own bounds), saying when it begins.
class RealPauses : public platform::ThreadSleeper {
public:
    bool SleepWhile(int ms, const std::function<bool()>& goOn) override {
        ++pauses;
        if (onPause) onPause(pauses);
        return ThreadSleeper::SleepWhile(ms, goOn);
    }
    int pauses = 0;
    std::function<void(int pause)> onPause;
};

// Run by the tests below, each in a process of its own: the whole program
// with its production windows on the folder TESSALINE_FOLDER, COM1, COM2 ...
// on the devices TESSALINE_DEVICES names, one a line. Once the loop runs,
// the operator takes the steps of TESSALINE_STEPS in order:
//   tick    ticks the roaming page's suiCheckBox1 (a change of the file)
//   roll    switches polling on (a value the close writes)
//   close   says "closing" and closes the main window
//   ready   says "ready" and waits (for a signal from the test)
//   ask     asks a question that the hand leaves unanswered, then says
//           how it was answered
//   hup     with no loop yet: raises SIGHUP at the first box, unanswered
//   stop    raises SIGTERM
//   hup-in-save        raises SIGHUP in the first save after a stop signal
//   int-in-close-wait  raises SIGINT as the close's wait begins
//   term-in-wait       raises SIGTERM as a wait begins while the window is shown
//   recall  the whole-wall recall of StoppedRecall() on link 2; SIGTERM at
//           its kStopAtPause-th pause
//   readall reads all of a 10 x 10 wall; SIGTERM at its kStopAtPause-th pause
//   plansave  saves plan 1 (the matrices on link 2 unless the links are
//           open already); SIGTERM at its first pause
//   plansave-real  saves plan 1 with real pauses; SIGTERM at its first pause
//   wallrecall  the whole-wall recall of WallLinkRecall() on link 1; a thread
//           sends SIGTERM kRecallStopsAfter into it, once it waits for room
//           or has ended, and says how long after the stop it ended
//   poweron powers on every screen one by one, with the real pause between
//   hold    waits until every open link received a byte (the test holds
//           the lines shut by XOFF first)
//   queue   hands kQueuedPackages packages to link 1 and says how many
//           bytes wait to be sent
//   fill    hands link 1 FilledFrames(), one package each, so that its
//           queue is full on a held line, and says "filled"
//   plansave-timed  says "saving", then saves plan 1 with real pauses; says
//           "the save waits for room" as its first wait for room begins,
//           "the end began" once the end began while it runs, and "save
//           ended" when it returns
//   form28, form39  shows the address or the automatic-ID window
//   int-at-end  raises SIGINT once the run has ended
//   untick  clicks suiCheckBox1 again
//   language N  chooses window language N (0, 1, 2) from the menu
// The hand says each notice and box as it appears, and after each step
// ("notice: ..." and "box: ..." on standard output), and answers it; each
// wait for another program's lock says whether the main window is still
// shown; each wait for room of a close action says how many windows are on
// screen; the main window's hiding says how long after the end began it
// came; a stop at a pause says how many bytes the link had been handed. At
// the end it says how long the run took from the end's beginning, what the
// links hold and how many stop signals came. The
// process ends with the program's exit status, also written to the file
// TESSALINE_STATUS_FILE when set.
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
        const QStringList devices = qEnvironmentVariable(kDevicesVariable).split('\n');
        platform::InstallDefaultDevices([devices](int portNo) {
            if (portNo >= 1 && portNo <= devices.size() && !devices[portNo - 1].isEmpty()) return devices[portNo - 1];
            return QStringLiteral("/nonexistent/COM%1").arg(portNo);
        });
        core::App() = core::AppState();
        core::App().ExeDir = folder;
        bool secondRaised = false;
        std::optional<std::chrono::steady_clock::time_point> closeWaitBegan, stoppedInAWait;
        testsupport::ScopedLockWaitProbe waits([&] {
            const bool shown = Form1 && Form1->isVisible();
            say(shown ? "lock wait, window shown" : "lock wait, window gone");
            if (!shown && !closeWaitBegan) {
                closeWaitBegan = std::chrono::steady_clock::now();
                if (stoppedInAWait)
                    say(QString("the close's wait began %1 ms after the stop")
                            .arg(Ms(*closeWaitBegan - *stoppedInAWait)));
            }
            if (!shown && steps.contains("int-in-close-wait") && !secondRaised) {
                secondRaised = true;
                ::raise(SIGINT);
            }
            if (shown && steps.contains("term-in-wait")) {
                stoppedInAWait = std::chrono::steady_clock::now();
                ::raise(SIGTERM);
            }
        });
        testsupport::ScopedSaveProbe saves([&] {
            if (steps.contains("hup-in-save") && platform::ProgramEnd::Stops() > 0 && !secondRaised) {
                secondRaised = true;
                say("SIGHUP in a save");
                ::raise(SIGHUP);
            }
        });
        // A stop at a pause of a recall or a read: the sleeper records the
        // pauses, and raises SIGTERM at the one named.
        platform::RecordingSleeper sleeper;
        int stopAtLink = 0, stopAt = 0;
        sleeper.onSleep = [&](int) {
            if (!stopAtLink || int(sleeper.waits.size()) != stopAt) return;
            platform::SerialLink& link = core::YbCommDevice(stopAtLink);
            say(QString("stop at a pause, %1 bytes handed").arg(link.BytesSent() + quint64(link.UnsentBytes())));
            ::raise(SIGTERM);
        };
        const auto stopAtPause = [&](int link, int pause) {
            sleeper.waits.clear();
            stopAtLink = link;
            stopAt = pause;
            platform::CurrentSeams().sleeper = &sleeper;
        };
        const auto openMatrixLink = [&] {
            platform::SerialLink& link = core::YbCommDevice(2);
            if (link.Active()) return;
            link.SetPortNo(2);
            QString error;
            if (!link.SetActive(true, &error)) say("link 2 not open: " + error);
        };
        // A real pause for plansave-timed.
        platform::ThreadSleeper timedPauses;
        // A real pause for plansave-real: SIGTERM at the first.
        RealPauses realPauses;
        realPauses.onPause = [&](int pause) {
            if (pause != 1) return;
            say("stop at the save's first pause");
            ::raise(SIGTERM);
        };
        // The wallrecall step's stop, from another thread: once the recall
        // waits for room (or has ended), kRecallStopsAfter into it.
        std::thread recallStopper;
        std::atomic<bool> waitingForRoom{false}, recallEnded{false};
        std::atomic<long long> stoppedAtNs{0};
        // The plansave-timed step's save, and a thread that says when the end began while it runs.
        bool saving = false, saveWaitSaid = false;
        std::thread endWatch;
        std::atomic<bool> endWatched{false};
        platform::SerialLink::SetRoomWaitProbe([&] {
            waitingForRoom = true;
            if (platform::ProgramEnd::InCloseAction()) say(QString("room wait, %1 windows shown").arg(WindowsShown()));
            if (saving && !std::exchange(saveWaitSaid, true)) say("the save waits for room");
        });
        HideWatch mainWindowHidden([&] {
            say(QString("main window hidden %1 ms after the end began").arg(Ms(platform::ProgramEnd::SinceEndBegan())));
        });
        const auto nowNs = [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        const platform::Seams seamsBefore = platform::CurrentSeams();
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
            Form1->installEventFilter(&mainWindowHidden);
            look();   // what the start brought up
            for (const QString& step : steps) {
                if (step == "tick") Form1->suiCheckBox1->click();
                if (step == "roll") core::App().MatrixRollOnOff = true;
                if (step == "close") {
                    say("closing");
                    Form1->close();
                }
                if (step == "ready") say("ready");
                if (step == "ask") {
                    const platform::MsgAnswer answer = platform::messages().Show(
                        kUnanswered, "Tessaline", platform::MsgButtons::YesNo, platform::MsgIcon::Question);
                    say(answer == platform::MsgAnswer::Yes ? "answered: yes" : "answered: not yes");
                }
                if (step == "stop") ::raise(SIGTERM);
                if (step == "recall") {
                    openMatrixLink();
                    stopAtPause(2, kStopAtPause);
                    matrix::RunTranscript(StoppedRecall(), core::SendOnLink);
                }
                if (step == "readall") {
                    core::App().Setting.Row = 10;
                    core::App().Setting.Col = 10;
                    stopAtPause(1, kStopAtPause);
                    Form1->Button1Click();
                }
                if (step == "plansave") {
                    openMatrixLink();
                    stopAtPause(2, 1);
                    Form1->ListBox1->setCurrentRow(0);
                    Form1->N28Click();
                }
                if (step == "plansave-real") {
                    platform::CurrentSeams().sleeper = &realPauses;
                    Form1->ListBox1->setCurrentRow(0);
                    Form1->N28Click();
                }
                if (step == "wallrecall") {
                    const auto began = std::chrono::steady_clock::now();
                    recallStopper = std::thread([&, began] {
                        while (!waitingForRoom && !recallEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        std::this_thread::sleep_until(began + kRecallStopsAfter);
                        stoppedAtNs = nowNs();
                        say("stop 1 s into the recall");
                        ::kill(::getpid(), SIGTERM);
                    });
                    matrix::RunTranscript(WallLinkRecall(), core::SendOnLink);
                    const long long stoppedAt = stoppedAtNs;
                    if (stoppedAt)
                        say(QString("recall ended %1 ms after the stop").arg((nowNs() - stoppedAt) / 1000000));
                    else
                        say("recall ended before the stop");
                    recallEnded = true;
                }
                if (step == "poweron") {
                    const core::AppState& s = core::App();
                    Form1->StringGrid1->SetSelection({0, 0, s.Setting.Col - 1, s.Setting.Row - 1});
                    Form1->N30Click();
                    say("power-on ended");
                }
                if (step == "hold") {
                    // The test holds the lines shut, then sends a byte on each.
                    say("waiting for the line to be held");
                    for (int n = 1; n <= core::kLinkCount; ++n)
                        while (core::YbCommDevice(n).Active() && core::YbCommDevice(n).BytesReceived() == 0)
                            QThread::msleep(1);
                }
                if (step == "queue") {
                    for (int i = 0; i < kQueuedPackages; ++i)
                        core::SendOnLink(1, QByteArray(kQueuedPackageSize, char('a' + i)));
                    say(QString("queued, %1 bytes wait").arg(core::YbCommDevice(1).UnsentBytes()));
                }
                if (step == "fill") {
                    for (const QByteArray& frame : FilledFrames()) core::SendOnLink(1, frame);
                    say("filled");
                }
                if (step == "plansave-timed") {
                    endWatched = true;
                    endWatch = std::thread([&] {
                        while (endWatched && !platform::ProgramEnd::EndBegan())
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        if (endWatched) say("the end began");
                    });
                    say("saving");
                    saving = true;
                    platform::CurrentSeams().sleeper = &timedPauses;
                    Form1->ListBox1->setCurrentRow(0);
                    Form1->N28Click();
                    saving = false;
                    say("save ended");
                }
                if (step == "form28") Form28->show();
                if (step == "form39") Form39->show();
                if (step == "untick") Form1->suiCheckBox1->click();
                if (step == "language 0") Form1->N17Click();
                if (step == "language 1") Form1->N18Click();
                if (step == "language 2") Form1->N64Click();
                look();   // what the step brought up, before the next one
            }
        });
        const auto ended = std::chrono::steady_clock::now();
        say(QString("the end took %1 ms").arg(Ms(platform::ProgramEnd::SinceEndBegan())));
        if (recallStopper.joinable()) recallStopper.join();
        endWatched = false;
        if (endWatch.joinable()) endWatch.join();
        platform::SerialLink::SetRoomWaitProbe(nullptr);
        platform::CurrentSeams() = seamsBefore;
        if (closeWaitBegan)
            say(QString("ended %1 ms after the close's wait began").arg(Ms(ended - *closeWaitBegan)));
        if (steps.contains("int-at-end")) ::raise(SIGINT);
        qsizetype unsent = 0;
        int open = 0;
        for (int n = 1; n <= core::kLinkCount; ++n) {
            unsent += core::YbCommDevice(n).UnsentBytes();
            open += core::YbCommDevice(n).Active() ? 1 : 0;
        }
        say(QString("after the run: %1 bytes unsent, %2 links open, %3 stop signals")
                .arg(unsent)
                .arg(open)
                .arg(platform::ProgramEnd::Stops()));
        platform::InstallDefaultDevices({});
    }
    const QString statusFile = qEnvironmentVariable(kStatusFileVariable);
    if (!statusFile.isEmpty()) testsupport::WriteAll(statusFile, QByteArray::number(status));
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 99 : status);
}

// The run above, from outside.
class Child : public testsupport::DisabledTestRun {
public:
    // devices: of COM1, COM2, ...
    Child(const TestFolder& folder, const QString& steps, const QStringList& devices,
          const std::vector<int>& ignored = {})
        : DisabledTestRun("ProgramClose.DISABLED_Run",
                          {{kFolderVariable, folder.Path()},
                           {kDevicesVariable, devices.join('\n')},
                           {kStepsVariable, steps}},
                          ignored) {}
    Child(const TestFolder& folder, const QString& steps, const QString& wall, const QString& matrixDevice = {},
          const std::vector<int>& ignored = {})
        : Child(folder, steps, QStringList{wall, matrixDevice}, ignored) {}

    // Waits for its end; a stop signal again, should it still run a grace
    // after `stoppedAt`, as a service manager that gives up would send.
    bool FinishAfterAStop(std::chrono::steady_clock::time_point stoppedAt) {
        const auto grace = stoppedAt + platform::StopSignals::kGrace;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(grace - std::chrono::steady_clock::now());
        if (!FinishWithin(int(std::max<qint64>(left.count(), 0)))) Signal(SIGTERM);
        return Finish();
    }
};

using Holder = testsupport::LockHolder;

// A clock of a test's own gives the program this many times the time its
// bounds promise, for a busy machine: the program's own count of a bound is
// what holds it to the bound.
constexpr int kSlowerMachine = 4;

// How long the run took from the end's beginning, as the child counted it.
std::optional<int> EndTookMs(Child& child) {
    const QStringList said = child.Said("the end took ");
    if (said.size() != 1) return std::nullopt;
    return said[0].section(' ', 3, 3).toInt();
}

// The end kept its worst case from its beginning: as the child counted it,
// and by the test's own clock (took), with room for a slower machine.
void ExpectWithinTheWorstEnd(Child& child, std::chrono::steady_clock::duration took) {
    const std::optional<int> endTook = EndTookMs(child);
    ASSERT_TRUE(endTook) << child.Both();
    EXPECT_LT(*endTook, platform::ProgramEnd::kWorstEnd.count()) << child.Both();
    EXPECT_LT(took, kSlowerMachine * platform::ProgramEnd::kWorstEnd) << child.Both();
}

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
// wait ends the wait, not the close.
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
        {"a second SIGTERM during the wait", true, SIGTERM, Hand::SignalAgainInTheWait, "tick,ready", true,
         core::kSettingsNotSavedExitStatus, true, kStart},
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

// Temporary files of saves left beside the settings file.
QStringList Temporaries(const TestFolder& folder) {
    return QDir(folder.Path()).entryList({"Setting.ini.tmp*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The milliseconds the child says it took from the close's wait to its end.
std::optional<int> AfterTheCloseWait(Child& child) {
    const QStringList said = child.Said("ended ");
    if (said.size() != 1) return std::nullopt;
    return said[0].section(' ', 1, 1).toInt();
}

// A second stop signal while the close runs (a service manager's SIGTERM
// and a session's SIGHUP, a shell's and a terminal's SIGHUP) is taken, not
// obeyed: the close's save is finished, and a wait for another program's
// lock ends there, with what is lost told.
TEST(ProgramClose, TwoStopSignalsTogetherNeverSkipTheClose) {
    struct Case {
        const char* name;
        bool held;
        const char* steps;   // SIGTERM comes once the child is ready
        int status;
        bool toldLost;
        const char* after;
        QStringList waits;   // lock waits, in order
    } cases[] = {
        {"SIGTERM, then SIGHUP while the close's save runs", false, "hup-in-save,ready", core::kCleanExitStatus, false,
         kStartAndClose, {}},
        {"a refused change, SIGTERM, then SIGINT as the close's wait begins", true, "tick,int-in-close-wait,ready",
         core::kSettingsNotSavedExitStatus, true, kStart, {"lock wait, window shown", "lock wait, window gone"}},
        // The first signal comes during the wait of a window's close: the wait ends there, and no box follows.
        {"a refused change, the window closed, SIGINT as the close's wait begins", true, "tick,int-in-close-wait,close",
         core::kSettingsNotSavedExitStatus, true, kStart, {"lock wait, window shown", "lock wait, window gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), kStart);
        std::optional<Holder> holder;
        if (c.held) holder.emplace(folder.SettingIniPath());

        Child child(folder, c.steps, wall.SlavePath());
        if (QString(c.steps).contains("ready")) {
            ASSERT_TRUE(child.Says("ready")) << child.Both();
            child.Signal(SIGTERM);
        }
        ASSERT_TRUE(child.Finish()) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), c.status) << child.Both();
        EXPECT_EQ(child.Said("lock wait"), c.waits) << child.Both();
        if (QString(c.steps).contains("hup-in-save")) {
            EXPECT_EQ(child.Said("SIGHUP in a save").size(), 1) << child.Both();
        } else {
            // The wait ended at the second signal, not when its time ran out.
            const std::optional<int> ms = AfterTheCloseWait(child);
            ASSERT_TRUE(ms) << child.Both();
            EXPECT_LT(*ms, platform::IniFile::kLockWait.count()) << child.Both();
        }
        EXPECT_EQ(child.Err().count(HeldAtClose(folder)), c.toldLost ? 1 : 0) << child.Both();
        EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
        holder.reset();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), c.after);
        EXPECT_EQ(Temporaries(folder), QStringList{});
    }
}

// A stop signal ends a wait for another program's lock at its next try and
// a paced sequence at its next pause: nothing is sent after it, no box is
// made, and the close runs with its own one wait.
TEST(ProgramClose, AStopEndsAWaitOrAPacedSequenceAtItsNextStep) {
    {
        SCOPED_TRACE("a stop signal as a ticked box's save begins to wait");
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), kStart);
        Holder holder(folder.SettingIniPath());
        Child child(folder, "term-in-wait,tick", wall.SlavePath());
        ASSERT_TRUE(child.Finish()) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), core::kSettingsNotSavedExitStatus) << child.Both();
        // The box's wait ended at the signal; the close made the one wait after it.
        EXPECT_EQ(child.Said("lock wait"), (QStringList{"lock wait, window shown", "lock wait, window gone"}))
            << child.Both();
        // Not after the rest of the box's wait.
        const QStringList after = child.Said("the close's wait began ");
        ASSERT_EQ(after.size(), 1) << child.Both();
        EXPECT_LT(after[0].section(' ', 4, 4).toInt(), platform::IniFile::kLockWait.count()) << child.Both();
        EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
        EXPECT_TRUE(child.Said("notice: ").isEmpty()) << child.Both();
        EXPECT_EQ(child.Err().count(HeldAtClose(folder)), 1) << child.Both();
        holder.LetGo();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStart);
    }
    {
        SCOPED_TRACE("a stop signal at a pause of a whole-wall recall");
        TestFolder folder;
        PtyPair wall, matrixLine;
        WriteAll(folder.SettingIniPath(), kStart);
        Child child(folder, "recall", wall.SlavePath(), matrixLine.SlavePath());
        ASSERT_TRUE(child.Finish()) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
        // Every crosspoint before the pause, none after it.
        QByteArray before;
        int pauses = 0;
        const matrix::Transcript recall = StoppedRecall();
        for (const matrix::TranscriptStep& step : recall.Steps()) {
            if (step.kind == matrix::TranscriptStep::Kind::Sleep && ++pauses == kStopAtPause) break;
            if (step.kind == matrix::TranscriptStep::Kind::Send) before += step.bytes;
        }
        ASSERT_EQ(pauses, kStopAtPause);
        EXPECT_EQ(child.Said("stop at a pause"), QStringList{QString("stop at a pause, %1 bytes handed").arg(before.size())})
            << child.Both();
        EXPECT_EQ(testsupport::Hex(matrixLine.ReadUntilSilence()), testsupport::Hex(before));
        EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStartAndClose);
    }
    {
        SCOPED_TRACE("a stop signal at a pause of a read of the whole wall");
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), kStart);
        Child child(folder, "readall", wall.SlavePath());
        ASSERT_TRUE(child.Finish()) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
        const QStringList stop = child.Said("stop at a pause, ");
        ASSERT_EQ(stop.size(), 1) << child.Both();
        const int handed = stop[0].section(' ', 4, 4).toInt();
        EXPECT_GT(handed, 0) << child.Both();
        // The requests sent before the pause, and no other.
        EXPECT_EQ(wall.ReadUntilSilence().size(), handed) << child.Both();
        // No end-of-read box either.
        EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStartAndClose);
    }
}

// An interactive shell on a terminal runs the program as its job; then the
// terminal goes (its window closed): the shell passes its SIGHUP on to the
// job and ends, and the terminal's own SIGHUP follows. The program ends as
// a close does, with the close's keys written.
TEST(ProgramClose, AClosedTerminalEndsTheProgramAsACloseDoes) {
    TestFolder folder;
    PtyPair wall;
    WriteAll(folder.SettingIniPath(), kStart);
    const QString out = folder.FilePath("out"), status = folder.FilePath("status");

    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const QByteArray terminalPath = ::ptsname(terminal);
    const auto quoted = [](const QString& text) { return "'" + text + "'"; };
    const QString command = QString("%1=%2 %3=%4 %5=ready %6=%7 %8 --gtest_also_run_disabled_tests "
                                    "--gtest_filter=ProgramClose.DISABLED_Run >%9 2>&1\n")
                                .arg(kFolderVariable, quoted(folder.Path()), kDevicesVariable, quoted(wall.SlavePath()),
                                     kStepsVariable, kStatusFileVariable, quoted(status),
                                     quoted(QCoreApplication::applicationFilePath()), quoted(out));
    // Everything the shell's process needs, made before it is forked.
    QByteArray history = "HISTFILE=" + QFile::encodeName(folder.FilePath("history"));
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HISTFILE=", 9) != 0) environment.push_back(*e);
    environment.push_back(history.data());
    environment.push_back(nullptr);
    char shell[] = "/bin/bash", norc[] = "--norc", noprofile[] = "--noprofile", interactive[] = "-i";
    char* arguments[] = {shell, norc, noprofile, interactive, nullptr};

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A session of its own, the terminal its controlling terminal.
        ::setsid();
        const int fd = ::open(terminalPath.constData(), O_RDWR);
        if (fd < 0) ::_exit(127);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::execve(shell, arguments, environment.data());
        ::_exit(127);
    }
    // The terminal's side: the command typed, and the shell's echo drained.
    const QByteArray typed = command.toUtf8();
    ASSERT_EQ(::write(terminal, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
    const auto drain = [&] {
        char buffer[4096];
        while (::read(terminal, buffer, sizeof buffer) > 0) {
        }
    };
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    bool ready = false;
    for (int i = 0; i < 60000 && !ready; ++i) {
        drain();
        ready = ReadAll(out).split('\n').contains("ready");
        if (!ready) QThread::msleep(1);
    }
    ASSERT_TRUE(ready) << ReadAll(out).toStdString();

    ::close(terminal);   // the terminal window closed
    int shellStatus = 0;
    ASSERT_EQ(::waitpid(pid, &shellStatus, 0), pid);
    bool ended = false;
    for (int i = 0; i < 60000 && !ended; ++i) {
        ended = QFileInfo(status).size() > 0;
        if (!ended) QThread::msleep(1);
    }
    ASSERT_TRUE(ended) << "the program was killed: " << ReadAll(out).toStdString();
    EXPECT_EQ(ReadAll(status), QByteArray::number(core::kCleanExitStatus)) << ReadAll(out).toStdString();
    EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStartAndClose);
    EXPECT_EQ(Temporaries(folder), QStringList{});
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
        {"mode 444, unticked as 00, ticked and unticked", false, "[SETTING]\r\nCol=3\r\n[Unit1]\r\nsuiCheckBox1=00\r\n",
         "tick,untick,close", core::kCleanExitStatus},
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

// A stop closes the program as a window close does, the windows' close
// actions that send included: the address and automatic-ID windows take the
// boards out of addressing mode.
TEST(ProgramClose, AStopSendsWhatAWindowCloseSends) {
    constexpr char kModelThree[] = "[System]\r\nBoardSel=3\r\n[SETTING]\r\nRow=2\r\nCol=2\r\n";
    const std::string enterAndLeave = "F0 B5 00 00 00 00 04 02 02 00 00 00 00 00 BE "
                                      "F0 B5 00 00 00 00 03 00 00 00 00 00 00 00 BE";
    for (const char* window : {"form28", "form39"}) {
        for (const int signal : {0, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(QString("%1, %2").arg(window, signal ? strsignal(signal) : "window close").toStdString());
            TestFolder folder;
            PtyPair wall;
            WriteAll(folder.SettingIniPath(), kModelThree);
            Child child(folder, QString(window) + (signal ? ",ready" : ",close"), wall.SlavePath());
            if (signal) {
                ASSERT_TRUE(child.Says("ready")) << child.Both();
                child.Signal(signal);
            }
            ASSERT_TRUE(child.Finish()) << child.Both();
            ASSERT_TRUE(child.EndedNormally()) << child.Both();
            EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
            EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence()), enterAndLeave) << child.Both();
        }
    }
}

// Whether protocol `code` of a matrix type stores plans, with its preset
// commands on the type's links.
bool SavesPresetsOnItsLinks(int type, int code) {
    return plans::HasPresetSave(type, code) && plans::PresetLinkRule(type, code) == matrix::GeneralLinkRule(type);
}

// The first protocol of a matrix type whose matrices store plans, with its
// preset commands on the type's links; else the first protocol.
int ProtocolWithPresetSave(int type) {
    for (int code = 1; code < matrix::ProtocolCount(type); ++code)
        if (SavesPresetsOnItsLinks(type, code)) return code;
    return 1;
}

// A plan save that has begun ends whole: a stop signal at its first pause
// lets every link get what a save nobody stopped gets, the boards' save
// frame included, and the close follows.
TEST(ProgramClose, AStopDuringAPlanSaveLetsTheSaveEndWhole) {
    core::AppState state;
    state.Matrix_Use = 1;
    state.Links.MatrixUseComOnly = 1;
    QString settings = "[SETTING]\r\nCol=3\r\n[YbCommDevice]\r\nMatrixUseComOnly=1\r\n[Matrix]\r\nMatrix_Use=1\r\n";
    const char* const names[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};
    for (int type = 0; type < core::kMatrixTypes; ++type) {
        state.Matrix[type].Company = ProtocolWithPresetSave(type);
        state.Matrix[type].ID = 7;
        settings += QString("%1_Company=%2\r\n%1_ID=7\r\n").arg(names[type]).arg(state.Matrix[type].Company);
    }
    // What each link gets of a save nobody stops.
    std::map<int, QByteArray> expected;
    const matrix::Transcript save = plans::PlanSaveCommands(state, 0);
    for (const matrix::TranscriptStep& step : save.Steps())
        if (step.kind == matrix::TranscriptStep::Kind::Send) expected[step.link] += step.bytes;
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_EQ(testsupport::Hex(expected[1]), "FB B1 11 FF C9 01 AE");
    ASSERT_FALSE(expected[2].isEmpty());

    TestFolder folder;
    PtyPair wall, matrixLine;
    WriteAll(folder.SettingIniPath(), settings.toUtf8());
    Child child(folder, "plansave", wall.SlavePath(), matrixLine.SlavePath());
    ASSERT_TRUE(child.Finish()) << child.Both();
    ASSERT_TRUE(child.EndedNormally()) << child.Both();
    EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
    ASSERT_EQ(child.Said("stop at a pause").size(), 1) << child.Both();
    EXPECT_EQ(testsupport::Hex(matrixLine.ReadUntilSilence()), testsupport::Hex(expected[2]));
    EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence()), testsupport::Hex(expected[1]));
    EXPECT_TRUE(ReadAll(folder.SettingIniPath()).contains("Wall_Mode0_En=1")) << "the plan's keys";
}

// A stop cuts the pause under way: a power-on with 100 s between screens
// ends soon after the signal, and nothing is sent after it.
TEST(ProgramClose, AStopCutsThePauseUnderWay) {
    TestFolder folder;
    PtyPair wall;
    WriteAll(folder.SettingIniPath(), "[SETTING]\r\nCol=3\r\nRow=2\r\nPowerDelayTime10Ms=10000\r\n");
    Child child(folder, "poweron", wall.SlavePath());
    // The first screen's power-on frame: the pause after it has begun.
    ASSERT_EQ(testsupport::Hex(wall.ReadCount(7)), "FB B0 11 11 10 01 AE") << child.Both();
    const auto signalled = std::chrono::steady_clock::now();
    child.Signal(SIGTERM);
    ASSERT_TRUE(child.FinishAfterAStop(signalled)) << child.Both();
    ASSERT_TRUE(child.EndedNormally()) << child.Both();
    ASSERT_NO_FATAL_FAILURE(ExpectWithinTheWorstEnd(child, std::chrono::steady_clock::now() - signalled));
    EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
    EXPECT_EQ(child.Said("power-on ended").size(), 1) << child.Both();
    EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
    EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence()), "") << child.Both();
}

// To the last moment a stop signal changes nothing: what the links were
// handed at a stop goes out before the program ends (the line held shut by
// XOFF until after the signal), the links are closed when the run returns,
// and a signal after that leaves the status as it is.
TEST(ProgramClose, TheEndKeepsItsStatusAndWhatTheLinksHoldToTheLastMoment) {
    TestFolder folder;
    PtyPair wall;
    // Link 1 obeys XON and XOFF.
    WriteAll(folder.SettingIniPath(), "[SETTING]\r\nCol=3\r\n[YbCommDevice1 Com Set]\r\nFlowControl=3\r\n");
    Child child(folder, "hold,queue,ready,int-at-end", wall.SlavePath());
    ASSERT_TRUE(child.Says("waiting for the line to be held")) << child.Both();
    ASSERT_TRUE(wall.Write(QByteArray("\x13!")));   // XOFF, and a byte that shows it was seen
    constexpr int kQueued = kQueuedPackages * kQueuedPackageSize;
    ASSERT_TRUE(child.Says(QString("queued, %1 bytes wait").arg(kQueued))) << child.Both();
    ASSERT_TRUE(child.Says("ready")) << child.Both();
    child.Signal(SIGTERM);
    ASSERT_TRUE(wall.Write(QByteArray("\x11")));   // XON
    QByteArray queued;
    for (int i = 0; i < kQueuedPackages; ++i) queued += QByteArray(kQueuedPackageSize, char('a' + i));
    EXPECT_EQ(wall.ReadCount(kQueued), queued);
    ASSERT_TRUE(child.Finish()) << child.Both();
    ASSERT_TRUE(child.EndedNormally()) << "killed: " << child.Both();
    EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
    EXPECT_EQ(child.Said("after the run"),
              QStringList{"after the run: 0 bytes unsent, 0 links open, 2 stop signals"})
        << child.Both();
    EXPECT_EQ(ReadAll(folder.SettingIniPath()),
              "[SETTING]\r\nCol=3\r\nLanguage=0\r\n[YbCommDevice1 Com Set]\r\nFlowControl=3\r\n"
              "[WallPopList]\r\nListLeng=0\r\n[MatrixRoll]\r\nOnOff=0\r\n");
}

// A stop signal the program was started with ignored (SIGHUP under nohup,
// SIGINT in a script's background job) stays ignored; SIGTERM still ends
// it as a close does.
TEST(ProgramClose, ASignalIgnoredAtStartStaysIgnored) {
    for (const int ignored : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(ignored));
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), kStart);
        Child child(folder, "ready", wall.SlavePath(), {}, {ignored});
        ASSERT_TRUE(child.Says("ready")) << child.Both();
        child.Signal(ignored);
        child.Signal(SIGTERM);
        ASSERT_TRUE(child.Finish()) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
        // SIGTERM was the only stop signal taken.
        EXPECT_EQ(child.Said("after the run"), QStringList{"after the run: 0 bytes unsent, 0 links open, 1 stop signals"})
            << child.Both();
        EXPECT_EQ(ReadAll(folder.SettingIniPath()), kStartAndClose);
    }
}

// A stop ends a send's wait for room as it ends a pause: a whole-wall recall
// on the wall link, at 110, 1200 and 9600 baud, its line held shut by XOFF
// or free; SIGTERM a second into it. The recall ends at once, the close
// writes its keys, and the program is gone well before a second signal a
// grace after the first could end it.
TEST(ProgramClose, AStopEndsARecallsWaitForRoomAtAnyBaud) {
    const planstest::RecallSends recall = planstest::SendsOf(WallLinkRecall());
    ASSERT_EQ(recall.link, 1);
    ASSERT_GT(recall.frames, platform::SerialLink::kMaxWaiting + 1) << "more than the queue takes";
    const struct {
        int ordinal;
        const char* name;
    } bauds[] = {{0, "110"}, {3, "1200"}, {6, "9600"}};
    for (const auto& baud : bauds) {
        for (const bool held : {true, false}) {
            SCOPED_TRACE(QString("%1 baud, %2").arg(baud.name, held ? "held" : "free").toStdString());
            TestFolder folder;
            PtyPair wall;
            const QString link = QString("[YbCommDevice1 Com Set]\r\nBaud=%1\r\nFlowControl=3\r\n").arg(baud.ordinal);
            WriteAll(folder.SettingIniPath(), ("[SETTING]\r\nCol=3\r\n" + link).toUtf8());
            Child child(folder, held ? "hold,wallrecall" : "wallrecall", wall.SlavePath());
            if (held) {
                ASSERT_TRUE(child.Says("waiting for the line to be held")) << child.Both();
                ASSERT_TRUE(wall.Write(QByteArray("\x13!")));   // XOFF, and a byte that shows it was seen
            }
            ASSERT_TRUE(child.Says("stop 1 s into the recall")) << child.Both();
            const auto stoppedAt = std::chrono::steady_clock::now();
            ASSERT_TRUE(child.FinishAfterAStop(stoppedAt)) << child.Both();
            const auto took = std::chrono::steady_clock::now() - stoppedAt;
            EXPECT_TRUE(child.EndedNormally()) << "killed: " << child.Both();
            if (!child.EndedNormally()) continue;
            EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
            ASSERT_NO_FATAL_FAILURE(ExpectWithinTheWorstEnd(child, took));

            const QStringList ended = child.Said("recall ended ");
            ASSERT_EQ(ended.size(), 1) << child.Both();
            const QByteArray line = wall.ReadUntilSilence();
            if (held) {
                // It waited for room as the stop came, and ended within a few slices.
                EXPECT_TRUE(ended[0].endsWith(" ms after the stop")) << child.Both();
                EXPECT_LT(ended[0].section(' ', 2, 2).toInt(), 500) << child.Both();
                EXPECT_EQ(line, QByteArray()) << "held to the end";
            } else {
                // Free, the line took what it was handed, whole frames in order.
                EXPECT_TRUE(recall.bytes.startsWith(line));
                EXPECT_EQ(line.size() % planstest::kWholeWallFrameSize, 0);
                if (ended[0] == "recall ended before the stop") {
                    EXPECT_EQ(line.size(), recall.bytes.size());
                }
            }
            EXPECT_EQ(ReadAll(folder.SettingIniPath()),
                      ("[SETTING]\r\nCol=3\r\nLanguage=0\r\n" + link + "[WallPopList]\r\nListLeng=0\r\n"
                       "[MatrixRoll]\r\nOnOff=0\r\n")
                          .toUtf8());
        }
    }
}

// The start of every line the end's report can tell, in the file's
// language (Simplified Chinese: the files below name none).
QString EndCutLineStart() { return core::LinkCutAtEndText(0, 1, 1, core::EndCut{}).section("：", 0, 0); }

// The words of that report for a save of `plan` cut at its bound: what a
// line with only that cut holds beyond a line with none.
QString PlanSaveCutWords(int plan) {
    core::EndCut cut;
    cut.planSave = plan;
    const QString with = core::LinkCutAtEndText(0, 1, 1, cut), without = core::LinkCutAtEndText(0, 1, 1, {});
    qsizetype head = 0, tail = 0;
    while (head < without.size() && with[head] == without[head]) ++head;
    while (tail < without.size() - head && with[with.size() - 1 - tail] == without[without.size() - 1 - tail]) ++tail;
    return with.mid(head, with.size() - head - tail);
}

// Every bound of the end at once: the longest plan save, its matrices on
// links 2 to 5 and the boards on link 1, every line held shut by XOFF and
// the settings file held by another program; SIGTERM at the save's first
// pause. The save runs on, the close waits for the file, the links drain
// side by side, and the program ends within the end's worst case, having
// told the plan's keys lost.
TEST(ProgramClose, EveryBoundOfTheEndAtOnceStaysWithinItsWorstCase) {
    core::AppState state;
    state.Matrix_Use = 1;
    state.Links.AVMatrixUseComOnly = state.Links.VGAMatrixUseComOnly = 1;
    state.Links.DVIMatrixUseComOnly = state.Links.YUVMatrixUseComOnly = 1;
    QString settings = "[SETTING]\r\nCol=3\r\n[YbCommDevice]\r\nAVMatrixUseComOnly=1\r\nVGAMatrixUseComOnly=1\r\n"
                       "DVIMatrixUseComOnly=1\r\nYUVMatrixUseComOnly=1\r\n";
    for (int n = 1; n <= core::kLinkCount; ++n)
        settings += QString("[YbCommDevice%1 Com Set]\r\nPortNo=%1\r\nFlowControl=3\r\n").arg(n);
    settings += "[Matrix]\r\nMatrix_Use=1\r\n";
    const char* const names[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};
    for (int type = 0; type < core::kMatrixTypes; ++type) {
        state.Matrix[type].Company =
            planstest::ProtocolWithLongestPlanSave(type, [type](int code) { return SavesPresetsOnItsLinks(type, code); });
        state.Matrix[type].ID = 7;
        settings += QString("%1_Company=%2\r\n%1_ID=7\r\n").arg(names[type]).arg(state.Matrix[type].Company);
    }
    const matrix::Transcript save = plans::PlanSaveCommands(state, 0);
    std::set<int> links;
    for (const matrix::TranscriptStep& step : save.Steps())
        if (step.kind == matrix::TranscriptStep::Kind::Send) links.insert(step.link);
    ASSERT_EQ(links, (std::set<int>{1, 2, 3, 4, 5}));
    int firstPauseMs = 0;
    for (const matrix::TranscriptStep& step : save.Steps())
        if (step.kind == matrix::TranscriptStep::Kind::Sleep) {
            firstPauseMs = step.ms;
            break;
        }

    TestFolder folder;
    std::array<PtyPair, core::kLinkCount> lines;
    QStringList devices;
    for (const PtyPair& line : lines) devices << line.SlavePath();
    WriteAll(folder.SettingIniPath(), settings.toUtf8());
    std::optional<Holder> holder(folder.SettingIniPath());
    Child child(folder, "hold,plansave-real", devices);
    ASSERT_TRUE(child.Says("waiting for the line to be held")) << child.Both();
    for (PtyPair& line : lines) ASSERT_TRUE(line.Write(QByteArray("\x13!")));
    ASSERT_TRUE(child.Says("stop at the save's first pause")) << child.Both();
    const auto stoppedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(child.FinishAfterAStop(stoppedAt)) << child.Both();
    const auto took = std::chrono::steady_clock::now() - stoppedAt;
    ASSERT_TRUE(child.EndedNormally()) << "killed: " << child.Both();
    EXPECT_EQ(child.Status(), core::kSettingsNotSavedExitStatus) << child.Both();
    EXPECT_EQ(child.Err().count(HeldAtClose(folder)), 1) << child.Both();
    EXPECT_TRUE(child.Said("box: ").isEmpty()) << child.Both();
    // Every link was handed all of the save (the drain then dropped it).
    ASSERT_FALSE(PlanSaveCutWords(1).isEmpty());
    EXPECT_FALSE(child.Err().contains(PlanSaveCutWords(1))) << child.Both();
    // The save went on after the stop, pauses and all, and the end kept its
    // worst case, as the program counts them from the stop (it raised it).
    ASSERT_NO_FATAL_FAILURE(ExpectWithinTheWorstEnd(child, took));
    EXPECT_GE(EndTookMs(child).value(), planstest::PausesMs(save) - firstPauseMs) << child.Both();
    for (PtyPair& line : lines) EXPECT_EQ(line.ReadUntilSilence(), QByteArray()) << "held to the end";
    holder.reset();
    EXPECT_EQ(ReadAll(folder.SettingIniPath()), settings.toUtf8());
}

// How the end begins in the table below, and link 1's line with a full
// queue after it: held shut by XOFF and reopened (XON) a while after the
// close frame began to wait for room, never reopened, or free all along.
enum class EndBegins { AtTheClose, AtAStop };
enum class Line { ReopensAfter300Ms, ReopensAfter3S, NeverReopens, Free };
struct CloseFrameCase {
    EndBegins end;
    int baud;   // ordinal: 0 is 110 baud, 6 is 9600
    Line line;
};

std::vector<CloseFrameCase> EveryCloseFrameCase() {
    std::vector<CloseFrameCase> cases;
    for (const EndBegins end : {EndBegins::AtTheClose, EndBegins::AtAStop})
        for (const int baud : {0, 6})
            for (const Line line : {Line::ReopensAfter300Ms, Line::ReopensAfter3S, Line::NeverReopens, Line::Free})
                cases.push_back({end, baud, line});
    return cases;
}

// Each Line's words and its part of a test's name.
const struct {
    const char* words;
    const char* name;
} kLines[] = {{"the line reopens 300 ms after the frame began to wait", "Reopens300Ms"},
              {"the line reopens 3 s after the frame began to wait", "Reopens3S"},
              {"the line never reopens", "NeverReopens"},
              {"a free line", "Free"}};

void PrintTo(const CloseFrameCase& c, std::ostream* out) {
    *out << (c.end == EndBegins::AtTheClose ? "a plain close, " : "SIGTERM, ") << (c.baud == 0 ? "110" : "9600")
         << " baud, " << kLines[int(c.line)].words;
}

std::string CloseFrameCaseName(const ::testing::TestParamInfo<CloseFrameCase>& info) {
    return std::string(info.param.end == EndBegins::AtTheClose ? "Close" : "Stop") +
           (info.param.baud == 0 ? "110Baud" : "9600Baud") + kLines[int(info.param.line)].name;
}

class TheEndsCloseFrame : public ::testing::TestWithParam<CloseFrameCase> {};

// The address window open and link 1's queue full; the operator closes the
// main window, or SIGTERM comes. Every window goes at once, before the
// window's close frame waits for room (the order the program reports). The
// frame then waits behind what was queued before it until 5 s after the end
// began, however long the line is held shut (at 9600 baud the link's own
// bound would have refused it after about 2.1 s), and goes out last once the
// line reopens in that time. One the line never takes is told on standard
// error with the bytes the links' drain dropped. Either way the close writes
// its keys, the status is 0 and the program ends within the end's worst
// case from its beginning, as it counts it.
TEST_P(TheEndsCloseFrame, GoesOutLastOnceTheWindowsHaveGoneOrIsToldAtTheEndsDeadline) {
    const auto [end, baud, line] = GetParam();
    const bool stop = end == EndBegins::AtAStop;
    const bool held = line != Line::Free;
    const QByteArray leave = testsupport::FromHex("F0 B5 00 00 00 00 03 00 00 00 00 00 00 00 BE");
    QByteArray filled;
    for (const QByteArray& frame : FilledFrames()) filled += frame;
    const QString link = QString("[YbCommDevice1 Com Set]\r\nBaud=%1\r\nFlowControl=3\r\n").arg(baud);
    TestFolder folder;
    PtyPair wall;
    WriteAll(folder.SettingIniPath(), kStart + link.toUtf8());
    Child child(folder, QString(held ? "form28,hold,fill," : "form28,fill,") + (stop ? "ready" : "close"),
                wall.SlavePath());
    if (held) {
        ASSERT_TRUE(child.Says("waiting for the line to be held")) << child.Both();
        ASSERT_TRUE(wall.Write(QByteArray("\x13!")));   // XOFF, and a byte that shows it was seen
    }
    ASSERT_TRUE(child.Says("filled")) << child.Both();
    std::chrono::steady_clock::time_point began;
    if (stop) {
        ASSERT_TRUE(child.Says("ready")) << child.Both();
        began = std::chrono::steady_clock::now();
        child.Signal(SIGTERM);
    } else {
        ASSERT_TRUE(child.Says("closing")) << child.Both();
        began = std::chrono::steady_clock::now();
    }
    if (line == Line::ReopensAfter300Ms || line == Line::ReopensAfter3S) {
        // A set time after the frame began to wait, as the program says.
        ASSERT_EQ(child.SaysOneStarting("room wait, "), QString("room wait, 0 windows shown")) << child.Both();
        std::this_thread::sleep_for(std::chrono::milliseconds(line == Line::ReopensAfter3S ? 3000 : 300));
        ASSERT_TRUE(wall.Write(QByteArray("\x11")));   // XON
    }
    ASSERT_TRUE(stop ? child.FinishAfterAStop(began) : child.Finish()) << child.Both();
    const auto took = std::chrono::steady_clock::now() - began;
    ASSERT_TRUE(child.EndedNormally()) << "killed: " << child.Both();
    EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();

    // The windows went first; no close frame waited with one on screen.
    const QStringList hidden = child.Said("main window hidden ");
    ASSERT_EQ(hidden.size(), 1) << child.Both();
    const QStringList roomWaits = child.Said("room wait, ");
    EXPECT_EQ(roomWaits, held ? QStringList{"room wait, 0 windows shown"} : QStringList{}) << child.Both();
    if (held && !roomWaits.isEmpty()) {
        EXPECT_LT(child.Lines().indexOf(hidden[0]), child.Lines().indexOf(roomWaits[0])) << child.Both();
    }

    // Within the end's worst case from its beginning, as the program counts it.
    ASSERT_NO_FATAL_FAILURE(ExpectWithinTheWorstEnd(child, took));
    EXPECT_EQ(ReadAll(folder.SettingIniPath()),
              ("[SETTING]\r\nCol=3\r\nLanguage=0\r\n" + link + "[WallPopList]\r\nListLeng=0\r\n"
               "[MatrixRoll]\r\nOnOff=0\r\n")
                  .toUtf8());

    const QByteArray sent = wall.ReadUntilSilence();
    if (line == Line::NeverReopens) {
        EXPECT_EQ(sent, QByteArray()) << "held to the end";
        core::EndCut cut;
        cut.closeFrames = 1;
        cut.bytes = filled.size();
        EXPECT_EQ(child.Err().count(core::LinkCutAtEndText(0, 1, 1, cut) + "\n"), 1) << child.Both();
        EXPECT_EQ(child.Err().count(EndCutLineStart()), 1) << child.Both();
    } else {
        EXPECT_EQ(testsupport::Hex(sent), testsupport::Hex(filled + leave));
        EXPECT_FALSE(child.Err().contains(EndCutLineStart())) << child.Both();
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramClose, TheEndsCloseFrame, ::testing::ValuesIn(EveryCloseFrameCase()),
                         CloseFrameCaseName);

// A plan save that a stop cuts at its bound is told: link 1 at 110 baud
// held shut by XOFF with a full queue, the save's VGA preset command and
// the boards' save frame on it; SIGTERM as the save waits for room.
// Reopened once the save's bound (4 s after the end began) has cut it, the
// line gets what was queued before and standard error names the link and
// the save; reopened 2 s after the end began, halfway to that bound, the
// save ends whole and nothing is told.
TEST(ProgramClose, APlanSaveTheEndCutsIsTold) {
    // The VGA protocol whose plan save, with its preset command on the
    // type's links, pauses least.
    core::AppState state;
    state.Matrix_Use = 1;
    state.Matrix[core::MatrixVGA].ID = 7;
    int shortest = -1;
    for (int code = 1; code < matrix::ProtocolCount(core::MatrixVGA); ++code) {
        if (!SavesPresetsOnItsLinks(core::MatrixVGA, code)) continue;
        core::AppState one = state;
        one.Matrix[core::MatrixVGA].Company = code;
        const int ms = planstest::PausesMs(plans::PlanSaveCommands(one, 0));
        if (shortest < 0 || ms < shortest) {
            shortest = ms;
            state.Matrix[core::MatrixVGA].Company = code;
        }
    }
    const matrix::Transcript save = plans::PlanSaveCommands(state, 0);
    QByteArray saved;
    for (const matrix::TranscriptStep& step : save.Steps()) {
        if (step.kind != matrix::TranscriptStep::Kind::Send) continue;
        ASSERT_EQ(step.link, 1) << "every frame of the save on the wall link";
        saved += step.bytes;
    }
    ASSERT_LE(planstest::PausesMs(save), 500) << shortest << " ms: the save ends well within its bound once the line "
                                                              "reopens halfway to it";
    const QString settings = QString("[SETTING]\r\nCol=3\r\n[YbCommDevice1 Com Set]\r\nBaud=0\r\nFlowControl=3\r\n"
                                     "[Matrix]\r\nMatrix_Use=1\r\nVGA_Company=%1\r\nVGA_ID=7\r\n")
                                 .arg(state.Matrix[core::MatrixVGA].Company);
    QByteArray filled;
    for (const QByteArray& frame : FilledFrames()) filled += frame;
    // The second case's moment: halfway to the save's bound.
    constexpr auto kReopensWhileTheSaveRunsOn = platform::ProgramEnd::kWholeSequenceRunsOn / 2;
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "the line reopens once the save's bound cut it"
                         : "the line reopens halfway to the save's bound");
        TestFolder folder;
        PtyPair wall;
        WriteAll(folder.SettingIniPath(), settings.toUtf8());
        Child child(folder, "hold,fill,plansave-timed", wall.SlavePath());
        ASSERT_TRUE(child.Says("waiting for the line to be held")) << child.Both();
        ASSERT_TRUE(wall.Write(QByteArray("\x13!")));   // XOFF, and a byte that shows it was seen
        ASSERT_TRUE(child.Says("the save waits for room")) << child.Both();
        const auto stoppedAt = std::chrono::steady_clock::now();
        child.Signal(SIGTERM);
        ASSERT_TRUE(child.Says("the end began")) << child.Both();
        if (cut)
            ASSERT_TRUE(child.Says("save ended")) << child.Both();
        else
            std::this_thread::sleep_for(kReopensWhileTheSaveRunsOn);
        ASSERT_TRUE(wall.Write(QByteArray("\x11")));   // XON
        ASSERT_TRUE(child.FinishAfterAStop(stoppedAt)) << child.Both();
        ASSERT_TRUE(child.EndedNormally()) << "killed: " << child.Both();
        EXPECT_EQ(child.Status(), core::kCleanExitStatus) << child.Both();
        ASSERT_NO_FATAL_FAILURE(ExpectWithinTheWorstEnd(child, std::chrono::steady_clock::now() - stoppedAt));
        EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence()), testsupport::Hex(cut ? filled : filled + saved));
        core::EndCut saveCut;
        saveCut.planSave = 1;
        EXPECT_EQ(child.Err().count(core::LinkCutAtEndText(0, 1, 1, saveCut) + "\n"), cut ? 1 : 0) << child.Both();
        EXPECT_EQ(child.Err().count(EndCutLineStart()), cut ? 1 : 0) << child.Both();
        EXPECT_TRUE(ReadAll(folder.SettingIniPath()).contains("Wall_Mode0_En=1")) << "the plan's keys";
    }
}

}  // namespace
