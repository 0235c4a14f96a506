// The matrix polling window driven through the whole program: the wall on
// COM1, the AV matrix link on COM2 and the VGA matrix link on COM3.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "core/AppState.h"
#include "core/LinkTexts.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/NoticesOnScreen.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/support/windows/TextFit.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm35.h"

namespace {

using testsupport::Choose;
using testsupport::Hex;
using testsupport::NoticesOnScreen;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// The texts of all items, in list order.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// One mark per item: "x" for checked, "-" for anything else.
QStringList Ticks(const QListWidget* list) {
    QStringList ticks;
    for (int i = 0; i < list->count(); ++i) ticks << (list->item(i)->checkState() == Qt::Checked ? "x" : "-");
    return ticks;
}

// The cells of a grid row joined by blanks.
QString Row(int row) {
    // Every cell of the row needs an item.
    QStringList cells;
    for (int col = 0; col < Form35->suiStringGrid1->columnCount(); ++col)
        cells << Form35->suiStringGrid1->item(row, col)->text();
    return cells.join(' ');
}

// The entry rows that show something.
QStringList ShownEntries() {
    // Row 0 is the header and is skipped. Rows whose cells are all blank are left out, so only
    // stored entries appear.
    QStringList rows;
    for (int row = 1; row < Form35->suiStringGrid1->rowCount(); ++row)
        if (!Row(row).trimmed().isEmpty()) rows << Row(row);
    return rows;
}

// The operator empties an edit and types text into it.
void Type(QLineEdit* edit, const QString& text) {
    // The edit is emptied and filled through key events, so the window's input filter sees each
    // keystroke as typed. An empty text types nothing and leaves the edit empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A click as the operator makes it (also on a hidden window).
void Click(QAbstractButton* button) { button->click(); }

// Polling is off: box unticked, clock stopped, group settings usable.
void ExpectPollingOff() {
    EXPECT_FALSE(Form35->CheckBox1->isChecked());
    EXPECT_FALSE(Form35->Timer1->isActive());
    EXPECT_TRUE(Form35->GroupBox2->isEnabled());
    EXPECT_TRUE(Form35->CheckListBox1->isEnabled());
    // The application-wide polling flag is off too.
    EXPECT_FALSE(core::App().MatrixRollOnOff);
}

// Three pseudo-terminal pairs stand in for the program's links 1 to 3. The program opens the slave
// ends, and the tests read what it sends from the other end. Tests add their own keys to the
// folder before Start, because the program reads them at start-up.
class PollingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder.PointComAt(1, wall.SlavePath());
        folder.PointComAt(2, avLink.SlavePath());
        folder.PointComAt(3, vgaLink.SlavePath());
        // Links 2 and 3 are set to port numbers 2 and 3, the COM names pointed at the AV and VGA
        // pairs.
        folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
        folder.SetKey("YbCommDevice3 Com Set", "PortNo", "3");
    }
    void Start() {
        // Activate applies the language texts, so window texts checked after Start are the
        // language's, not the window's built-in ones.
        run = std::make_unique<ProgramRun>(folder);
        run->Activate();
        core::App().SerialMonitorOn = false;
    }
    // Ends the program as the main window's close does.
    void Exit() {
        Form1->FormClose();
        run.reset();
    }
    void Restart() {
        Exit();
        Start();
    }
    // Stores a group with entries "En,Name,Type,Addr,In,Out".
    void StoreGroup(int group, int enable, const QStringList& entries) const {
        const QString sec = "MatrixRoll" + QString::number(group);
        folder.SetKey(sec, "Enable", QString::number(enable));
        folder.SetKey(sec, "Count", QString::number(entries.size()));
        const char* fields[] = {"SubRoll_En", "SubRoll_Name", "SubRoll_Type", "SubRoll_Addr", "SubRoll_In", "SubRoll_Out"};
        for (int j = 0; j < entries.size(); ++j) {
            const QStringList values = entries[j].split(',');
            for (int f = 0; f < 6; ++f) folder.SetKey(sec, fields[f] + QString::number(j), values[f]);
        }
    }
    QString Key(const QString& section, const QString& key) const {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString(section, key, "<none>");
    }
    QByteArray SettingsFile() const {
        QFile f(folder.SettingIniPath());
        // The raw bytes, or empty if the file cannot be opened. This lets tests check section
        // order and the CRLF line ends.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The waits the program asked for, as recorded by the sleeper, and the beep count. Neither
    // slows the test.
    std::vector<int>& Waits() { return run->seams.sleeper.waits; }
    int Beeps() const { return run->seams.beeper.beeps; }

    TestFolder folder;
    PtyPair wall;
    PtyPair avLink;
    PtyPair vgaLink;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(PollingWindow, ControlsAndInitialTexts) {
    // The initial texts stand until the first activation applies the language.
    run = std::make_unique<ProgramRun>(folder);
    ASSERT_NE(Form35, nullptr);
    EXPECT_EQ(Form35->objectName(), "Form35");
    // The start-up's language application gives the window its language
    // texts; a window just created shows its own.
    TForm35 fresh;
    EXPECT_EQ(fresh.windowTitle(), "矩阵轮询设置");
    const std::pair<const char*, const char*> texts[] = {
        {"GroupBox1", "矩阵参数选择"}, {"GroupBox2", "自定义设置"}, {"GroupBox3", "轮询开关控制"},
        {"GroupBox4", "轮询列表"},     {"Label1", "矩阵厂家"},      {"Label2", "矩阵类型"},
        {"Label3", "矩阵地址"},        {"Label4", "轮询总组数"},    {"Label6", "组间间隔(秒)"},
        {"Label7", "输入"},            {"Label8", "输出"},          {"Edit1", "1"},
        {"Edit2", "10"},               {"Edit3", "10"},             {"Edit4", "10"},
        {"suiButton3", "+"},           {"suiButton4", "-"},         {"suiButton5", "确定"},
        {"CheckBox1", "勾选            启用轮询"},
    };
    // Each kind of widget is read through the property it shows: a group box's title, otherwise
    // its text.
    for (auto [name, text] : texts) {
        QWidget* w = fresh.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        QString shown;
        if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
        else if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        EXPECT_EQ(shown, QString::fromUtf8(text)) << name;
    }
    run->Activate();
    core::App().SerialMonitorOn = false;
    EXPECT_EQ(Form35->windowTitle(), "轮询设置");
    EXPECT_EQ(Form35->CheckBox1->text(), "勾选  启用轮询");
    for (QComboBox* box : {Form35->ComboBox1, Form35->ComboBox2}) {
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->placeholderText(), "NotUsed");
    }
    EXPECT_EQ(Form35->ComboBox1->itemText(2), "CREATEK5");
    EXPECT_EQ(Form35->ComboBox2->itemText(2), "AUDIO+VIDEO");
    // Addresses 0 to 255.
    EXPECT_EQ(Form35->ComboBox3->count(), 256);
    EXPECT_EQ(Form35->ComboBox3->currentText(), "0");
    EXPECT_EQ(Form35->ComboBox3->itemText(255), "255");
    EXPECT_EQ(Items(Form35->CheckListBox1), QStringList{"001"});
    EXPECT_EQ(Form35->CheckListBox1->objectName(), "CheckListBox1");
    EXPECT_EQ(Form35->suiStringGrid1->objectName(), "suiStringGrid1");
    // One header row plus 31 entry rows.
    EXPECT_EQ(Form35->suiStringGrid1->rowCount(), 32);
    EXPECT_EQ(Row(0), "NO. Name Type Addr IN OUT");
    EXPECT_EQ(Form35->Timer1->objectName(), "Timer1");
    EXPECT_EQ(Form35->Timer1->interval(), 1000);
    EXPECT_FALSE(Form35->Timer1->isActive());
    EXPECT_FALSE(Form35->CheckBox1->isChecked());
    EXPECT_FALSE(Form35->isVisible());
}

TEST_F(PollingWindow, TickingWithoutAMarkedGroupUnticksAgain) {
    // Group 0 is stored with Enable 0, so no group is marked when the box is ticked.
    StoreGroup(0, 0, {"1,0,0,0,3,5"});
    Start();
    Click(Form35->CheckBox1);
    ExpectPollingOff();
}

TEST_F(PollingWindow, TickingWithMarkedGroupsRunsTheClockAndLocksTheGroupSettings) {
    Start();
    Form35->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    // Ticking a list item sets the group's Enable at once.
    EXPECT_EQ(Form35->Config.Groups[0].Enable, 1);
    Click(Form35->CheckBox1);
    EXPECT_TRUE(Form35->CheckBox1->isChecked());
    EXPECT_TRUE(Form35->Timer1->isActive());
    EXPECT_FALSE(Form35->GroupBox2->isEnabled());
    EXPECT_FALSE(Form35->CheckListBox1->isEnabled());
    EXPECT_TRUE(Form35->suiButton3->isEnabled());
    EXPECT_TRUE(Form35->suiButton4->isEnabled());
    EXPECT_TRUE(core::App().MatrixRollOnOff);

    Click(Form35->CheckBox1);
    ExpectPollingOff();
}

TEST_F(PollingWindow, PlusTakesTheListsIndexesAndMarksTheGroupWithoutTickingIt) {
    Start();
    Click(Form35->suiButton3);
    Choose(Form35->ComboBox1, 2);
    Choose(Form35->ComboBox2, 1);
    Choose(Form35->ComboBox3, 7);
    Type(Form35->Edit3, "4");
    Type(Form35->Edit4, "16");
    Click(Form35->suiButton3);
    // The first + has no manufacturer or type chosen, so it stores their index -1 with the edits'
    // defaults of 10. The second stores the chosen indexes 2, 1, 7 and the typed 4 and 16. The
    // first field is the entry's position.
    EXPECT_EQ(ShownEntries(), (QStringList{"0 -1 -1 0 10 10", "1 2 1 7 4 16"}));
    EXPECT_EQ(Form35->Config.Groups[0].Count, 2);
    EXPECT_EQ(Form35->Config.Groups[0].Enable, 1);
    // + marks the group Enable 1, but its list item stays unticked.
    EXPECT_EQ(Ticks(Form35->CheckListBox1), QStringList{"-"});
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(PollingWindow, PlusOnAFullGroupAddsNothingAndBeeps) {
    Start();
    for (int j = 0; j < 100; ++j) Click(Form35->suiButton3);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 100);
    EXPECT_EQ(Beeps(), 0);
    Type(Form35->Edit3, "99");
    Click(Form35->suiButton3);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 100);
    // The refused entry would have had In 99. Entry 99 keeps the default 10.
    EXPECT_EQ(Form35->Config.Groups[0].Entries[99].In, 10);
    EXPECT_EQ(Beeps(), 1);
    // The grid shows the first 31 entries.
    EXPECT_EQ(ShownEntries().size(), 31);
    // The grid has rows for 31 entries, so row 31 shows entry 30.
    EXPECT_EQ(Row(31), "30 -1 -1 0 10 10");
}

