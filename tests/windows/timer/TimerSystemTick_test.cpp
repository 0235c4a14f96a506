/*
 * Calls the main window's timer tick directly under a fixed clock to check what stored timer
 * events send on their links, which waits go through the sleeper, and what they change in state
 * and in the settings file. The first test fires a daily plan recall and a one-shot power-on in
 * the same second. The second fires a minute-repeat recall three times while a link notice stays
 * open. Helpers read the settings file and write an enabled event section from a list of key and
 * value pairs.
 */
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/LinkTexts.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/NoticesOnScreen.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/timer/TForm26.h"

namespace {

using testsupport::Hex;
using testsupport::NoticesOnScreen;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

QString ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// bEnable=1 is always written; each pair is stored under "TimerSystem.<key>" as a decimal number.
void StoreEvent(const TestFolder& folder, int slot, std::initializer_list<std::pair<const char*, int>> keys) {
    const QString sec = QString("NO.%1").arg(slot);
    folder.SetKey(sec, "TimerSystem.bEnable", "1");
    for (const auto& [key, value] : keys) folder.SetKey(sec, QString("TimerSystem.") + key, QString::number(value));
}

TEST(TimerSystemTick, ATimedRecallOfAnUnsavedPlanAndAOneShotOnTheirLinks) {
    TestFolder folder;
    PtyPair wall, vga;
    folder.PointComAt(1, wall.SlavePath());
    folder.PointComAt(3, vga.SlavePath());
    folder.SetKey("YbCommDevice3 Com Set", "PortNo", "3");
    folder.SetKey("YbCommDevice", "VGAMatrixUseComOnly", "1");
    folder.SetKey("Matrix", "VGA_Company", "27");
    folder.SetKey("SETTING", "CmdForm", "2");
    folder.SetKey("TimerSystem", "Enable", "1");
    // A daily recall of plan 3 (never saved) at 08:00:00 to row 1, columns 1..2.
    StoreEvent(folder, 4, {{"RepeatTimeSel", 3}, {"wHour", 8}, {"ucCommand", 0xCA}, {"ucCommandParameter", 3},
                           {"ucWallEndL", 2}});
    // A one-shot power-on at the same moment.
    StoreEvent(folder, 9, {{"RepeatTimeSel", 0}, {"wYear", 2026}, {"wMonth", 3}, {"wDay", 3}, {"wHour", 8}});
    ProgramRun run(folder, {}, false);
    // Starts one second before the events are due, so the first tick shows that nothing fires
    // early.
    run.seams.clock.now = QDateTime(QDate(2026, 3, 3), QTime(7, 59, 59));
    run.Start();
    // Drains what the wall link received during start-up, so later reads hold only the events'
    // frames.
    wall.ReadUntilSilence(50);
    const QString stored = ReadFile(folder.SettingIniPath());
    run.seams.sleeper.waits.clear();

    Form1->TimerSystemTick(run.seams.clock.now);
    EXPECT_TRUE(run.seams.sleeper.waits.empty());
    run.seams.clock.now = QDateTime(QDate(2026, 3, 3), QTime(8, 0, 0));
    Form1->TimerSystemTick(run.seams.clock.now);
    // Both wall frames come in one tick in slot order, the recall of slot 4 before the power-on of
    // slot 9, while the VGA link gets a frame of its own.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 01 01 01 02 CA 03 AE FB B0 01 01 01 01 10 01 AE");
    EXPECT_EQ(Hex(vga.ReadUntilSilence(150)), "F2 00 00 22 00 01 00 23");
    EXPECT_EQ(run.seams.sleeper.waits, (std::vector<int>{200, 1000, 200}));
    // Plan 3 is held as index 2.
    EXPECT_EQ(core::App().CurrentPlan, 2);
    // After firing, the one-shot is disabled in memory, and in the file only that one key changes.
    EXPECT_EQ(core::App().TimerSystem[9].bEnable, 0);
    QString expect = stored;
    expect.replace("[NO.9]\r\nTimerSystem.bEnable=1", "[NO.9]\r\nTimerSystem.bEnable=0");
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), expect);
    EXPECT_EQ(Form26->ListBox1->count(), 2) << "the fired one-shot keeps its line";

    // Once per moment; and nothing while the switch is off.
    Form1->TimerSystemTick(run.seams.clock.now);
    run.seams.clock.now = QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0));
    Form1->TimerSystemTick(run.seams.clock.now);
    Form26->CheckBox1->setChecked(false);
    run.seams.clock.now = QDateTime(QDate(2026, 3, 4), QTime(8, 0, 0));
    Form1->TimerSystemTick(run.seams.clock.now);
    // None of the three later ticks sends: not the same second again, not midnight of the next
    // day, and not 08:00 of the next day once the switch has been turned off from code.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "");
    // The sleeper still holds only the three waits of the tick that fired.
    EXPECT_EQ(run.seams.sleeper.waits.size(), 3u);
}

TEST(TimerSystemTick, ATimedRecallFiresOnTimeWhileALinkNoticeIsUp) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    folder.SetKey("YbCommDevice", "AVMatrixUseComOnly", "1");   // link 2 keeps port 0: not in use
    folder.SetKey("Matrix", "AV_Company", "1");                  // a matrix with presets
    folder.SetKey("Matrix", "AV_ID", "7");
    folder.SetKey("Wall", "Wall_Mode5_En", "1");
    folder.SetKey("TimerSystem", "Enable", "1");
    // Every minute at second 30: recall plan 6 on the first screen.
    StoreEvent(folder, 0, {{"RepeatTimeSel", 1}, {"wSecond", 30}, {"ucCommand", 0xCA}, {"ucCommandParameter", 6}});
    ProgramRun run(folder);
    run.Activate();
    Form1->Timer1->stop();   // the test ticks
    NoticesOnScreen screen(run.seams.messages);
    wall.ReadUntilSilence(50);
    // The notice expected when link 2 refuses to send on port 0, in the current language.
    const QString notice = core::LinkSendRefusedText(core::App().Setting.Language, 2, 0);

    for (int minute = 15; minute <= 17; ++minute) {
        SCOPED_TRACE(minute);
        run.seams.clock.now = QDateTime(QDate(2026, 5, 1), QTime(9, minute, 10));
        // A tick at second 10 sends nothing; the event fires on the later tick at second 30 of the
        // same minute.
        Form1->Timer1Timer();   // arms the event
        EXPECT_EQ(Hex(wall.ReadUntilSilence(50)), "");
        run.seams.clock.now = QDateTime(QDate(2026, 5, 1), QTime(9, minute, 30));
        run.seams.sleeper.waits.clear();
        Form1->Timer1Timer();
        EXPECT_EQ(Hex(wall.ReadUntilSilence(50)), "FB B0 11 11 CA 06 AE");
        EXPECT_EQ(run.seams.sleeper.waits, (std::vector<int>{1000, 200, 200}));
        // Each minute the wall frame and its waits go out on time while the notice stays open and
        // no modal box appears.
        EXPECT_EQ(NoticesOnScreen::Open(), QStringList{notice}) << "the notice stays up, no one pressed OK";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Across the three firings only one notice is ever recorded, and no message box is shown.
    ASSERT_EQ(run.seams.messages.notices.size(), 1u) << "one notice for the incident";
    EXPECT_EQ(run.seams.messages.notices[0].text, notice);
    EXPECT_TRUE(run.seams.messages.shown.empty()) << "no box waits inside a timed event";
}

}  // namespace
