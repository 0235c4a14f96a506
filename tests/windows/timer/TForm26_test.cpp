/*
 * Exercises the timer window Form26 through a program run whose wall link is a pseudo-terminal:
 * loading stored events into its list at creation, which pickers each repeat mode shows, adding
 * events from the pickers, deleting by list line, the slot limit, plan events and the on/off
 * switch. Helpers write enabled events into the settings file before start, read that file back so
 * tests can compare it whole, and read the list lines and the visibility of the seven pickers.
 * Tests that fix the clock create ProgramRun without starting it, set the clock and then call
 * Start, so the pickers take that date at creation.
 */
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "timer/TimerEntryText.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/timer/TForm26.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;

// A settings folder whose wall link leads to a pseudo-terminal.
class TestFolder : public testsupport::TestFolder {
public:
    // The pseudo-terminal member is constructed before this body runs, so its slave path exists
    // when link 1 is pointed at it.
    TestFolder() { PointComAt(1, wall.SlavePath()); }
    PtyPair wall;
};

QString ReadFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Stores an enabled event in the folder's settings file.
void StoreEvent(const TestFolder& folder, int slot, int mode, int hour, int command = 16, int value = 1) {
    // Only the keys given here are written; the slot's other keys stay absent. With the defaults
    // the event is command 16 with parameter 1, which the Chinese lines show as 开机.
    const QString sec = QString("NO.%1").arg(slot);
    folder.SetKey(sec, "TimerSystem.bEnable", "1");
    folder.SetKey(sec, "TimerSystem.RepeatTimeSel", QString::number(mode));
    folder.SetKey(sec, "TimerSystem.wHour", QString::number(hour));
    folder.SetKey(sec, "TimerSystem.ucCommand", QString::number(command));
    folder.SetKey(sec, "TimerSystem.ucCommandParameter", QString::number(value));
}

// The operator picks an entry of a list (keyboard), which runs its handler.
void Choose(QComboBox* box, int index) {
    // Pressing Home first makes the number of Down presses equal the index, whatever was chosen
    // before.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), index);
}

QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < Form26->ListBox1->count(); ++i) lines << Form26->ListBox1->item(i)->text();
    return lines;
}

// Which of date, weekday, month, day, hour, minute, second are shown: "1" or "0" each.
std::string Shown() {
    std::string s;
    for (QWidget* w : std::initializer_list<QWidget*>{Form26->DateTimePicker1, Form26->ComboBox3, Form26->ComboBox4,
                                                      Form26->ComboBox5, Form26->ComboBox1, Form26->ComboBox2,
                                                      Form26->ComboBox8})
        s += w->isHidden() ? '0' : '1';
    return s;
}

TEST(TimerWindow, CreationListsTheStoredEventsInSlotOrderAndSetsThePickers) {
    TestFolder folder;
    folder.SetKey("TimerSystem", "Enable", "1");
    // Slot 3 is a daily event at 7:00 and slot 1 an every-minute event of command 0xCA with
    // parameter 16; slot 2 is disabled and must not appear.
    StoreEvent(folder, 3, 3, 7);
    StoreEvent(folder, 1, 1, 0, 0xCA, 16);
    folder.SetKey("NO.1", "TimerSystem.wIndex", "40");  // the slot number counts
    folder.SetKey("NO.2", "TimerSystem.bEnable", "0");
    folder.SetKey("NO.2", "TimerSystem.wHour", "9");
    ProgramRun run(folder, {}, false);
    // Set before Start so the date picker and the month, day and weekday lists take this date.
    run.seams.clock.now = QDateTime(QDate(2026, 5, 31), QTime(9, 30, 0));  // a Sunday, the 31st
    run.Start();

    // Lines come in slot order, 1 before 3, whatever the stored wIndex, and show the default wall
    // addresses (11) to (11).
    EXPECT_EQ(Lines(), QStringList({"每分钟重复 0秒 起始地址(11) 结束地址(11) 预案[16] NO.1 ",
                                    "每天重复 7时0分0秒 起始地址(11) 结束地址(11) 开机 NO.3 "}));
    EXPECT_TRUE(Form26->CheckBox1->isChecked());
    EXPECT_TRUE(Form26->Edit1->isHidden());
    EXPECT_TRUE(Form26->Edit2->isHidden());
    EXPECT_TRUE(Form26->BitBtn5->isHidden());
    EXPECT_EQ(Form26->DateTimePicker1->date(), QDate(2026, 5, 31));
    // Month 5 is index 4 and Sunday is index 0 of the weekday list; the day list is indexed from
    // day 1, so with no 31st it has no choice (-1).
    EXPECT_EQ(Form26->ComboBox4->currentIndex(), 4);
    EXPECT_EQ(Form26->ComboBox5->currentIndex(), -1) << "the day list has no 31st";
    EXPECT_EQ(Form26->ComboBox3->currentIndex(), 0);
    // With no repeat mode chosen by the operator, the list shows 3 and only hour, minute and
    // second are visible, the same pattern the operator's choice of mode 3 gives in the next test.
    EXPECT_EQ(Form26->ComboBox6->currentIndex(), 3);
    EXPECT_EQ(Shown(), "0000111");
    EXPECT_EQ(Form26->ComboBox7->currentIndex(), -1);
    EXPECT_EQ(Form26->windowTitle(), "定时系统");
}