TEST_F(PollingWindow, MinusRemovesOnlyTheChosenEntryOfAGroupLoadedWithEnZero) {
    StoreGroup(0, 1, {"0,0,0,1,11,1", "0,1,2,2,12,2", "0,2,1,3,13,3", "0,0,0,4,14,4"});
    Start();
    EXPECT_EQ(ShownEntries().size(), 4);
    QTableWidget* grid = Form35->suiStringGrid1;

    // No selection, or only the header: nothing.
    grid->clearSelection();
    Click(Form35->suiButton4);
    // Only the header row is selected, so nothing is removed.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), true);
    Click(Form35->suiButton4);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 4);

    grid->clearSelection();
    // Grid row 2 holds entry 1, so that entry goes. The later entries move up and are renumbered.
    grid->setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 3), true);
    Click(Form35->suiButton4);
    EXPECT_EQ(ShownEntries(), (QStringList{"0 0 0 1 11 1", "1 2 1 3 13 3", "2 0 0 4 14 4"}));
    const matrix::MatrixRollGroup& g = Form35->Config.Groups[0];
    EXPECT_EQ(g.Count, 3);
    // En stays 0 as loaded for every remaining entry.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(g.Entries[j].En, 0) << j;

    // The last selected row decides.
    grid->clearSelection();
    // Rows 1 to 3 are selected, and row 3, now entry 2, is the one removed.
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 0), true);
    Click(Form35->suiButton4);
    EXPECT_EQ(ShownEntries(), (QStringList{"0 0 0 1 11 1", "1 2 1 3 13 3"}));
}

