// The plan list of the main window, its popup items and the rename window,
// driven through the whole program with pseudo-terminals for the links.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/SourceTables.h"
#include "platform/IniFile.h"
#include "platform/SerialLink.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/plans/TForm8.h"
#include "windows/serial/TForm24.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

QString Key(const TestFolder& folder, const QString& section, const QString& key) {
    platform::IniFile ini(folder.SettingIniPath());
    return ini.ReadString(section, key, "<none>");
}

// A double-click of the operator on an entry: press, release, then the double-click.
void DoubleClick(QListWidget* list, int row) {
    // The point is in viewport coordinates, which is why both mouse events go to the viewport and
    // not to the list.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The wall on COM1, the matrices on COM2 (MatrixUseComOnly), an AV Sarvel
// matrix at address 7.
class PlanWindows : public ::testing::Test {
protected:
    // Runs before the test body, so a test can still add keys before Start builds the program.
    // COM2, the matrix pseudo-terminal, becomes port 2 of link 2.
    void SetUp() override {
        folder.PointComAt(1, wall.SlavePath());
        folder.PointComAt(2, matrix.SlavePath());
        folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
        folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
        folder.SetKey("Matrix", "AV_Company", "1");
        folder.SetKey("Matrix", "AV_ID", "7");
    }
    // The program reads the folder when ProgramRun is built. The assertion ends the helper early
    // if link 2 did not open, since every matrix byte the tests expect goes over it.
    void Start() {
        run = std::make_unique<ProgramRun>(folder);
        run->Activate();
        ASSERT_TRUE(core::YbCommDevice(2).Active());
    }
    // The pauses the program asked the run's sleeper seam for, in milliseconds and in order. Tests
    // compare or clear this list to check the pacing between frames.
    std::vector<int>& Waits() { return run->seams.sleeper.waits; }

    TestFolder folder;
    PtyPair wall;
    PtyPair matrix;
    // Declared last, so it is destroyed first: the program stops before the pseudo-terminals and
    // the folder it uses go away.
    std::unique_ptr<ProgramRun> run;
};

// Plan 1 is marked saved and given one stored source. The double-click sends the matrix recall,
// then the board frame, and pauses 1000 then 2000 ms. It makes plan 1 current, stores it as
// Wall_Mode and redraws the grid from the plan, leaving cell (0, 0) without a source.
TEST_F(PlanWindows, DoubleClickRecallsTheMatricesThenTheBoards) {
    folder.SetKey("Wall", "Wall_Mode1_En", "1");
    folder.SetKey("Unit1", "SrcMode1Source4", "10");
    Start();
    Form1->show();
    QListWidget* list = Form1->ListBox1;
    DoubleClick(list, 1);
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(150)), "C5 B1 07 A2 03 11 00 02 BF");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B1 11 FF CA 02 AE");
    EXPECT_EQ(Waits(), (std::vector<int>{1000, 2000}));
    EXPECT_EQ(core::App().CurrentPlan, 1);
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode"), "1");
    EXPECT_EQ(Form1->StringGrid1->CellText(1, 1), core::WallCellText(5, 1, 1, core::SrcDVI));
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), core::WallCellText(5, 0, 0, core::SrcNone));
}

// Without Wall_Mode4_En, plan 4 counts as unsaved. The double-click still makes it current but
// only shows a message, and neither link gets a byte.
TEST_F(PlanWindows, DoubleClickOnAnUnsavedPlanOnlyTellsSo) {
    Start();
    Form1->show();
    QListWidget* list = Form1->ListBox1;
    DoubleClick(list, 4);
    EXPECT_EQ(run->events, QStringList{"message: 没有保存此预案"});
    EXPECT_EQ(core::App().CurrentPlan, 4);
    EXPECT_EQ(Hex(wall.ReadUntilSilence(100)), "");
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(50)), "");
}