TEST(TimerWindow, EnglishLinesAndASwitchThatIsOff) {
    TestFolder folder;
    folder.SetKey("SETTING", "Language", "2");
    // With CmdForm 2 the addresses print as four digits, (0101), instead of (11).
    folder.SetKey("SETTING", "CmdForm", "2");
    StoreEvent(folder, 0, 2, 0, 0x10, 0);
    ProgramRun run(folder);
    EXPECT_EQ(Lines(), QStringList({"Every Hour 0Minute 0Second  Start Address(0101) End address(0101) PowerOff NO.0 "}));
    // No TimerSystem Enable key is stored, so the switch starts off.
    EXPECT_FALSE(Form26->CheckBox1->isChecked());
}

TEST(TimerWindow, PickersFollowTheOperatorsRepeatModeNotTheCode) {
    TestFolder folder;
    ProgramRun run(folder);
    // One visibility pattern per repeat mode, in Shown order: mode 0 shows everything, mode 1 only
    // the second, mode 2 adds the minute and mode 3 the hour, and modes 4, 5 and 6 add the
    // weekday, the day, and the month with the day.
    const char* table[] = {"1111111", "0000001", "0000011", "0000111", "0100111", "0001111", "0011111"};
    for (int mode = 0; mode < 7; ++mode) {
        Choose(Form26->ComboBox6, mode);
        EXPECT_EQ(Shown(), table[mode]) << mode;
    }
    // Set from code, a list runs no handler.
    Form26->ComboBox6->setCurrentIndex(1);
    EXPECT_EQ(Shown(), table[6]);
    Form26->ComboBox6->setCurrentIndex(-1);
    EXPECT_EQ(Shown(), table[6]);

    // A new date sets the month, day and weekday lists.
    Form26->DateTimePicker1->setDate(QDate(2026, 3, 10));
    EXPECT_EQ(Form26->ComboBox4->currentIndex(), 2);
    EXPECT_EQ(Form26->ComboBox5->currentIndex(), 9);
    EXPECT_EQ(Form26->ComboBox3->currentIndex(), 2);
    Form26->DateTimePicker1->setDate(QDate(2026, 5, 31));
    EXPECT_EQ(Form26->ComboBox5->currentIndex(), -1);
}

