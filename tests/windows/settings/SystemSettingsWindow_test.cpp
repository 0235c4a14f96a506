/*
 * Exercises the system settings window (Form9), opened through Form1->N8Click, with a pty as COM 1
 * and a test folder whose SETTING keys can be preset. The tests cover the digit-only edits with
 * their clamp and beep, and what the OK and Cancel paths each write to the settings ini. They also
 * cover the autostart entry tied to suiCheckBox1, the boxes that store their keys at once,
 * FormActivate, and how a model change on the main window unticks read-back. Results are read from
 * three places: the edit texts, the window's buffers or core::App().Setting, and the ini file read
 * back from disk.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/Autostart.h"
#include "platform/IniFile.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/settings/TForm9.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

QString ReadFile(const QString& path) {
    QFile f(path);
    // Returns an empty string when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Setting(const TestFolder& folder, const char* key) {
    platform::IniFile ini(folder.SettingIniPath());
    // Returns "<missing>" for an absent key, so a missing key is not mistaken for "0".
    return ini.ReadString("SETTING", key, "<missing>");
}

struct Program {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    // The entry lives under the test folder, so each Program checks its own autostart file.
    QString EntryPath() const { return folder.FilePath("autostart/WALL.desktop"); }
    explicit Program(std::initializer_list<std::pair<const char*, const char*>> settings = {}) {
        folder.PointComAt(1, wall.SlavePath());
        // Preset keys are written before the run is made, so the program reads them on startup.
        for (auto [key, value] : settings) folder.SetKey("SETTING", key, value);
        run = std::make_unique<ProgramRun>(folder);
    }
};

TEST(SystemSettingsWindow, EditsTakeDigitsOnlyAndClampAtTenThousand) {
    struct Case {
        int edit;            // 1, 2, 3
        const char* typed;   // typed into an emptied edit
        const char* shown;
        int value;           // the buffer (MatrixToScreenTime for Edit3)
        int beeps;
    } cases[] = {
        {1, "00012", "12", 12, 0},
        {3, "99999", "10000", 10000, 1},
        {2, "12a3", "123", 123, 1},   // the letter is dropped with a beep
        {2, "1234567", "10000", 10000, 3},   // clamped at 12345, 100006 and 100007
    };
    // Each case gets a fresh Program, so buffers, settings and the beep count start clean.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Program p;
        Form1->N8Click();
        QLineEdit* edit = c.edit == 1 ? Form9->Edit1 : c.edit == 2 ? Form9->Edit2 : Form9->Edit3;
        edit->clear();
        // Beeps are counted from this point on, so any beep during opening does not count.
        const int beepsBefore = p.run->seams.beeper.beeps;
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown);
        // Edit1 and Edit2 fill window buffers, while Edit3 writes straight into the application
        // setting.
        const int value = c.edit == 1   ? Form9->CmdDelayEdit
                          : c.edit == 2 ? Form9->PowerDelayEdit
                                        : core::App().Setting.MatrixToScreenTime;
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(p.run->seams.beeper.beeps - beepsBefore, c.beeps);
    }
}

TEST(SystemSettingsWindow, TextSetFromCodeIsFilteredToo) {
    Program p;
    Form1->N8Click();
    // setText runs through the same filter as typing: 99999 is clamped to 10000 with one beep.
    Form9->Edit3->setText("99999");
    EXPECT_EQ(Form9->Edit3->text(), "10000");
    EXPECT_EQ(core::App().Setting.MatrixToScreenTime, 10000);
    EXPECT_EQ(p.run->seams.beeper.beeps, 1);
    Form9->Edit3->setText("x");
    EXPECT_EQ(Form9->Edit3->text(), "");
    // A rejected text empties the edit but leaves the last accepted value.
    EXPECT_EQ(core::App().Setting.MatrixToScreenTime, 10000);
}

TEST(SystemSettingsWindow, OkWritesTheFiveKeysInOrder) {
    Program p;
    Form1->N8Click();
    Form9->Edit1->setText("00012");
    Form9->Edit2->setText("35");
    Form9->Edit2->clear();   // an emptied edit keeps the value it had
    Form9->Edit3->setText("300");
    Form9->suiComboBox1->setCurrentIndex(2);
    Form9->suiComboBox2->setCurrentIndex(1);
    const QString before = ReadFile(p.folder.SettingIniPath());
    QTest::mouseClick(Form9->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(Form9->isVisible());
    // The five keys are appended in this order with CRLF line ends; "00012" is stored as 12, and
    // the cleared Edit2 keeps its earlier 35.
    EXPECT_EQ(ReadFile(p.folder.SettingIniPath()),
              before + "CmdDelayTime10Ms=12\r\nPowerDelayTime10Ms=35\r\nCmdForm=2\r\nMatrixToScreenTime=300\r\n"
                       "SwitchOrder=1\r\n");
    const core::AppSetting& s = core::App().Setting;
    EXPECT_EQ(s.CmdDelayTime10Ms, 12);
    EXPECT_EQ(s.PowerDelayTime10Ms, 35);
    EXPECT_EQ(s.CmdForm, 2);
    EXPECT_EQ(s.SwitchOrder, 1);
}

TEST(SystemSettingsWindow, CancelWritesNothingButKeepsTheMatrixPause) {
    Program p;
    Form1->N8Click();
    const QString before = ReadFile(p.folder.SettingIniPath());
    Form9->Edit1->setText("77");
    Form9->Edit3->setText("99999");
    Form9->suiComboBox1->setCurrentIndex(1);
    QTest::mouseClick(Form9->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_EQ(ReadFile(p.folder.SettingIniPath()), before);
    // Edit3 had already written its value into memory, so Cancel leaves 10000 there even though
    // the file is untouched.
    EXPECT_EQ(core::App().Setting.MatrixToScreenTime, 10000);
    // Edit1's 77 lived only in the window buffer, so the setting stays 0.
    EXPECT_EQ(core::App().Setting.CmdDelayTime10Ms, 0);
    EXPECT_EQ(core::App().Setting.CmdForm, 0);
    // The next open reloads the buffers.
    Form1->N8Click();
    // Reopening refills the edits and buffers from the settings, dropping the cancelled 77.
    EXPECT_EQ(Form9->Edit1->text(), "0");
    EXPECT_EQ(Form9->CmdDelayEdit, 0);
    EXPECT_EQ(Form9->suiComboBox1->currentIndex(), 0);
}

TEST(SystemSettingsWindow, OpeningWithTheDefaultsCreatesTheAutostartEntry) {
    Program p;
    ASSERT_FALSE(QFile::exists(p.EntryPath()));
    Form1->N8Click();
    EXPECT_TRUE(Form9->suiCheckBox1->isChecked());
    EXPECT_EQ(ReadFile(p.EntryPath()), platform::Autostart::EntryText(QCoreApplication::applicationFilePath()));
    // Opening with the defaults ticks the box, which both writes the entry for this executable and
    // stores AutoPowerOn=1.
    EXPECT_EQ(Setting(p.folder, "AutoPowerOn"), "1");
    // Unticking deletes the entry.
    Form9->suiCheckBox1->click();
    EXPECT_FALSE(QFile::exists(p.EntryPath()));
    EXPECT_EQ(Setting(p.folder, "AutoPowerOn"), "0");
    EXPECT_EQ(core::App().Setting.AutoPowerOn, 0);
    // Opening again with AutoPowerOn 0 and the box unchecked runs nothing.
    Form1->N8Click();
    EXPECT_FALSE(QFile::exists(p.EntryPath()));
}

TEST(SystemSettingsWindow, AnAutostartEntryThatCannotBeWrittenLeavesTheSettingsFile) {
    Program p({{"AutoPowerOn", "0"}});
    // A file where the folder should be.
    QFile blocker(p.folder.FilePath("autostart"));
    // An empty file at the autostart path means the entry folder cannot be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form1->N8Click();
    Form9->suiCheckBox1->click();
    // The failure shows one message box with the main caption.
    ASSERT_EQ(p.run->seams.messages.shown.size(), 1u);
    EXPECT_EQ(p.run->seams.messages.shown[0].caption, "Tessaline");
    EXPECT_EQ(core::App().Setting.AutoPowerOn, 1);
    // The in-memory value follows the tick, but the ini keeps "0" because the entry could not be
    // written.
    EXPECT_EQ(Setting(p.folder, "AutoPowerOn"), "0");
}

TEST(SystemSettingsWindow, BoxesWriteTheirKeysAtOnce) {
    struct Case {
        // A pointer to member, so one loop can click each box of whichever Form9 the fresh Program
        // made.
        QCheckBox* TForm9::*box;
        const char* key;
        bool shown;   // set by opening or activation
    } cases[] = {
        {&TForm9::suiCheckBox2, "bLogin", false},
        {&TForm9::suiCheckBox3, "bReadEn", false},
        {&TForm9::suiCheckBox5, "bAutoAutoAdjEn", false},
        {&TForm9::suiCheckBox6, "Began", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Program p;
        Form1->N8Click();
        // Activation sets the boxes first, so each click below starts from the unticked state and
        // stores "1", then "0".
        Form9->FormActivate();
        (Form9->*c.box)->click();
        EXPECT_EQ(Setting(p.folder, c.key), "1");
        (Form9->*c.box)->click();
        EXPECT_EQ(Setting(p.folder, c.key), "0");
    }
}

TEST(SystemSettingsWindow, ActivationShowsAutoAdjustAndPowerOn) {
    Program p({{"Began", "1"}, {"bAutoAutoAdjEn", "1"}});
    // Before activation the preset Began=1 is not yet reflected in the box.
    EXPECT_FALSE(Form9->suiCheckBox6->isChecked());
    Form9->FormActivate();
    EXPECT_TRUE(Form9->suiCheckBox5->isChecked());
    EXPECT_TRUE(Form9->suiCheckBox6->isChecked());
}

TEST(SystemSettingsWindow, ModelThreeUnticksReadBackOnceThroughANestedSetBoard) {
    Program p({{"bReadEn", "1"}});
    p.run->Activate();
    Form1->N8Click();
    ASSERT_TRUE(Form9->suiCheckBox3->isChecked());
    ASSERT_TRUE(Form9->suiCheckBox3->isEnabled());
    // The spy proves the box toggles exactly once across the model change and the later SetBoard.
    QSignalSpy toggles(Form9->suiCheckBox3, &QCheckBox::toggled);
    // The ini write counter is read before the model change, so only the writes it causes are
    // counted.
    const auto writesBefore = platform::IniFile::CountersFor(p.folder.SettingIniPath()).writes;
    Form1->ModelItems[3]->trigger();   // Dunra, 3
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_FALSE(Form9->suiCheckBox3->isChecked());
    EXPECT_FALSE(Form9->suiCheckBox3->isEnabled());
    EXPECT_EQ(core::App().Setting.bReadEn, 0);
    EXPECT_EQ(Setting(p.folder, "bReadEn"), "0");
    // The model and the nested SetBoard's writes: one for the model, one for SetBoard's operation.
    EXPECT_EQ(platform::IniFile::CountersFor(p.folder.SettingIniPath()).writes - writesBefore, 2u);
    // Once unticked, SetBoard leaves it alone.
    Form1->SetBoard();
    // A second SetBoard adds no toggle, since the box is already unticked.
    EXPECT_EQ(toggles.count(), 1);
    // Another model enables it again, unticked.
    Form1->ModelItems[4]->trigger();
    EXPECT_TRUE(Form9->suiCheckBox3->isEnabled());
    // Model 4 re-enables the box but does not tick it again.
    EXPECT_FALSE(Form9->suiCheckBox3->isChecked());
}

}  // namespace