// Out-of-range values are replaced by the nearest limit: Edit2 keeps 1 to 3600, Edit1 at most 100,
// Edit3 at most 255. Letters are refused, and an empty edit is allowed. The beep counts show that
// Edit3's clamp to 255 adds no beep.
TEST_F(PollingWindow, EditFilter) {
    Start();
    Type(Form35->Edit2, "0");
    EXPECT_EQ(Form35->Edit2->text(), "1");
    EXPECT_EQ(Beeps(), 1);
    Type(Form35->Edit2, "5000");
    EXPECT_EQ(Form35->Edit2->text(), "3600");
    EXPECT_EQ(Beeps(), 2);
    Type(Form35->Edit1, "1x01");
    EXPECT_EQ(Form35->Edit1->text(), "100");
    EXPECT_EQ(Beeps(), 3);
    Type(Form35->Edit3, "256");
    EXPECT_EQ(Form35->Edit3->text(), "255");
    Type(Form35->Edit4, "");
    EXPECT_EQ(Form35->Edit4->text(), "");
    Type(Form35->Edit4, "q");
    EXPECT_EQ(Form35->Edit4->text(), "");
    EXPECT_EQ(Beeps(), 4);
}

TEST_F(PollingWindow, EmptyEditsKeepThePreviousValues) {
    folder.SetKey("MatrixRoll", "GroupCount", "2");
    folder.SetKey("MatrixRoll", "spTime", "2");
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
    StoreGroup(0, 1, {"1,0,0,0,3,5"});
    Start();

    // Confirming an empty group count keeps the stored 2.
    Type(Form35->Edit1, "");
    Click(Form35->suiButton5);
    EXPECT_EQ(Form35->Config.GroupCount, 2);

    Type(Form35->Edit3, "");
    // + with an empty In or Out edit adds no entry.
    Click(Form35->suiButton3);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 1);
    Type(Form35->Edit3, "7");
    Type(Form35->Edit4, "");
    Click(Form35->suiButton3);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 1);

    Click(Form35->CheckBox1);
    ASSERT_TRUE(Form35->CheckBox1->isChecked());
    EXPECT_EQ(Form35->Config.GroupCount, 2);

    // The clock keeps the interval of 2 with an empty Edit2.
    Type(Form35->Edit2, "");
    Waits().clear();
    // With an interval of 2, the first tick sends nothing and the second sends the group.
    Form35->Timer1Timer();
    EXPECT_TRUE(Waits().empty());
    Form35->Timer1Timer();
    EXPECT_EQ(Form35->Config.spTime, 2);
    EXPECT_EQ(Hex(avLink.ReadCount(7)), "F4 03 21 05 00 00 29");
    EXPECT_EQ(Waits(), std::vector<int>{21});
}