TEST(TimerWindow, AddStoresEveryPickerAndTheGridSelection) {
    TestFolder folder;
    folder.SetKey("SETTING", "Row", "4");
    folder.SetKey("SETTING", "Col", "4");
    ProgramRun run(folder, {}, false);
    run.seams.clock.now = QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0));  // a Tuesday
    run.Start();
    // Rows 2..3 and columns 1..4, counted from 1.
    Form1->StringGrid1->SetSelection({0, 1, 3, 2});
    // Hour 7, minute 30, second 0; the date comes from the clock, 2026-03-10, a Tuesday, stored as
    // weekday 2.
    Form26->ComboBox1->setCurrentIndex(7);
    Form26->ComboBox2->setCurrentIndex(30);
    Form26->ComboBox8->setCurrentIndex(0);
    // Preset so the test can show that the add does not reset the armed flag of the slot it fills.
    core::App().TimerArmed[0] = 1;
    const QString before = ReadFile(folder.SettingIniPath());
    Form26->BitBtn1->click();

    const core::TimerEntry& e = core::App().TimerSystem[0];
    EXPECT_EQ(e.ucWallStartH, 2);
    EXPECT_EQ(e.ucWallStartL, 1);
    EXPECT_EQ(e.ucWallEndH, 3);
    EXPECT_EQ(e.ucWallEndL, 4);
    EXPECT_EQ(core::App().TimerArmed[0], 1) << "the add leaves the flag alone";
    // The first add appends a whole [NO.0] section with CRLF line ends after the existing text;
    // RepeatTimeSel=3 is the mode the list holds at creation.
    EXPECT_EQ(ReadFile(folder.SettingIniPath()),
              before +
                  "[NO.0]\r\nTimerSystem.bEnable=1\r\nTimerSystem.wIndex=0\r\nTimerSystem.wYear=2026\r\n"
                  "TimerSystem.wMonth=3\r\nTimerSystem.wDayOfWeek=2\r\nTimerSystem.wDay=10\r\nTimerSystem.wHour=7\r\n"
                  "TimerSystem.wMinute=30\r\nTimerSystem.wSecond=0\r\nTimerSystem.RepeatTimeSel=3\r\n"
                  "TimerSystem.ucWallStartH=2\r\nTimerSystem.ucWallStartL=1\r\nTimerSystem.ucWallEndH=3\r\n"
                  "TimerSystem.ucWallEndL=4\r\nTimerSystem.ucCommand=16\r\nTimerSystem.ucCommandParameter=1\r\n");
    EXPECT_EQ(Lines(), QStringList({"每天重复 7时30分0秒 起始地址(12) 结束地址(34) 开机 NO.0 "}));

    // Lists without a choice: day and month 0, the others 65535.
    for (QComboBox* box : {Form26->ComboBox3, Form26->ComboBox4, Form26->ComboBox5, Form26->ComboBox1,
                           Form26->ComboBox2, Form26->ComboBox8})
        box->setCurrentIndex(-1);
    // BitBtn2 stores command 0x10 with parameter 0, where BitBtn1 stores parameter 1, and it takes
    // the next free slot, 1.
    Form26->BitBtn2->click();
    const core::TimerEntry& f = core::App().TimerSystem[1];
    EXPECT_EQ(f.wMonth, 0);
    EXPECT_EQ(f.wDay, 0);
    EXPECT_EQ(f.wDayOfWeek, 65535);
    EXPECT_EQ(f.wHour, 65535);
    EXPECT_EQ(f.wMinute, 65535);
    EXPECT_EQ(f.wSecond, 65535);
    EXPECT_EQ(f.ucCommand, 0x10);
    EXPECT_EQ(f.ucCommandParameter, 0);
}

TEST(TimerWindow, DeleteDisablesTheLinesEventAndAnAddReusesTheFirstFreeSlotAtTheEnd) {
    TestFolder folder;
    // Hours equal slot numbers so each line differs; slots 3 to 6 and 8 to 11 stay free.
    for (int slot : {0, 1, 2, 7, 12}) StoreEvent(folder, slot, 3, slot);
    ProgramRun run(folder);
    ASSERT_EQ(Lines().size(), 5);

    // No line selected: nothing.
    const QString stored = ReadFile(folder.SettingIniPath());
    Form26->ListBox1->clearSelection();
    Form26->BitBtn4->click();
    EXPECT_EQ(Lines().size(), 5);
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), stored);

    // Lines end in "NO.<slot> ", so matching on the end finds each slot's line; the deletes run
    // from the highest slot down.
    for (int slot : {12, 7, 1}) {
        const QList<QListWidgetItem*> found = Form26->ListBox1->findItems(QString("NO.%1 ").arg(slot), Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1) << slot;
        Form26->ListBox1->setCurrentItem(found.first());
        Form26->BitBtn4->click();
        EXPECT_EQ(core::App().TimerSystem[slot].bEnable, 0) << slot;
    }
    QString expect = stored;
    // A delete rewrites only bEnable in its section and leaves the rest of the file as it was.
    for (int slot : {1, 7, 12})
        expect.replace(QString("[NO.%1]\r\nTimerSystem.bEnable=1").arg(slot), QString("[NO.%1]\r\nTimerSystem.bEnable=0").arg(slot));
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), expect) << "only the one key, the others stay";
    EXPECT_EQ(Lines().size(), 2);

    // The lowest free slot, 1, is reused, but its line is added at the end of the list rather than
    // in slot order.
    Form26->BitBtn1->click();
    EXPECT_EQ(core::App().TimerSystem[1].bEnable, 1);
    // wIndex follows the slot the add took.
    EXPECT_EQ(core::App().TimerSystem[1].wIndex, 1);
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_TRUE(Lines().last().endsWith(" NO.1 ")) << Lines().last().toStdString();
    EXPECT_TRUE(Lines().first().endsWith(" NO.0 "));
}

