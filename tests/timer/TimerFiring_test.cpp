/*
 * Checks what firing a timer entry does. TimerBoardFrame builds the wall frame in one of three
 * layouts picked by CmdForm. PlanTimerFiring lists the actions as text: plan recall, sleeps,
 * writes on numbered links, and disabling a one-shot. RunTimerSystem and RunTimerFiring then carry
 * the actions out. In the run tests a Recorder stands in for sleeps, recall and link writes and
 * logs them in order, and the settings file is read back to see a one-shot's bEnable cleared in
 * place.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <string>

#include "platform/IniFile.h"
#include "platform/RecordingSeams.h"
#include "tests/support/Hex.h"
#include "tests/support/TestFolder.h"
#include "timer/TimerFiring.h"
#include "timer/TimerStore.h"

namespace {

using core::AppState;
using core::TimerEntry;
using timer::PlanTimerFiring;

// An enabled entry at hour 8 with the given command, parameter and start/end row and column. mode
// defaults to 3, the daily repeat.
TimerEntry Event(uint8_t command, uint8_t value, int startRow, int startCol, int endRow, int endCol, int mode = 3) {
    TimerEntry e;
    e.bEnable = 1;
    e.RepeatTimeSel = int8_t(mode);
    e.wHour = 8;
    e.ucCommand = command;
    e.ucCommandParameter = value;
    e.ucWallStartH = uint8_t(startRow);
    e.ucWallStartL = uint8_t(startCol);
    e.ucWallEndH = uint8_t(endRow);
    e.ucWallEndL = uint8_t(endCol);
    return e;
}

// A default state with only the address layout chosen.
AppState WithCmdForm(int cmdForm) {
    AppState s;
    s.Setting.CmdForm = cmdForm;
    return s;
}

TEST(TimerFiring, BoardFrameInTheThreeLayoutsToTheStoredScreens) {
    struct Case {
        int cmdForm;
        TimerEntry event;
        const char* frame;
    } cases[] = {
        {1, Event(0x10, 0, 1, 1, 2, 3), "FB B1 11 23 10 00 00 AE"},
        {1, Event(0xCA, 5, 1, 1, 1, 4), "FB B1 11 14 CA 05 00 AE"},
        {2, Event(0xCA, 5, 1, 1, 1, 4), "FB B0 01 01 01 04 CA 05 AE"},
        {2, Event(0x10, 1, 17, 2, 30, 30), "FB B0 11 02 1E 1E 10 01 AE"},
        {0, Event(0x10, 1, 1, 2, 3, 4), "FB B0 12 34 10 01 AE"},
        {7, Event(0x10, 1, 1, 2, 3, 4), "FB B0 12 34 10 01 AE"},
        // Rows and columns beyond 15 carry within the byte.
        {0, Event(0xC6, 0x0A, 17, 2, 30, 30), "FB B0 12 FE C6 0A AE"},
    };
    // CmdForm 1 gives B1 with packed coordinates and a 00 before AE. CmdForm 2 gives B0 with one
    // byte per row and column. 0, or any other value such as 7, gives the 7-byte packed B0 frame.
    // Row 17 is 0x11 and keeps 1; row 30 is 0x1E and keeps E, hence 12 and FE.
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::Hex(timer::TimerBoardFrame(c.event, c.cmdForm)), c.frame) << c.cmdForm;
}

TEST(TimerFiring, PowerAndOtherCommandsSendOnlyTheirBoardFrame) {
    const AppState s = WithCmdForm(1);
    // A command other than 0xCA plans only its board frame on link 1, with no recall and no
    // sleeps.
    EXPECT_EQ(PlanTimerFiring(Event(0x10, 0, 1, 1, 2, 3), 0, s).Text(), "L1: FB B1 11 23 10 00 00 AE\n");
    EXPECT_EQ(PlanTimerFiring(Event(0xC6, 0x0A, 1, 1, 1, 1), 4, s).Text(), "L1: FB B1 11 11 C6 0A 00 AE\n");
}

TEST(TimerFiring, PlanRecallWithAndWithoutThePrefixFrameOnEachLink) {
    struct Case {
        const char* what;
        int matrixUse;
        int vga, av, dvi, yuv;
        core::LinkFlags flags;
        int link;  // 0: no prefix frame
    } cases[] = {
        {"no prefix protocol", 1, 26, 5, 3, 1, {}, 0},
        {"VGA 27", 1, 27, 0, 0, 0, {}, 1},
        {"VGA 37, common link", 1, 37, 0, 0, 0, {1, 0, 0, 0, 0}, 2},
        {"VGA 66, own link", 1, 66, 0, 0, 0, {0, 0, 1, 0, 0}, 3},
        {"VGA 80, the AV flag is not its own", 1, 80, 0, 0, 0, {0, 1, 0, 0, 0}, 1},
        {"AV 22", 1, 0, 22, 0, 0, {}, 1},
        {"AV 84, own link", 1, 0, 84, 0, 0, {0, 1, 0, 0, 0}, 2},
        {"AV 22, common link", 1, 0, 22, 0, 0, {1, 0, 0, 0, 0}, 2},
        {"DVI 36", 1, 0, 0, 36, 0, {}, 1},
        {"DVI 36, own link", 1, 0, 0, 36, 0, {0, 0, 0, 1, 0}, 4},
        {"DVI 36, common link before its own", 1, 0, 0, 36, 0, {1, 0, 0, 1, 0}, 2},
        {"VGA first: VGA 27 and AV 22", 1, 27, 22, 36, 0, {0, 1, 1, 1, 0}, 3},
        {"AV before DVI", 1, 12, 84, 36, 0, {0, 0, 0, 1, 0}, 1},
        {"DVI when neither VGA nor AV wants it", 1, 1, 5, 36, 0, {0, 0, 0, 1, 0}, 4},
        {"Matrix_Use 2 counts as in use", 2, 0, 22, 0, 0, {}, 1},
        {"Matrix_Use 0: none", 0, 27, 22, 36, 0, {}, 0},
    };
    for (const Case& c : cases) {
        AppState s;
        s.Matrix_Use = c.matrixUse;
        s.Matrix[core::MatrixVGA].Company = c.vga;
        s.Matrix[core::MatrixAV].Company = c.av;
        s.Matrix[core::MatrixDVI].Company = c.dvi;
        s.Matrix[core::MatrixYUV].Company = c.yuv;
        s.Links = c.flags;
        // Parameter 1 recalls plan 0, because the parameter counts plans from 1. The board frame
        // on link 1 sits between two 200 ms waits.
        QString expect = "recall plan 0\nsleep 200\nL1: FB B0 11 11 CA 01 AE\n";
        // When a matrix needs the prefix, it follows a 1000 ms wait on the link the case gives.
        // VGA is tried first, then AV, then DVI. The first flag moves any of them to link 2;
        // otherwise the matrix's own flag moves it (AV second flag to 2, VGA third to 3, DVI
        // fourth to 4), and with neither it goes to link 1.
        if (c.link) expect += QString("sleep 1000\nL%1: F2 00 00 22 00 01 00 23\n").arg(c.link);
        expect += "sleep 200\n";
        EXPECT_EQ(PlanTimerFiring(Event(0xCA, 1, 1, 1, 1, 1), 0, s).Text(), expect) << c.what;
    }
}

TEST(TimerFiring, PlanNumbersOutsideTheSixteenPlansRecallNothingButStillSendTheFrame) {
    const AppState s = WithCmdForm(0);
    EXPECT_EQ(PlanTimerFiring(Event(0xCA, 16, 1, 1, 1, 1), 0, s).Text(),
              "recall plan 15\nsleep 200\nL1: FB B0 11 11 CA 10 AE\nsleep 200\n");
    // Outside 1..16 only the recall is dropped. The parameter still goes out as two uppercase hex
    // digits: 17 is 11 and 255 is FF.
    for (int value : {0, 17, 255})
        EXPECT_EQ(PlanTimerFiring(Event(0xCA, uint8_t(value), 1, 1, 1, 1), 0, s).Text(),
                  QString("sleep 200\nL1: FB B0 11 11 CA %1 AE\nsleep 200\n")
                      .arg(QString("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper()))
            << value;
}

TEST(TimerFiring, OneShotEventsAreDisabled) {
    const AppState s = WithCmdForm(0);
    // Mode 0 is the one-shot: after its frame the plan writes bEnable=0 under the entry's own
    // section, [NO.7] for index 7.
    EXPECT_EQ(PlanTimerFiring(Event(0x10, 1, 1, 1, 1, 1, 0), 7, s).Text(),
              "L1: FB B0 11 11 10 01 AE\nwrite [NO.7] TimerSystem.bEnable=0\n");
    for (int mode : {1, 2, 3, 4, 5, 6}) EXPECT_FALSE(PlanTimerFiring(Event(0x10, 1, 1, 1, 1, 1, mode), 7, s).disable);
}

// What a run did, in order: recalls (with CurrentPlan), sends, waits.
struct Recorder {
    platform::ScopedSeams seams;
    QStringList log;
    AppState* state = nullptr;
    // The state is held by pointer so that Recall logs CurrentPlan as it stands when recall runs,
    // after the run has set it.
    explicit Recorder(AppState& s) : state(&s) {
        seams.sleeper.onSleep = [this](int ms) { log << QString("sleep %1").arg(ms); };
    }
    std::function<void()> Recall() {
        // The log line carries CurrentPlan so a test can see the plan number set before recall.
        return [this] { log << QString("recall, CurrentPlan %1").arg(state->CurrentPlan); };
    }
    matrix::LinkWriter Writer() {
        return [this](int link, const QByteArray& bytes) {
            log << QString("L%1: %2").arg(link).arg(QString::fromStdString(testsupport::Hex(bytes)));
            // Each write reports success.
            return true;
        };
    }
};

QString ReadFile(const QString& path) {
    QFile f(path);
    // Gives an empty string when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(TimerSystemRun, TicksArmThenFireARecallAndAOneShotInIndexOrderAndDisableTheOneShot) {
    testsupport::TestFolder folder;
    AppState s;
    s.SettingIniPath = folder.SettingIniPath();
    s.TimerSystemEnabled = true;
    s.Matrix[core::MatrixAV].Company = 84;
    s.Links.AVMatrixUseComOnly = 1;
    s.CurrentPlan = 9;
    // A one-shot power-off for 2026-03-03 08:00 goes in slot 3 and a daily recall of plan 3
    // (parameter 4) in slot 1. The lower slot fires first even though it is set up second.
    TimerEntry once = Event(0x10, 0, 1, 1, 2, 2, 0);
    once.wYear = 2026;
    once.wMonth = 3;
    once.wDay = 3;
    TimerEntry recall = Event(0xCA, 4, 1, 1, 3, 3, 3);
    s.TimerSystem[3] = once;
    s.TimerSystem[1] = recall;
    // Both entries are written to the file first, so the later disable can be checked against the
    // file as it was.
    for (int i : {1, 3}) timer::WriteTimerEntry(s.SettingIniPath, i, s.TimerSystem[i]);
    const QString stored = ReadFile(s.SettingIniPath);

    Recorder rec(s);
    // The log is cleared per tick, so each expectation covers that tick alone.
    auto tick = [&](const char* at) {
        rec.log.clear();
        timer::RunTimerSystem(s, QDateTime::fromString(at, "yyyy-MM-dd hh:mm:ss"), rec.Recall(), rec.Writer());
        return rec.log.join("\n");
    };
    // One second before the moment both slots arm, and nothing is sent or written.
    EXPECT_EQ(tick("2026-03-03 07:59:59"), "");
    EXPECT_EQ(s.TimerArmed[1], 1);
    EXPECT_EQ(s.TimerArmed[3], 1);
    EXPECT_EQ(ReadFile(s.SettingIniPath), stored);
    // At 08:00 slot 1 runs first: recall sees CurrentPlan 3 (it started at 9), and with AV 84 and
    // its flag the prefix goes to link 2. Slot 3's power-off frame follows with no wait after it.
    EXPECT_EQ(tick("2026-03-03 08:00:00"),
              "recall, CurrentPlan 3\nsleep 200\nL1: FB B0 11 33 CA 04 AE\nsleep 1000\nL2: F2 00 00 22 00 01 00 23\n"
              "sleep 200\nL1: FB B0 11 22 10 00 AE");
    EXPECT_EQ(s.CurrentPlan, 3);
    EXPECT_EQ(s.TimerSystem[3].bEnable, 0);
    EXPECT_EQ(s.TimerSystem[1].bEnable, 1);
    // Only the one key changed, in place.
    QString expect = stored;
    // The file keeps CRLF line ends; only the value under [NO.3] changes.
    expect.replace("[NO.3]\r\nTimerSystem.bEnable=1", "[NO.3]\r\nTimerSystem.bEnable=0");
    EXPECT_EQ(ReadFile(s.SettingIniPath), expect);

    // Nothing more today; the daily recall again tomorrow, the one-shot never.
    EXPECT_EQ(tick("2026-03-03 08:00:01"), "");
    // Midnight only re-arms the daily slot, which then fires at 08:00 on the new day.
    EXPECT_EQ(tick("2026-03-04 00:00:00"), "");
    EXPECT_EQ(tick("2026-03-04 08:00:00"),
              "recall, CurrentPlan 3\nsleep 200\nL1: FB B0 11 33 CA 04 AE\nsleep 1000\nL2: F2 00 00 22 00 01 00 23\n"
              "sleep 200");
}

TEST(TimerSystemRun, SwitchedOffNothingIsEvaluatedAndTheFlagsAreKept) {
    AppState s;
    s.TimerSystemEnabled = true;
    s.TimerSystem[0] = Event(0x10, 1, 1, 1, 1, 1, 3);
    Recorder rec(s);
    const auto at = [](const char* t) { return QDateTime::fromString(t, "yyyy-MM-dd hh:mm:ss"); };
    timer::RunTimerSystem(s, at("2026-03-03 07:00:00"), rec.Recall(), rec.Writer());
    // The 07:00 tick arms the daily slot.
    EXPECT_EQ(s.TimerArmed[0], 1);
    s.TimerSystemEnabled = false;
    timer::RunTimerSystem(s, at("2026-03-03 08:00:00"), rec.Recall(), rec.Writer());
    // With the system off, the 08:00 tick neither fires nor clears the armed flag.
    EXPECT_EQ(s.TimerArmed[0], 1);
    EXPECT_TRUE(rec.log.isEmpty());
    s.TimerSystemEnabled = true;
    timer::RunTimerSystem(s, at("2026-03-03 09:00:00"), rec.Recall(), rec.Writer());
    // Switched back on, the slot is still armed and past its moment, so it fires late at 09:00.
    EXPECT_EQ(rec.log.join("\n"), "L1: FB B0 11 11 10 01 AE");
}

TEST(TimerSystemRun, AOneShotWriteCreatesAMissingSettingsFile) {
    testsupport::TestFolder folder;
    AppState s;
    s.SettingIniPath = folder.SettingIniPath();
    timer::TimerFiring f = PlanTimerFiring(Event(0x10, 1, 1, 1, 1, 1, 0), 12, s);
    // Set after planning so that the run's clearing of bEnable in memory is visible.
    s.TimerSystem[12].bEnable = 1;
    Recorder rec(s);
    timer::RunTimerFiring(f, s, rec.Recall(), rec.Writer());
    // The file did not exist before, so it now holds only that section and key.
    EXPECT_EQ(ReadFile(s.SettingIniPath), "[NO.12]\r\nTimerSystem.bEnable=0\r\n");
    EXPECT_EQ(s.TimerSystem[12].bEnable, 0);
}

}  // namespace