TEST_F(PollingWindow, ConfirmGrowsTheListAndNeverShrinksIt) {
    Start();
    Type(Form35->Edit1, "5");
    Click(Form35->suiButton5);
    EXPECT_EQ(Items(Form35->CheckListBox1), (QStringList{"001", "002", "003", "004", "005"}));
    EXPECT_EQ(Form35->Config.GroupCount, 5);
    Type(Form35->Edit1, "3");
    Click(Form35->suiButton5);
    EXPECT_EQ(Form35->CheckListBox1->count(), 5);
    EXPECT_EQ(Form35->Config.GroupCount, 3);
    Type(Form35->Edit1, "100");
    Click(Form35->suiButton5);
    EXPECT_EQ(Form35->CheckListBox1->item(99)->text(), "100");
}

// Groups 0 and 2 are marked, so two take part. With an interval of 2, a group goes out every
// second tick: group 0 on tick 2, group 2 on tick 4, group 0 again on tick 6.
TEST_F(PollingWindow, ClockSendsEachMarkedGroupInTurnOnItsLinks) {
    folder.SetKey("MatrixRoll", "GroupCount", "3");
    folder.SetKey("MatrixRoll", "spTime", "2");
    folder.SetKey("YbCommDevice", "AVMatrixUseComOnly", "1");
    folder.SetKey("YbCommDevice", "VGAMatrixUseComOnly", "1");
    StoreGroup(0, 1, {"0,1,2,9,12,7", "1,2,0,0,4,16"});
    StoreGroup(1, 0, {"1,0,0,0,1,1"});
    StoreGroup(2, 1, {"1,0,1,200,300,5"});
    Start();
    Click(Form35->CheckBox1);
    ASSERT_EQ(Form35->Snapshot.ActiveRollCount, 2);
    Waits().clear();

    Form35->Timer1Timer();
    EXPECT_TRUE(Waits().empty());
    Form35->Timer1Timer();
    // Group 0's entry with En 0 is sent as well. Its type 2 entry goes out on the AV link and its
    // type 0 entry on the VGA link.
    EXPECT_EQ(avLink.ReadCount(5), "12*7!");
    EXPECT_EQ(vgaLink.ReadCount(6), "4V16.\r");
    EXPECT_EQ(Waits(), (std::vector<int>{21, 100}));
    Form35->Timer1Timer();
    Form35->Timer1Timer();
    EXPECT_EQ(Hex(avLink.ReadCount(7)), "F4 2C 21 05 00 21 73");
    EXPECT_EQ(Waits(), (std::vector<int>{21, 100, 21}));
    Form35->Timer1Timer();
    Form35->Timer1Timer();
    EXPECT_EQ(avLink.ReadCount(5), "12*7!");
    // After six ticks the counter stands at 6 and the cycle has moved on to the next group.
    EXPECT_EQ(Form35->RollTick, 6);
    EXPECT_EQ(Form35->RollCurrent, 1);

    // Switching off and on starts the count and the cycle again.
    Click(Form35->CheckBox1);
    Click(Form35->CheckBox1);
    EXPECT_EQ(Form35->RollTick, 0);
    EXPECT_EQ(Form35->RollCurrent, 0);
}