TEST(TimerWindow, TheLineOfAFiredOneShotNoLongerDeletesItsSlot) {
    TestFolder folder;
    StoreEvent(folder, 0, 0, 8);
    ProgramRun run(folder);
    // The scheduler fired and disabled it; its line stays.
    core::App().TimerSystem[0].bEnable = 0;
    Form26->BitBtn1->click();
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_TRUE(Lines()[1].endsWith(" NO.0 "));
    Form26->ListBox1->setCurrentRow(0);
    // Deleting the old line removes only the line, and the new event in slot 0 keeps bEnable 1;
    // deleting the remaining line then disables the slot.
    Form26->BitBtn4->click();
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(core::App().TimerSystem[0].bEnable, 1) << "the new event stays";
    Form26->ListBox1->setCurrentRow(0);
    Form26->BitBtn4->click();
    EXPECT_EQ(core::App().TimerSystem[0].bEnable, 0);
    EXPECT_TRUE(Lines().isEmpty());
}

TEST(TimerWindow, TheFiftyFirstAddDoesNothing) {
    TestFolder folder;
    ProgramRun run(folder);
    // kTimerCount adds fill every slot; the 50 lines show the count is 50 and the last slot is 49.
    for (int i = 0; i < core::kTimerCount; ++i) Form26->BitBtn1->click();
    ASSERT_EQ(Lines().size(), 50);
    EXPECT_TRUE(Lines().last().endsWith(" NO.49 "));
    const QString stored = ReadFile(folder.SettingIniPath());
    // With no free slot, the power-off add and the plan add, even with plan 0 saved, leave the
    // lines, the file and the link events untouched.
    Form26->BitBtn2->click();
    Form26->ComboBox7->setCurrentIndex(0);
    core::App().PlanSaved[0] = 1;
    Form26->BitBtn3->click();
    EXPECT_EQ(Lines().size(), 50);
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), stored);
    EXPECT_TRUE(run.events.isEmpty()) << run.events.join("\n").toStdString();
}

TEST(TimerWindow, APlanEventNeedsASavedPlan) {
    struct Case {
        int language;
        const char* text;
        const char* caption;
    } cases[] = {{0, "没有保存此预案", "错误提示"}, {1, "Do not save this plan!", "Error"}};
    for (const Case& c : cases) {
        TestFolder folder;
        folder.SetKey("SETTING", "Language", QString::number(c.language));
        folder.SetKey("Wall", "Wall_Mode5_En", "1");
        ProgramRun run(folder);
        const QString stored = ReadFile(folder.SettingIniPath());

        // No plan chosen: refused, the current plan stays.
        Form26->BitBtn3->click();
        EXPECT_EQ(core::App().CurrentPlan, 0);
        Form26->ComboBox7->setCurrentIndex(4);
        // Plan index 4 is not saved: the add is refused with the same message, yet CurrentPlan
        // becomes 4.
        Form26->BitBtn3->click();
        ASSERT_EQ(run.seams.messages.shown.size(), 2u);
        for (const auto& m : run.seams.messages.shown) {
            EXPECT_EQ(m.text, c.text);
            EXPECT_EQ(m.caption, c.caption);
            EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
        }
        EXPECT_EQ(core::App().CurrentPlan, 4) << "changed all the same";
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(ReadFile(folder.SettingIniPath()), stored);

        // Index 5 is accepted and stored as command 0xCA with parameter 6, one more than the
        // index, shown in the line as plan [6].
        Form26->ComboBox7->setCurrentIndex(5);
        Form26->BitBtn3->click();
        EXPECT_EQ(core::App().CurrentPlan, 5);
        EXPECT_EQ(core::App().TimerSystem[0].ucCommand, 0xCA);
        EXPECT_EQ(core::App().TimerSystem[0].ucCommandParameter, 6);
        ASSERT_EQ(Lines().size(), 1);
        EXPECT_TRUE(Lines()[0].endsWith(c.language == 0 ? " 预案[6] NO.0 " : " Plan[6] NO.0 ")) << Lines()[0].toStdString();
    }
}

TEST(TimerWindow, TheSwitchIsWrittenAtOnce) {
    TestFolder folder;
    ProgramRun run(folder);
    const QString stored = ReadFile(folder.SettingIniPath());
    // The click writes a new [TimerSystem] section with Enable=1 at once; unchecking then rewrites
    // the same key to 0 instead of appending another section.
    QTest::mouseClick(Form26->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(core::App().TimerSystemEnabled);
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), stored + "[TimerSystem]\r\nEnable=1\r\n");
    // Set from code, a check box runs its handler.
    Form26->CheckBox1->setChecked(false);
    EXPECT_FALSE(core::App().TimerSystemEnabled);
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), stored + "[TimerSystem]\r\nEnable=0\r\n");
}

}  // namespace