// The window is not shown, yet the popup action still acts on the list's current row. Saving into
// plan 2 sends one frame on each link with a single 500 ms pause and marks the plan saved. It also
// writes the current state into the plan's keys, such as AV input 0 taken from MatrixInputMap.
TEST_F(PlanWindows, SaveFromThePopup) {
    Start();
    core::App().ScreenSource[0] = core::SrcVGA;
    core::App().MatrixInputMap[core::MatrixAV][0] = 3;
    Form1->ListBox1->setCurrentRow(2);
    Form1->N28->trigger();
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(150)), "C5 B1 07 A2 03 10 00 03 BF");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B1 11 FF C9 03 AE");
    EXPECT_EQ(Waits(), (std::vector<int>{500}));
    EXPECT_EQ(core::App().CurrentPlan, 2);
    EXPECT_EQ(core::App().PlanSaved[2], 1);
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode2_En"), "1");
    EXPECT_EQ(Key(folder, "Matrix", "Wall_Mode2Matrix_AV_InputStr0"), "3");
    EXPECT_EQ(Key(folder, "Matrix", "Wall_Mode2Matrix_YUV_InputStr8"), "1");
    EXPECT_EQ(Key(folder, "Unit1", "SrcMode2Source0"), "0");
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), core::WallCellText(5, 0, 0, core::SrcVGA));
}

// Gives a package on the wall link and takes it as the main tick would.
QByteArray ReceiveOnWall(PtyPair& wall, const QByteArray& bytes) {
    // Gives an empty array if the link never ended the package, which the callers' size assertions
    // then catch.
    if (!testsupport::GiveWholePackage(wall, core::YbCommDevice(1), bytes)) return {};
    char buf[1000];
    const int n = core::YbCommDevice(1).ReadPackage(buf, sizeof buf);
    return QByteArray(buf, n);
}

// The one byte ahead of the frame head shows that a frame is found even when it does not start its
// package. Plan byte 3 makes plan 3 current and stored. The matrix frame carries 4 in byte 7, the
// plan plus one, and the wall link gets nothing.
TEST_F(PlanWindows, RemoteRecallFrameOnTheWallLinkRecallsThePresetOnTheMatrixLink) {
    folder.SetKey("Wall", "Wall_Mode3_En", "1");
    Start();
    core::App().SerialMonitorOn = true;
    const QByteArray package = ReceiveOnWall(wall, QByteArray("\x55\xFA\xF5Recall\x03.", 11));
    ASSERT_EQ(package.size(), 11);
    Form1->RemoteRecallScan(package);
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(150)), "C5 B1 07 A2 03 11 00 04 C1");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(50)), "") << "no board frame";
    EXPECT_EQ(Waits(), (std::vector<int>{1000, 200}));
    EXPECT_EQ(core::App().CurrentPlan, 3);
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode"), "3");
}

// The plan byte is zero, so the package length must be given, or the literal would end at that
// byte. With this company the matrix link gets plan 0's stored crosspoints, one frame per screen,
// each followed by 100 ms. Then come the 1000 and 200 ms pauses, and the stored inputs are copied
// into MatrixInputMap.
TEST_F(PlanWindows, RemoteRecallFrameReSendsTheCrosspointsOnTheMatrixLink) {
    // An AV MINGKONG matrix; the 1 x 2 wall's screens wired to outputs 1 and 2.
    folder.SetKey("Matrix", "AV_Company", "21");
    folder.SetKey("SETTING", "Row", "1");
    folder.SetKey("SETTING", "Col", "2");
    folder.SetKey("Wall", "Wall_Mode0_En", "1");
    folder.SetKey("Matrix", "Wall_Mode0Matrix_AV_InputStr0", "4");
    folder.SetKey("Matrix", "Wall_Mode0Matrix_AV_InputStr1", "9");
    Start();
    core::App().SerialMonitorOn = true;
    const QByteArray package = ReceiveOnWall(wall, QByteArray("\xFA\xF5Recall\x00.", 10));
    ASSERT_EQ(package.size(), 10);
    Form1->RemoteRecallScan(package);
    EXPECT_EQ(Hex(matrix.ReadUntilSilence(150)), "BB 04 07 01 04 01 55 BB 04 07 01 09 02 55");
    EXPECT_EQ(Waits(), (std::vector<int>{100, 100, 1000, 200}));
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixAV][1], 9);
}

// Random bytes that hold no part of a recall frame's head.
QByteArray Noise(std::mt19937& random, int size) {
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = char(random() % 0xFA);
    return bytes;
}

// Hands one package to the wall link and waits until the link has ended it,
// so package bounds are the test's.
bool ReceiveWhole(PtyPair& wall, const QByteArray& package) {
    return testsupport::GiveWholePackage(wall, core::YbCommDevice(1), package);
}

