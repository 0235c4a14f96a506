/*
 * Tests the main window's sub-window panel through the MainWindowTest fixture, whose folder, wall
 * pseudo-terminal and Start() each test uses. The panel's lists are filled from the Matrix counts
 * and names and from the Unit1 choices, and the tests check which matrix lists are shown for a
 * source. They also check that board reads change only the lists. The bulk follows suiButton2
 * openings from the frames sent and the waits, through the pop-window records kept in the settings
 * file and reloaded by the next Start(), including a table left full. The last test covers closing
 * and swapping.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/SourceTables.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/wall/WornTable.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/wall/PopWindowsTestSupport.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm25.h"

namespace {

using testsupport::Choose;
using testsupport::Hex;
using testsupport::Items;

// Returns the position of `source` in the model's source list, or -1 if the model lacks it. Tests
// choose list entries by source rather than by a fixed index.
int IndexOf(int model, int source) {
    const std::vector<int> sources = core::BoardSources(model);
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i] == source) return int(i);
    return -1;
}

class SubWindowPanel : public testsupport::MainWindowTest {
protected:
    // Opens the file afresh on each call, so it reads what is on disk at that moment. Tests
    // compare two snapshots to prove that an action wrote no Unit1 key.
    QStringList Unit1Keys() {
        platform::IniFile ini(folder.SettingIniPath());
        QStringList out;
        for (const QString& key : ini.ReadSection("Unit1")) out << key + "=" + ini.ReadString("Unit1", key, "");
        return out;
    }
    // The default of -99 tells an absent key apart from every value the tests expect, such as 0, 1
    // or a list index.
    int Key(const char* section, const QString& key) {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadInteger(section, key, -99);
    }
    std::string Sent(const char* expected) { return wall.ReadHexLike(expected); }
    // Which matrix input lists are shown, and enabled.
    std::string Shown() {
        // Gives one character per control, in the order boxes 4 to 7 and then the panel. For
        // example, "D---D" means box 4 and the panel are shown but disabled, and boxes 5 to 7 are
        // hidden.
        std::string out;
        for (QComboBox* list : {Form1->suiComboBox4, Form1->suiComboBox5, Form1->suiComboBox6, Form1->suiComboBox7})
            out += list->isHidden() ? "-" : list->isEnabled() ? "E" : "D";
        out += Form1->MatrixInputPanel->isHidden() ? "-" : Form1->MatrixInputPanel->isEnabled() ? "E" : "D";
        return out;
    }
};

TEST_F(SubWindowPanel, InputListsFromTheMatrixNamesWithTheStoredChoice) {
    // The assertions below tie these counts to the lists: AV to box 5, DVI to box 6, YUV to box 7
    // and VGA to box 4. The VGA count of 5000 is capped at 1000 items.
    folder.SetKey("Matrix", "Matrix_AV_InputMax", "4");
    folder.SetKey("Matrix", "AV_InputName1", "Camera 2");
    folder.SetKey("Matrix", "Matrix_DVI_InputMax", "3");
    folder.SetKey("Matrix", "Matrix_YUV_InputMax", "0");
    folder.SetKey("Matrix", "Matrix_VGA_InputMax", "5000");
    folder.SetKey("Unit1", "suiComboBox4", "2");   // below the count
    folder.SetKey("Unit1", "suiComboBox5", "7");   // above: the first input
    folder.SetKey("Unit1", "suiComboBox6", "3");   // at the count: the first input
    // With box 7 holding one item, a stored -1 leaves no current item rather than falling back to
    // the first.
    folder.SetKey("Unit1", "suiComboBox7", "-1");
    folder.SetKey("Unit1", "suiComboBox1", "50");  // no entry: the first entry
    folder.SetKey("Unit1", "suiComboBox2", "9");   // outside: the first item
    folder.SetKey("Unit1", "suiComboBox3", "-2");
    Start();
    const QStringList keys = Unit1Keys();

    EXPECT_EQ(Items(Form1->suiComboBox5), (QStringList{"矩阵输入1", "Camera 2", "矩阵输入3", "矩阵输入4"}));
    EXPECT_EQ(Form1->suiComboBox5->currentIndex(), 0);
    EXPECT_EQ(Form1->suiComboBox4->count(), 1000) << "at most 1000 inputs";
    EXPECT_EQ(Form1->suiComboBox4->itemText(999), "矩阵输入1000");
    EXPECT_EQ(Form1->suiComboBox4->currentIndex(), 2);
    EXPECT_EQ(Form1->suiComboBox6->currentIndex(), 0);
    EXPECT_EQ(Form1->suiComboBox7->count(), 1) << "a stored count of 0 loads as 1";
    EXPECT_EQ(Form1->suiComboBox7->currentIndex(), -1);
    EXPECT_EQ(Form1->suiComboBox1->currentIndex(), 0);
    EXPECT_EQ(Form1->suiComboBox2->currentIndex(), 0);
    EXPECT_EQ(Form1->suiComboBox3->currentIndex(), 0);
    // Because box 1 falls back to entry 0, the sub-source becomes the first source of model 5's
    // list.
    EXPECT_EQ(core::App().PipSource, core::BoardSources(5)[0]);

    // A language switch renames the unnamed inputs and writes no choice.
    Form1->N18->trigger();
    // Only the default names change language; the stored name "Camera 2" stays as written.
    EXPECT_EQ(Items(Form1->suiComboBox5), (QStringList{"MatrixInput1", "Camera 2", "MatrixInput3", "MatrixInput4"}));
    Form1->N17->trigger();
    EXPECT_EQ(Form1->suiComboBox5->itemText(2), "矩阵输入3");
    Form1->N64->trigger();
    EXPECT_EQ(Form1->suiComboBox5->itemText(2), "MatrixInput3");
    EXPECT_EQ(Unit1Keys(), keys);

    // A stored negative choice chooses nothing.
    core::App().Matrix[core::MatrixDVI].InputMax = 3;
    {
        platform::IniFile ini(folder.SettingIniPath());
        ini.WriteInteger("Unit1", "suiComboBox6", -3);
    }
    Form1->SetPipMatrixInput();
    EXPECT_EQ(Form1->suiComboBox6->currentIndex(), -1);
}

TEST_F(SubWindowPanel, SubSourceListPerModelAndTheListShownForItsSource) {
    folder.SetKey("Matrix", "VGA_Company", "1");
    folder.SetKey("Matrix", "DVI_Company", "0");
    Start();
    const QStringList keys = Unit1Keys();
    // A sample of models; each list must match SourceLongName for every source of that model, in
    // order.
    for (int model : {0, 3, 6, 9, 12}) {
        core::App().BoardSel = uint8_t(model);
        Form1->SetBoard();
        QStringList names;
        for (int source : core::BoardSources(model)) names << core::SourceLongName(model, source);
        EXPECT_EQ(Items(Form1->suiComboBox1), names) << model;
    }
    EXPECT_EQ(Unit1Keys(), keys) << "lists set from code write nothing";

    core::App().BoardSel = 5;
    Form1->SetBoard();
    struct Case {
        int source;
        bool useMatrix;
        const char* shown;
    } cases[] = {
        {core::SrcVGA, false, "D---D"}, {core::SrcVGA, true, "E---E"},  {core::SrcSVideo, true, "-----"},
        {core::SrcDVI, true, "-----"},  // protocol NotUsed
    };
    // Each case sets the check box, then chooses the source in box 1. Box 1's index and PipSource
    // are written at once, and Shown() must match the case.
    for (const Case& c : cases) {
        const int index = IndexOf(5, c.source);
        ASSERT_GE(index, 0) << c.source;
        Form1->suiCheckBox1->setChecked(c.useMatrix);
        // Turning the box on writes suiCheckBox1=1 immediately.
        if (c.useMatrix) {
            EXPECT_EQ(Key("Unit1", "suiCheckBox1"), 1);
        }
        Choose(Form1->suiComboBox1, index);
        EXPECT_EQ(Key("Unit1", "suiComboBox1"), index);
        EXPECT_EQ(core::App().PipSource, c.source);
        EXPECT_EQ(Shown(), c.shown) << c.source << " " << c.useMatrix;
    }
    // The check box alone switches the enabling.
    Choose(Form1->suiComboBox1, IndexOf(5, core::SrcVGA));
    Form1->suiCheckBox1->setChecked(false);
    EXPECT_EQ(Key("Unit1", "suiCheckBox1"), 0);
    EXPECT_EQ(Shown(), "D---D");

    // The operator's choices of the other lists are written at once.
    Choose(Form1->suiComboBox3, 4);
    Choose(Form1->suiComboBox2, 3);
    Choose(Form1->suiComboBox4, 2);
    EXPECT_EQ(Key("Unit1", "suiComboBox3"), 4);
    EXPECT_EQ(Key("Unit1", "suiComboBox2"), 3);
    EXPECT_EQ(Key("Unit1", "suiComboBox4"), 2);

    // No sub-source list: no source, no list.
    Form1->suiComboBox1->clear();
    Form1->SetPipMatrix();
    EXPECT_EQ(core::App().PipSource, core::SrcNone);
    EXPECT_EQ(Shown(), "-----");
}

TEST_F(SubWindowPanel, SubSourceReadChangesOnlyTheListsChoice) {
    Start();
    RealPollWaits();
    core::App().Setting.CmdDelayTime10Ms = 40;
    // The simulated board answers reads on the wall link. The two values below are what the read
    // buttons fetch.
    testsupport::SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x61, 14);    // DVI
    board.SetValue(0, 0, 0x63, 0x52);  // 30 %, position code 5: top left
    Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    const int before = core::App().PipSource;
    const QStringList keys = Unit1Keys();
    testsupport::Control<QPushButton>("suiButton92")->click();
    // The read moves box 1 to DVI's index for model 5, but PipSource keeps its earlier value.
    EXPECT_EQ(Form1->suiComboBox1->currentIndex(), core::SourceListIndex(5, core::SrcDVI));
    EXPECT_EQ(core::App().PipSource, before);
    testsupport::Control<QPushButton>("suiButton91")->click();
    EXPECT_EQ(Form1->suiComboBox3->currentText(), "30%");
    EXPECT_EQ(Form1->suiComboBox2->currentText(), "左上");
    // Neither read wrote a Unit1 key.
    EXPECT_EQ(Unit1Keys(), keys);
}

TEST_F(SubWindowPanel, OpeningsAreRecordedAndLoadedAgainByTheNextRun) {
    Start();
    Choose(Form1->suiComboBox1, IndexOf(5, core::SrcVGA));
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    Form1->suiButton2->click();
    // Opening the 2 x 2 selection sends two frames and waits 300, 200 and 200.
    const char* frames = "FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE";
    EXPECT_EQ(Sent(frames), frames);
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{300, 200, 200}));
    // The opening is recorded as the 56 x 28 rectangle, and its width is also stored as
    // IntPIPHSize.
    EXPECT_EQ(poptest::RectText(Form25->WindowRect()), "0,0 56x28");
    EXPECT_EQ(Key("Wall", "IntPIPHSize"), 56);

    // A single screen inside it closes it first.
    Seams().sleeper.waits.clear();
    Form1->StringGrid1->SetSelection({2, 2, 2, 2});
    Choose(Form1->suiComboBox3, 9);
    Choose(Form1->suiComboBox2, 3);
    Form1->suiButton2->click();
    // The 2 x 2 opening took five records and the single screen one more, hence a ListLeng of 6.
    const char* second = "FB B1 33 33 63 39 AE FB B1 33 33 61 0C AE";
    EXPECT_EQ(Sent(second), second);
    EXPECT_EQ(poptest::RectText(Form25->WindowRect()), "0,0 560x280");
    EXPECT_EQ(core::App().ListLeng, 6);

    std::vector<std::string> records;
    for (int i = 0; i < 6; ++i) records.push_back(poptest::RecordText(core::App().PopWindows[i]));
    // FormClose saves the records and run.reset() ends the program. The next Start() must reload
    // all six records unchanged and list records 4 and 5.
    Form1->FormClose();
    run.reset();
    EXPECT_EQ(Key("WallPopList", "ListLeng"), 6);

    Start();
    EXPECT_EQ(core::App().ListLeng, 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(poptest::RecordText(core::App().PopWindows[i]), records[i]) << i;
    EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{4, 5}));
}

TEST_F(SubWindowPanel, MatrixCommandGoesBeforeTheLayoutWithMatrixOn) {
    folder.SetKey("Matrix", "VGA_Company", "1");
    folder.SetKey("Matrix", "Matrix_VGA_DelayTime", "20");
    folder.SetKey("Matrix", "MatrixSwitchType", "0");
    folder.SetKey("Unit1", "suiComboBox4", "1");
    folder.SetKey("Unit1", "suiCheckBox1", "1");
    Start();
    // Forced to 0 after Start() so that the click can be seen setting it to 1.
    core::App().MatrixSwitchType = 0;
    Choose(Form1->suiComboBox1, IndexOf(5, core::SrcVGA));
    Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    Form1->suiButton2->click();
    // The matrix frame goes first. The wait of 20 after the first 300 matches
    // Matrix_VGA_DelayTime.
    const char* frames = "C5 B1 01 A3 04 15 52 02 01 12 FB B1 11 11 63 00 AE FB B1 11 11 61 0C AE";
    EXPECT_EQ(Sent(frames), frames);
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{300, 20, 200, 200}));
    EXPECT_EQ(core::App().MatrixSwitchType, 1);
}

TEST_F(SubWindowPanel, AFileLeftFullOpensAgainAndTheNextStartReadsWhatWasKept) {
    // A long-used install: 1024 records, every one closed on the first screen.
    core::AppState full;
    // Each record is closed, with rectangles spread by i % 300 and i % 100 so that they differ.
    full.ListLeng = core::kPopWindowCount;
    for (int i = 0; i < core::kPopWindowCount; ++i)
        full.PopWindows[size_t(i)] = poptest::Record(false, 0x11, 0x11, {i % 300, i % 100, 56, 28});
    struct Case {
        core::ScreenRect selection;
        const char* frames;
        int listLeng;
    } cases[] = {
        {{0, 0, 0, 0}, "FB B1 11 11 63 00 AE FB B1 11 11 61 0C AE", 2},   // the kept record and the window's
        {{0, 0, 1, 1}, "FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE", 5},   // and three screens' records
    };
    for (const Case& c : cases) {
        {
            platform::IniFile ini(folder.SettingIniPath());
            ini.EraseSection("WallPop");
        }
        poptest::StoreTable(folder.SettingIniPath(), full);
        Start();
        ASSERT_EQ(core::App().ListLeng, 1024);
        Choose(Form1->suiComboBox1, IndexOf(5, core::SrcVGA));
        Form1->StringGrid1->SetSelection(c.selection);
        // The write counter is taken just before the click so that the opening is shown to cost
        // exactly one write.
        const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;
        Form1->suiButton2->click();
        EXPECT_EQ(Sent(c.frames), c.frames);
        EXPECT_TRUE(Seams().messages.shown.empty());
        EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes + 1) << "one operation";
        EXPECT_EQ(core::App().ListLeng, c.listLeng);
        // A full table is compacted rather than refused. For example, the single-screen case keeps
        // one record plus the window's, so ListLeng is 2 and the highest stored record is 1.
        EXPECT_EQ(poptest::HighestStoredRecord(folder.SettingIniPath()), c.listLeng - 1);

        const std::set<int> keys{0x1111, 0x1212, 0x2121, 0x2222, 0x1122};
        // Answers for these five keys are taken before the restart and must be the same after it.
        // Only the last record, the new window, must be listed.
        const std::vector<std::string> answers = poptest::Answers(core::App(), keys);
        Form1->FormClose();
        run.reset();
        EXPECT_EQ(Key("WallPopList", "ListLeng"), c.listLeng);
        Start();
        EXPECT_EQ(core::App().ListLeng, c.listLeng);
        EXPECT_EQ(poptest::Answers(core::App(), keys), answers);
        EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{c.listLeng - 1}));
        run.reset();
    }
    // Nothing beyond the checked frames reached the wall.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(SubWindowPanel, AWornFileOfDifferentWindowsOpensAndTheNextStartReadsWhatWasKept) {
    // An 8 x 8 wall on which every window of two or more screens was opened
    // and closed in turn until the table was full: every screen's record
    // and 960 different windows, all closed, each as its opening wrote it.
    folder.SetKey("SETTING", "Row", "8");
    folder.SetKey("SETTING", "Col", "8");
    core::AppState worn;
    // WornTable must fill all 1024 records for an 8 x 8 wall, or the test stops here.
    ASSERT_TRUE(poptest::WornTable(worn, 8, 8));
    ASSERT_EQ(worn.ListLeng, core::kPopWindowCount);
    poptest::StoreTable(folder.SettingIniPath(), worn);
    Start();
    ASSERT_EQ(core::App().ListLeng, core::kPopWindowCount);
    Choose(Form1->suiComboBox1, IndexOf(5, core::SrcVGA));
    Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;
    Form1->suiButton2->click();
    const char* first = "FB B1 11 11 63 00 AE FB B1 11 11 61 0C AE";
    EXPECT_EQ(Sent(first), first);
    EXPECT_TRUE(Seams().messages.shown.empty());
    EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes + 1) << "one operation";
    // The worn table collapses to the single record of this window, written in one operation.
    EXPECT_EQ(core::App().ListLeng, 1);
    EXPECT_EQ(poptest::HighestStoredRecord(folder.SettingIniPath()), 0);
    Form1->FormClose();
    run.reset();
    EXPECT_EQ(Key("WallPopList", "ListLeng"), 1);

    // The next start: the window is listed, and a window over it closes it first.
    Start();
    EXPECT_EQ(core::App().ListLeng, 1);
    EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{0}));
    Seams().sleeper.waits.clear();
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    Form1->suiButton2->click();
    // The first frame, sent with a wait of 100 before the usual 300, 200 and 200, closes the
    // listed window before the 2 x 2 one opens. The result is five records with only record 4
    // listed.
    const char* second = "FB B1 11 11 6D 00 AE FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE";
    EXPECT_EQ(Sent(second), second);
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{100, 300, 200, 200}));
    EXPECT_EQ(core::App().ListLeng, 5);
    EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{4}));
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(SubWindowPanel, OpenWindowsThatLeaveNoRoomRefuseAnotherWithAMessage) {
    Start();
    core::AppState& s = core::App();
    // Four closed records, hidden by the 1020 open windows after them.
    s.ListLeng = core::kPopWindowCount;
    // Only the first four records are closed; the 1020 after them are open.
    for (int i = 0; i < core::kPopWindowCount; ++i) s.PopWindows[size_t(i)] = poptest::Record(i >= 4, 0x33, 0x33);
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});   // five records
    Form1->suiButton2->click();
    ASSERT_EQ(Seams().messages.shown.size(), 1u);
    // The refusal shows one message, waits for nothing and sends no frame. It leaves ListLeng at
    // 1020, with all 1020 records listed.
    EXPECT_EQ(Seams().messages.shown[0].text, "子窗口记录已满,不能再打开子窗口!");
    EXPECT_TRUE(Seams().sleeper.waits.empty());
    EXPECT_EQ(s.ListLeng, 1020);
    EXPECT_EQ(wall::PopList(s).size(), 1020u);
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(SubWindowPanel, CloseAndSwap) {
    Start();
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    Form1->suiButton2->click();
    // Reads back the opening's frames unchecked, so that later reads start with the close.
    Sent("FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE");

    Form1->suiButton3->click();
    // Closing sends two frames. The matching record 4 is disabled in memory and written as
    // 4Enable=0 at once.
    const char* close = "FB B0 11 22 6D 00 AE FB B1 11 22 6D 00 AE";
    EXPECT_EQ(Sent(close), close);
    EXPECT_FALSE(core::App().PopWindows[4].Enable);
    EXPECT_EQ(Key("WallPop", "4Enable"), 0);

    // No matching record: both frames, no record changed.
    Form1->StringGrid1->SetSelection({1, 1, 2, 2});
    // Copies the whole state so that the first five records can be compared after a close that
    // matches none.
    const core::AppState before = core::App();
    Form1->suiButton3->click();
    const char* other = "FB B0 22 33 6D 00 AE FB B1 22 33 6D 00 AE";
    EXPECT_EQ(Sent(other), other);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(poptest::RecordText(core::App().PopWindows[i]), poptest::RecordText(before.PopWindows[i]));

    // The swap sends a single frame for the current selection.
    Form1->suiButton4->click();
    EXPECT_EQ(Sent("FB B0 22 33 64 01 AE"), "FB B0 22 33 64 01 AE");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