// Two groups, interval 7, an EXTRON entry in group 0 and group 1 ticked.
void EditTwoGroups() {
    Type(Form35->Edit1, "2");
    Click(Form35->suiButton5);
    Type(Form35->Edit2, "7");
    Choose(Form35->ComboBox1, 1);
    Choose(Form35->ComboBox2, 2);
    Click(Form35->suiButton3);
    // The current row is set to 1 here. After the restart it is back at 0.
    Form35->CheckListBox1->setCurrentRow(1);
    Form35->CheckListBox1->item(1)->setCheckState(Qt::Checked);
}

TEST_F(PollingWindow, GroupsAreWrittenWhenTheWindowClosesNotAtExit) {
    Start();
    EditTwoGroups();
    // Exit stores the OnOff flag but not the groups.
    Exit();
    EXPECT_FALSE(SettingsFile().contains("[MatrixRoll0]")) << "not at exit";
    EXPECT_EQ(Key("MatrixRoll", "OnOff"), "0");

    Start();
    // Nothing was stored, so group 0 starts empty.
    EXPECT_EQ(Form35->Config.Groups[0].Count, 0);
    EditTwoGroups();
    Form35->show();
    // Escape closes the window, and that close writes all sections in this exact order with CRLF
    // line ends.
    QTest::keyClick(Form35, Qt::Key_Escape);
    EXPECT_FALSE(Form35->isVisible());
    EXPECT_TRUE(SettingsFile().contains("[MatrixRoll]\r\nOnOff=0\r\nGroupCount=2\r\nspTime=7\r\n"));
    EXPECT_TRUE(SettingsFile().contains("[MatrixRoll0]\r\nEnable=1\r\nCount=1\r\nSubRoll_En0=1\r\nSubRoll_Name0=1\r\n"
                                        "SubRoll_Type0=2\r\nSubRoll_Addr0=0\r\nSubRoll_In0=10\r\nSubRoll_Out0=10\r\n"
                                        "[MatrixRoll1]\r\nEnable=1\r\nCount=0\r\n"))
        << SettingsFile().toStdString();

    Restart();
    EXPECT_EQ(Form35->Edit1->text(), "2");
    EXPECT_EQ(Form35->Edit2->text(), "7");
    EXPECT_EQ(Items(Form35->CheckListBox1), (QStringList{"001", "002"}));
    // Group 0 was marked by the + and group 1 by its tick, so both load ticked.
    EXPECT_EQ(Ticks(Form35->CheckListBox1), (QStringList{"x", "x"}));
    EXPECT_EQ(Form35->CheckListBox1->currentRow(), 0);
    EXPECT_EQ(ShownEntries(), QStringList{"0 1 2 0 10 10"});
}

TEST_F(PollingWindow, TitleBarCloseWritesTheIntervalShown) {
    Start();
    Type(Form35->Edit2, "45");
    Form35->show();
    // A plain close writes the interval typed in the edit, and the group count too.
    Form35->close();
    EXPECT_FALSE(Form35->isVisible());
    EXPECT_EQ(Key("MatrixRoll", "spTime"), "45");
    EXPECT_EQ(Key("MatrixRoll", "GroupCount"), "1");
}