// All plans are enabled so that every recall in the traffic can succeed. Hex monitor lines turn
// each package taken into one line of three characters a byte, which is how the test checks that
// each tick took exactly one package.
TEST_F(PlanWindows, FortyRemoteRecallsInRandomTrafficAreAllRecalledInOrder) {
    for (int plan = 0; plan < core::kPlanCount; ++plan)
        folder.SetKey("Wall", QString("Wall_Mode%1_En").arg(plan), "1");
    Start();
    core::App().SerialMonitorOn = true;
    Form24->N3->trigger();   // hex lines

    // 40 packages of 1 .. 4096 bytes, each with one recall frame at a random
    // place (many past byte 1000), between packages of noise alone.
    std::mt19937 random(16);
    std::vector<int> sent;
    std::vector<int> packageSizes;
    for (int k = 0; k < 40; ++k) {
        // Steps by 7 plus a random 0 to 2, wrapped to the plan count. For example, k = 0 gives
        // plan 0, 1 or 2, and k = 1 gives 7, 8 or 9 modulo kPlanCount.
        const int plan = int((k * 7 + random() % 3) % core::kPlanCount);
        // From 10 to kMaxPackage bytes: room for the 10-byte frame and not above the link's
        // package size.
        const int size = 10 + int(random() % (platform::SerialLink::kMaxPackage - 9));
        // Every fourth package ends with the frame; the others place it at a random start from 0
        // to size - 10.
        const int at = k % 4 == 0 ? size - 10 : int(random() % (size - 9));
        QByteArray package = Noise(random, size);
        package.replace(at, 10, QByteArray("\xFA\xF5Recall", 8) + char(plan) + '.');
        // The replace above overwrote ten bytes in place, so the package keeps the size recorded
        // for the monitor-line check.
        ASSERT_TRUE(ReceiveWhole(wall, package)) << k;
        sent.push_back(plan);
        packageSizes.push_back(size);
        // Every third step adds a package of noise alone, which must recall nothing.
        if (k % 3 == 0) {
            const QByteArray noise = Noise(random, 1 + int(random() % 4096));
            ASSERT_TRUE(ReceiveWhole(wall, noise));
            packageSizes.push_back(int(noise.size()));
        }
    }
    // Guards the random choices: more than 20 packages must exceed 1000 bytes, so that large
    // packages really are exercised.
    ASSERT_GT(std::count_if(packageSizes.begin(), packageSizes.end(), [](int n) { return n > 1000; }), 20);

    // The ticks take one whole package each, in arrival order.
    const QStringList before = Form24->Lines();
    // One tick per package. Afterwards the link must be empty, and the new monitor lines must
    // match the package sizes one to one.
    for (size_t i = 0; i < packageSizes.size(); ++i) Form1->Timer1Timer();
    EXPECT_EQ(core::YbCommDevice(1).ReceivedBytes(), 0);
    const QStringList lines = Form24->Lines().mid(before.size());
    ASSERT_EQ(lines.size(), qsizetype(packageSizes.size()));
    for (size_t i = 0; i < packageSizes.size(); ++i) EXPECT_EQ(lines[i].size(), 3 * packageSizes[i]) << i;

    // Every recall on the matrix link, in order, each with its pauses.
    const QByteArray frames = matrix.ReadCount(9 * int(sent.size()), 10000);
    ASSERT_EQ(frames.size(), 9 * qsizetype(sent.size()));
    std::vector<int> recalled;
    for (qsizetype at = 0; at < frames.size(); at += 9) {
        EXPECT_EQ(Hex(frames.mid(at, 7)), "C5 B1 07 A2 03 11 00") << "a preset recall";
        recalled.push_back(uint8_t(frames[at + 7]) - 1);
    }
    EXPECT_EQ(recalled, sent);
    std::vector<int> pauses;
    for (size_t k = 0; k < sent.size(); ++k) pauses.insert(pauses.end(), {1000, 200});
    EXPECT_EQ(Waits(), pauses);
    EXPECT_TRUE(run->seams.messages.shown.empty());
}

QByteArray RecallFrame(int plan) { return QByteArray("\xFA\xF5Recall", 8) + char(plan) + '.'; }

// Ticks until the wall link holds no package; the sizes of the monitor lines
// (hex: three characters a byte) they added.
std::vector<int> TickUntilTaken() {
    const qsizetype before = Form24->Lines().size();
    for (int tick = 0; tick < 10 && core::YbCommDevice(1).ReceivedBytes() > 0; ++tick) Form1->Timer1Timer();
    std::vector<int> sizes;
    for (const QString& line : Form24->Lines().mid(before)) sizes.push_back(int(line.size() / 3));
    return sizes;
}

