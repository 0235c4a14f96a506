// The main window's tick as a whole: the remote recall command received on
// the wall link and a timed plan recall due in the same tick.
#include <QDateTime>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/Links.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

TEST(TickOrder, RemoteRecallRunsBeforeTheTimedRecallOfTheSameTick) {
    TestFolder folder;
    PtyPair wall, matrix;
    folder.PointComAt(1, wall.SlavePath());
    folder.PointComAt(2, matrix.SlavePath());
    folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
    folder.SetKey("Matrix", "AV_Company", "1");   // a matrix with presets
    folder.SetKey("Matrix", "AV_ID", "7");
    folder.SetKey("Wall", "Wall_Mode3_En", "1");
    folder.SetKey("Wall", "Wall_Mode5_En", "1");
    folder.SetKey("TimerSystem", "Enable", "1");
    // Every minute at second 30: recall plan 6 (index 5) on the whole first screen.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"bEnable", "1"}, {"RepeatTimeSel", "1"}, {"wSecond", "30"}, {"ucCommand", "202"},
             {"ucCommandParameter", "6"}, {"ucWallStartH", "1"}, {"ucWallStartL", "1"},
             {"ucWallEndH", "1"}, {"ucWallEndL", "1"}})
        folder.SetKey("NO.0", QString("TimerSystem.") + key, value);
    ProgramRun run(folder);
    run.Activate();
    ASSERT_TRUE(core::App().SerialMonitorOn);
    Form1->Timer1->stop();

    run.seams.clock.now = QDateTime(QDate(2026, 5, 1), QTime(9, 15, 10));
    Form1->Timer1Timer();  // arms the event
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(50)), "");

    ASSERT_TRUE(testsupport::GiveWholePackage(wall, core::YbCommDevice(1), QByteArray("\xFA\xF5Recall\x03.", 10)));
    run.seams.clock.now = QDateTime(QDate(2026, 5, 1), QTime(9, 15, 30));
    run.seams.sleeper.waits.clear();
    Form1->Timer1Timer();

    // Step 2a first (plan 4 of the remote frame), then step 3 (plan 6).
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(150)), "C5 B1 07 A2 03 11 00 04 C1 C5 B1 07 A2 03 11 00 06 C3");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(50)), "FB B0 11 11 CA 06 AE") << "only the timed event sends a board frame";
    EXPECT_EQ(run.seams.sleeper.waits, (std::vector<int>{1000, 200, 1000, 200, 200}));
    EXPECT_EQ(core::App().CurrentPlan, 5);
}

}  // namespace