TEST_F(PollingWindow, StoredValuesOutOfRangeAreHeldInRange) {
    // The stored values are held at load as 500 → 100, 0 → 1 and 150 → 100, with no beep.
    folder.SetKey("MatrixRoll", "GroupCount", "500");
    folder.SetKey("MatrixRoll", "spTime", "0");
    folder.SetKey("MatrixRoll0", "Count", "150");
    Start();
    EXPECT_EQ(Form35->Edit1->text(), "100");
    EXPECT_EQ(Form35->Edit2->text(), "1");
    EXPECT_EQ(Form35->CheckListBox1->count(), 100);
    EXPECT_EQ(Form35->Config.Groups[0].Count, 100);
    EXPECT_EQ(ShownEntries().size(), 31);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(PollingWindow, PollingOnAtExitStartsAgainByItself) {
    folder.SetKey("MatrixRoll", "OnOff", "1");
    folder.SetKey("MatrixRoll", "spTime", "1");
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
    StoreGroup(0, 1, {"1,0,0,0,3,5", "1,2,0,0,4,16"});
    // OnOff 1 with a marked group makes start-up tick the box and run the real clock, with the
    // window hidden.
    Start();
    EXPECT_TRUE(Form35->CheckBox1->isChecked());
    EXPECT_TRUE(Form35->Timer1->isActive());
    EXPECT_FALSE(Form35->isVisible());

    // The clock's first group arrives one second after the start, with no
    // operator action.
    QByteArray av, vga;
    // The real clock drives the sends, so the bytes are gathered over repeated reads for up to 20
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Only the bytes still missing are asked for each time.
            av += avLink.ReadCount(7 - int(av.size()), 5);
            vga += vgaLink.ReadCount(6 - int(vga.size()), 5);
            return av.size() >= 7 && vga.size() >= 6;
        },
        20000));
    EXPECT_EQ(Hex(av), "F4 03 21 05 00 00 29");
    EXPECT_EQ(vga, "4V16.\r");
    ASSERT_GE(Waits().size(), 2u);
    EXPECT_EQ(Waits()[0], 21);
    EXPECT_EQ(Waits()[1], 100);
}

TEST_F(PollingWindow, AnUnusedMatrixLinkLeavesTheWallLinksEntriesGoingOutEveryTick) {
    // Port 0 leaves link 2 unused, so the entry meant for link 2 is refused each tick. The
    // wall-link entry still goes out.
    folder.SetKey("YbCommDevice2 Com Set", "PortNo", "0");   // link 2 not in use
    folder.SetKey("YbCommDevice", "AVMatrixUseComOnly", "1");
    folder.SetKey("MatrixRoll", "spTime", "1");
    // MAINVAN goes to link 2, CREATEK5 to the wall link.
    StoreGroup(0, 1, {"1,0,0,0,3,5", "1,2,0,0,4,16"});
    Start();
    NoticesOnScreen screen(run->seams.messages);
    // Whatever the start-up sent on the wall link is read off first, so each tick's read holds
    // only that tick's bytes.
    wall.ReadUntilSilence(50);
    Click(Form35->CheckBox1);
    ASSERT_TRUE(Form35->Timer1->isActive());
    Form35->Timer1->stop();   // the test ticks
    Waits().clear();

    const QString notice = core::LinkSendRefusedText(core::App().Setting.Language, 2, 0);
    for (int tick = 1; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        Form35->Timer1Timer();
        EXPECT_EQ(wall.ReadUntilSilence(50), "4V16.\r");
        EXPECT_EQ(NoticesOnScreen::Open(), QStringList{notice}) << "the notice stays up, no one pressed OK";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(Waits(), (std::vector<int>{21, 100, 21, 100, 21, 100}));
    // The refusal repeats every tick but is reported once, as a notice that does not block the
    // tick.
    ASSERT_EQ(run->seams.messages.notices.size(), 1u) << "one notice for the incident";
    EXPECT_EQ(run->seams.messages.notices[0].text, notice);
    EXPECT_TRUE(run->seams.messages.shown.empty()) << "no box waits inside a tick";
}

TEST_F(PollingWindow, ASecondIncidentAfterTheLinkRecoveredShowsTheNoticeAgain) {
    folder.SetKey("YbCommDevice", "AVMatrixUseComOnly", "1");
    folder.SetKey("MatrixRoll", "spTime", "1");
    StoreGroup(0, 1, {"1,0,0,0,3,5"});
    Start();
    NoticesOnScreen screen(run->seams.messages);
    Click(Form35->CheckBox1);
    Form35->Timer1->stop();   // the test ticks
    // The AV link is switched off and on directly to start and end an incident.
    platform::SerialLink& link2 = core::YbCommDevice(2);
    const QString notice = core::LinkSendRefusedText(core::App().Setting.Language, 2, 2);
    const auto& notices = run->seams.messages.notices;

    Form35->Timer1Timer();
    EXPECT_EQ(Hex(avLink.ReadCount(7)), "F4 03 21 05 00 00 29");
    EXPECT_TRUE(notices.empty());

    link2.SetActive(false);
    // The notice is counted once after two refused ticks.
    Form35->Timer1Timer();
    Form35->Timer1Timer();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, notice);
    EXPECT_EQ(NoticesOnScreen::Open(), QStringList{notice});
    ASSERT_TRUE(NoticesOnScreen::PressOk(notice));
    Form35->Timer1Timer();
    // Pressing OK does not bring the notice back while the link stays down.
    EXPECT_TRUE(NoticesOnScreen::Open().isEmpty()) << "the same incident is not told again";

    QString error;
    ASSERT_TRUE(link2.SetActive(true, &error)) << error.toStdString();
    // A successful send after reactivation ends the incident without a new notice.
    Form35->Timer1Timer();
    EXPECT_EQ(Hex(avLink.ReadCount(7)), "F4 03 21 05 00 00 29");
    EXPECT_EQ(notices.size(), 1u);

    link2.SetActive(false);
    Form35->Timer1Timer();
    // A new failure after the recovery is a new incident, so a second notice is shown.
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(NoticesOnScreen::Open(), QStringList{notice}) << "shown again";
    EXPECT_TRUE(run->seams.messages.shown.empty());
}