// Nine plans are enabled for the nine offsets. The timer is stopped so that only the test's own
// ticks take packages.
TEST_F(PlanWindows, RecallFrameAcrossThePackageSizeLimitIsRecalledOnce) {
    for (int plan = 0; plan < 9; ++plan) folder.SetKey("Wall", QString("Wall_Mode%1_En").arg(plan), "1");
    Start();
    Form1->Timer1->stop();
    core::App().SerialMonitorOn = true;
    Form24->N3->trigger();   // hex lines
    constexpr int kMax = platform::SerialLink::kMaxPackage;

    // The matrix's preset recall of plans 1 .. 9.
    const std::string kPresetRecalls[] = {
        "C5 B1 07 A2 03 11 00 01 BE", "C5 B1 07 A2 03 11 00 02 BF", "C5 B1 07 A2 03 11 00 03 C0",
        "C5 B1 07 A2 03 11 00 04 C1", "C5 B1 07 A2 03 11 00 05 C2", "C5 B1 07 A2 03 11 00 06 C3",
        "C5 B1 07 A2 03 11 00 07 C4", "C5 B1 07 A2 03 11 00 08 A3", "C5 B1 07 A2 03 11 00 09 C6",
    };

    // One write each: noise, then the frame across byte 4096 of the burst.
    std::mt19937 random(4087);
    // The frame starts 9 to 1 bytes before kMax, so the link's cut at kMax falls inside it. At
    // kMax - 9 only the closing dot lies past the cut; at kMax - 1 only the first byte lies before
    // it. The plan follows the offset, 0 to 8.
    for (int offset = kMax - 9; offset <= kMax - 1; ++offset) {
        SCOPED_TRACE(offset);
        const int plan = offset - (kMax - 9);
        const QByteArray burst = Noise(random, offset) + RecallFrame(plan);
        // A machine too busy to deliver the burst without a pause tries again.
        bool delivered = false;
        // A try counts only when the ticks saw exactly two packages: kMax bytes and the remaining
        // offset + 10 - kMax, for example kMax and 6 at offset kMax - 4. Other splits are retried,
        // with the pauses cleared and the matrix link drained.
        for (int attempt = 0; attempt < 20 && !delivered; ++attempt) {
            Waits().clear();
            ASSERT_TRUE(testsupport::GiveWholePackage(wall, core::YbCommDevice(1), burst));
            const std::vector<int> sizes = TickUntilTaken();
            const std::string sent = Hex(matrix.ReadUntilSilence(100));
            delivered = sizes == std::vector<int>{kMax, offset + 10 - kMax};
            if (!delivered) continue;
            EXPECT_EQ(sent, kPresetRecalls[plan]) << "the plan's preset recalled once";
            EXPECT_EQ(Waits(), (std::vector<int>{1000, 200}));
            EXPECT_EQ(core::App().CurrentPlan, plan);
        }
        EXPECT_TRUE(delivered) << "the burst never came as one package at the size and its rest";
    }
    EXPECT_TRUE(run->seams.messages.shown.empty());
}

// Plan 3 is enabled, so a joined frame would be recalled. An 80 ms sleep between the two
// deliveries makes the link end a package mid-frame, and the two halves must not be joined.
TEST_F(PlanWindows, RecallFrameSplitByASilenceIsNotRecalled) {
    folder.SetKey("Wall", "Wall_Mode3_En", "1");
    Start();
    Form1->Timer1->stop();
    core::App().SerialMonitorOn = true;
    Form24->N3->trigger();
    std::mt19937 random(80);
    const struct {
        const char* name;
        int noise;
        int cut;   // frame bytes before the silence
    } cases[] = {
        {"in a short package", 100, 5},
        {"at the package size", platform::SerialLink::kMaxPackage - 6, 6},
    };
    // The second case fills the first package to exactly kMaxPackage bytes, as the size cut of the
    // previous test does. Here, though, the silence ends it and nothing may be recalled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Waits().clear();
        core::App().CurrentPlan = 0;
        const QByteArray frame = RecallFrame(3);
        ASSERT_TRUE(testsupport::GiveWholePackage(wall, core::YbCommDevice(1), Noise(random, c.noise) + frame.left(c.cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(80));   // the silence
        ASSERT_TRUE(testsupport::GiveWholePackage(wall, core::YbCommDevice(1), frame.mid(c.cut)));
        // The noise with the first cut bytes, then the other 10 - cut bytes: 105 and 5 in the
        // first case.
        EXPECT_EQ(TickUntilTaken(), (std::vector<int>{c.noise + c.cut, 10 - c.cut}));
        EXPECT_EQ(Hex(matrix.ReadUntilSilence(100)), "");
        EXPECT_TRUE(Waits().empty());
        EXPECT_EQ(core::App().CurrentPlan, 0);
    }
}

class Rename : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<ProgramRun>(folder);
        run->Activate();
    }
    // Selects the row first, since the rename item opens the window for the current row and fills
    // the edit with that row's name.
    void Open(int row) {
        Form1->ListBox1->setCurrentRow(row);
        Form1->N27->trigger();
    }
    void Ok() { QTest::mouseClick(Form8->BitBtn1, Qt::LeftButton); }
    std::vector<platform::RecordedMessage>& Shown() { return run->seams.messages.shown; }

    TestFolder folder;
    std::unique_ptr<ProgramRun> run;
};

