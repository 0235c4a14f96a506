// The stop signals: later ones are taken as the first was, unless the
// program hangs past the grace; a wait for another program's lock ends at
// its next try once one comes during it.
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "platform/FileErrors.h"
#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "tests/support/DisabledTestRun.h"
#include "tests/support/IniProbes.h"
#include "tests/support/LockHolder.h"

namespace {

constexpr char kCaseVariable[] = "TESSALINE_STOP_CASE";

// Run by the test below in a process of its own: two signals close
// together, with the grace of a fresh start ("taken") or with none left
// ("after the grace"). Says how many came and what the loop was told.
TEST(StopSignals, DISABLED_TwoSignals) {
    const QString which = qEnvironmentVariable(kCaseVariable);
    if (which.isEmpty()) GTEST_SKIP() << "run by StopSignals.ALaterSignalIsTakenUnlessTheProgramHangsPastTheGrace";
    int calls = 0, first = 0;
    {
        const auto grace = which == "after the grace" ? std::chrono::milliseconds(0) : platform::StopSignals::kGrace;
        platform::StopSignals stops(
            [&](int signal) {
                ++calls;
                first = signal;
            },
            platform::StopSignals::AtEnd::PutBack, grace);
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        while (calls == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        std::printf("received %d, told %d time(s), first %d\n", platform::ProgramEnd::Stops(), calls, first);
    }
    std::printf("after: %d\n", platform::ProgramEnd::Stops());
    std::fflush(nullptr);
    std::_Exit(0);
}

TEST(StopSignals, ALaterSignalIsTakenUnlessTheProgramHangsPastTheGrace) {
    {
        SCOPED_TRACE("taken");
        testsupport::DisabledTestRun child("StopSignals.DISABLED_TwoSignals", {{kCaseVariable, "taken"}});
        ASSERT_TRUE(child.Finish()) << child.Both();
        EXPECT_TRUE(child.EndedNormally()) << child.Both();
        EXPECT_EQ(child.Status(), 0) << child.Both();
        EXPECT_EQ(child.Said("received "), QStringList{QString("received 2, told 1 time(s), first %1").arg(SIGTERM)})
            << child.Both();
        // The count is the run's: it stays once the handlers have gone.
        EXPECT_EQ(child.Said("after: "), QStringList{"after: 2"}) << child.Both();
    }
    {
        SCOPED_TRACE("after the grace");
        testsupport::DisabledTestRun child("StopSignals.DISABLED_TwoSignals", {{kCaseVariable, "after the grace"}});
        ASSERT_TRUE(child.Finish()) << child.Both();
        EXPECT_FALSE(child.EndedNormally()) << child.Both();
        EXPECT_TRUE(child.Said("received ").isEmpty()) << child.Both();
    }
}

// A signal during the wait ends it at the next try; one that came before
// the wait began leaves it whole, so the close still makes its one wait.
TEST(StopSignals, AWaitForAnotherProgramsLockEndsWhenOneComesDuringIt) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("Setting.ini"));
    platform::StopSignals stops([](int) {});
    constexpr auto kWait = std::chrono::milliseconds(3000);
    {
        SCOPED_TRACE("a signal during the wait");
        testsupport::LockHolder held(dir.filePath("Setting.ini"));
        platform::FileLock lock;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(lock.Take(path, {kWait, [] { ::raise(SIGTERM); }, platform::ProgramEnd::StopAfterNow()}),
                  platform::kHeldElsewhere);
        // Not the whole wait: cut short, and before any second try's pause ran out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kWait);
        EXPECT_EQ(platform::ProgramEnd::Stops(), 1);
    }
    {
        SCOPED_TRACE("a signal before the wait");
        testsupport::LockHolder held(dir.filePath("Setting.ini"));
        platform::FileLock lock;
        // The holder lets go as the wait begins: the next try takes the lock.
        EXPECT_EQ(lock.Take(path, {kWait, [&] { held.LetGo(); }, platform::ProgramEnd::StopAfterNow()}), 0);
        EXPECT_GE(lock.Fd(), 0);
    }
}

// The close's one wait for the files another program holds: a stop signal
// during it ends it for every file, each told as not saved.
TEST(StopSignals, AStopDuringTheClosesWaitEndsItForEveryFile) {
    QTemporaryDir dir;
    platform::StopSignals stops([](int) {});
    platform::ProgramEnd::BeginRun();
    platform::ProgramEnd::CloseBegins();   // saves only try until the close's wait
    const QStringList paths = {dir.filePath("a.ini"), dir.filePath("b.ini")};
    testsupport::LockHolder heldA(paths[0]), heldB(paths[1]);
    for (const QString& path : paths) platform::IniFile(path).WriteBool("Unit1", "suiCheckBox1", true);
    int waits = 0;
    testsupport::ScopedLockWaitProbe probe([&] {
        if (++waits == 1) ::raise(SIGTERM);
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<platform::IniFile::Unsaved> unsaved = platform::IniFile::SaveUnsaved();
    // Not the rest of the wait for either file.
    EXPECT_LT(std::chrono::steady_clock::now() - start, platform::IniFile::kLockWait / 2);
    // This test's files (a repeated run leaves the files of the runs before
    // it unsaved, in folders gone since).
    const QString folder = QFileInfo(dir.path()).canonicalFilePath() + "/";
    std::erase_if(unsaved, [&](const platform::IniFile::Unsaved& u) { return !u.path.startsWith(folder); });
    ASSERT_EQ(unsaved.size(), 2u);
    for (const platform::IniFile::Unsaved& u : unsaved) EXPECT_EQ(u.err, platform::kHeldElsewhere) << u.path.toStdString();
    platform::ProgramEnd::BeginRun();
}

}  // namespace