TEST_F(PollingWindow, PollingOnAtExitWithoutAMarkedGroupStaysOff) {
    // The stored flag is on but no group is marked, so polling stays off and exit writes OnOff 0.
    folder.SetKey("MatrixRoll", "OnOff", "1");
    StoreGroup(0, 0, {"1,0,0,0,3,5"});
    Start();
    ExpectPollingOff();
    Exit();
    EXPECT_EQ(Key("MatrixRoll", "OnOff"), "0");
}

TEST_F(PollingWindow, EveryColumnOfTheListLiesInsideTheGridInEveryLanguage) {
    ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
    // The widest numbers an entry shows.
    StoreGroup(0, 1, {"1,-1,-1,255,255,255", "1,2,2,0,1,1"});
    Start();
    Form35->show();
    QTableWidget* grid = Form35->suiStringGrid1;
    // For each of the three language actions, the header and widest row must fit with no
    // horizontal scrolling. Each column must end inside the viewport and be wider than its text,
    // the widgets beside the grid must start right of it, and TextFitProblems must find nothing.
    for (QAction* language : {Form1->N18, Form1->N64, Form1->N17}) {
        language->trigger();
        QApplication::processEvents();
        const QString name = language->objectName();
        EXPECT_EQ(Row(0), "NO. Name Type Addr IN OUT") << name.toStdString();
        EXPECT_EQ(Row(1), "0 -1 -1 255 255 255") << name.toStdString();
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << name.toStdString();
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << name.toStdString();
        for (int col = 0; col < grid->columnCount(); ++col) {
            const QHeaderView* columns = grid->horizontalHeader();
            EXPECT_LE(columns->sectionPosition(col) + columns->sectionSize(col), grid->viewport()->width())
                << name.toStdString() << " column " << col;
            for (int row : {0, 1})
                EXPECT_GT(grid->columnWidth(col), grid->fontMetrics().horizontalAdvance(grid->item(row, col)->text()))
                    << name.toStdString() << " row " << row << " column " << col;
        }
        // What stands beside the grid stays clear of it, all inside the window.
        for (QWidget* beside : std::initializer_list<QWidget*>{Form35->Label7, Form35->Edit3, Form35->Label8,
                                                               Form35->Edit4, Form35->suiButton3, Form35->suiButton4})
            EXPECT_GE(beside->x(), grid->geometry().right() + 1)
                << name.toStdString() << " " << beside->objectName().toStdString();
        QStringList problems;
        for (const testsupport::TextFitProblem& p : testsupport::TextFitProblems(Form35))
            problems << p.control + " \"" + p.text + "\": " + p.what;
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << "\n" << problems.join("\n").toStdString();
    }
}

}  // namespace