// Each case reopens the window on row 2 and sets the language straight in the settings, so the
// message comes in that language. Every refusal shows exactly one message and leaves the window
// open and the entry unchanged. A name with a line break gets the empty-name message.
TEST_F(Rename, RefusedNames) {
    const struct {
        int language;
        QString name;
        const char* text;
        const char* caption;
    } cases[] = {
        {0, "模式3", "  有重命名", "错误提示"},     // unchanged
        {0, "模式16", "  有重命名", "错误提示"},
        {0, "", "预案名不能为空", "错误提示"},
        {0, "Night\nshift", "预案名不能为空", "错误提示"},
        {1, "模式1", "Repeat name", "ERROR"},
        {1, "", "Name can not be empty", "ERROR"},
    };
    for (const auto& c : cases) {
        core::App().Setting.Language = c.language;
        Open(2);
        EXPECT_TRUE(Form8->isVisible());
        EXPECT_EQ(Form8->Edit1->text(), "模式3");
        Form8->Edit1->setText(c.name);
        Shown().clear();
        Ok();
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].text, c.text);
        EXPECT_EQ(Shown()[0].caption, c.caption);
        EXPECT_TRUE(Form8->isVisible());
        EXPECT_EQ(Form1->ListBox1->item(2)->text(), "模式3");
    }
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode2"), "<none>");
}

// Ok renames the row that is current when it is pressed, 5, not the row the window was opened on.
// Only the name key is written: the plan is not enabled, made current or marked saved.
TEST_F(Rename, AcceptedNameRenamesTheEntrySelectedAtOk) {
    folder.SetKey("Wall", "Wall_Mode", "0");
    Open(2);
    Form8->Edit1->setText("Night");
    Form1->ListBox1->setCurrentRow(5);   // the window is not modal
    Ok();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_EQ(Form1->ListBox1->item(5)->text(), "Night");
    EXPECT_EQ(Form1->ListBox1->item(2)->text(), "模式3");
    EXPECT_EQ(Form1->ListBox1->currentRow(), 5);
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode5"), "Night");
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode"), "0");
    EXPECT_EQ(Key(folder, "Wall", "Wall_Mode5_En"), "<none>");
    EXPECT_EQ(core::App().CurrentPlan, 0);
    EXPECT_EQ(core::App().PlanSaved[5], 0);
    // The next language application brings the default name back.
    Form1->SetLanguage(0);
    EXPECT_EQ(Form1->ListBox1->item(5)->text(), "模式6");
}

TEST_F(Rename, CancelChangesNothing) {
    Open(0);
    Form8->Edit1->setText("Other");
    QTest::mouseClick(Form8->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_EQ(Form1->ListBox1->item(0)->text(), "模式1");
    // The && reads the key only when the file exists. The check passes when the file was never
    // written or holds no Wall_Mode0 name.
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()) && Key(folder, "Wall", "Wall_Mode0") != "<none>");
}

TEST_F(Rename, WindowLayout) {
    EXPECT_EQ(Form8->windowTitle(), "预案模式重命名");
    EXPECT_EQ(Form8->size(), QSize(264, 183));
    EXPECT_FALSE(Form8->isModal());
    EXPECT_EQ(Form8->Label1->text(), "模式名称");
    // The start-up language application gives the buttons their built-in texts.
    EXPECT_EQ(Form8->BitBtn1->text(), "确  定");
    EXPECT_EQ(Form8->BitBtn2->text(), "取  消");
}

}  // namespace
