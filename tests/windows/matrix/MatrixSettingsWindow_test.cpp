/*
 * Drives the matrix settings window through the whole program. Program writes the given [Matrix]
 * keys and other keys into a test folder, points COM1 at a pseudo-terminal for the wall, starts
 * the run and opens the window through the main window's N9Click. The window's lists start from
 * the stored configuration. Confirm (Button2) writes the lists to the settings file and the app
 * state, while Reopen closes the window with Button3 and opens it again, so tests can check what a
 * close keeps. Key reads a [Matrix] value back, giving "<missing>" when the key is absent.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm10.h"

namespace {

using core::App;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using testsupport::Choose;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Holds a key outside [Matrix], such as SETTING Row or System BoardSel.
struct IniKey {
    const char* section;
    const char* key;
    const char* value;
};

// The program on a folder whose "Setting.ini" holds the given [Matrix] keys
// and other keys, the wall link on a pseudo-terminal, the window open.
struct Program {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    // Both key lists are written before the run starts, since the run reads the folder at that
    // point.
    explicit Program(std::initializer_list<std::pair<const char*, const char*>> matrix = {},
                     std::initializer_list<IniKey> others = {}) {
        folder.PointComAt(1, wall.SlavePath());
        for (auto [key, value] : matrix) folder.SetKey("Matrix", key, value);
        for (const IniKey& k : others) folder.SetKey(k.section, k.key, k.value);
        run = std::make_unique<ProgramRun>(folder);
        Form1->N9Click();
    }
    QString Key(const char* key) const {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString("Matrix", key, "<missing>");
    }
};

void Confirm() { QTest::mouseClick(Form10->Button2, Qt::LeftButton); }

// Closes through Button3 and reopens through N9Click, asserting that the window really went away
// and came back.
void Reopen() {
    QTest::mouseClick(Form10->Button3, Qt::LeftButton);
    ASSERT_FALSE(Form10->isVisible());
    Form1->N9Click();
    ASSERT_TRUE(Form10->isVisible());
}

// The stored values pick the shown entries; for example, a delay of 1500 shows "1500 ms". The list
// sizes are fixed by the window.
TEST(MatrixSettingsWindow, ListsStartOnTheLoadedConfiguration) {
    Program p({{"AV_Company", "22"}, {"AV_Type", "3"}, {"AV_ID", "7"}, {"Matrix_AV_InputMax", "16"},
               {"Matrix_AV_DelayTime", "1500"}, {"YUV_Company", "2"}, {"Matrix_YUV_InputMax", "5000"}});
    EXPECT_EQ(Form10->ComboBox1->currentText(), "SISO");
    EXPECT_EQ(Form10->ComboBox2->currentText(), "16X8");
    EXPECT_EQ(Form10->ComboBox3->currentText(), "7");
    EXPECT_EQ(Form10->ComboBox4->currentText(), "16");
    EXPECT_EQ(Form10->ComboBox10->currentText(), "1500 ms");
    EXPECT_EQ(Form10->suiComboBox1->currentText(), "MVIIBR");
    EXPECT_EQ(Form10->suiComboBox3->currentText(), "1000") << "loaded counts stay within the list";
    EXPECT_EQ(Form10->ComboBox1->count(), 120);
    EXPECT_EQ(Form10->ComboBox7->count(), 104);
    EXPECT_EQ(Form10->ComboBox12->count(), 58);
    EXPECT_EQ(Form10->suiComboBox1->count(), 4);
    EXPECT_EQ(Form10->ComboBox8->count(), 17);
    EXPECT_EQ(Form10->ComboBox16->count(), 14);
    EXPECT_FALSE(Form10->ComboBox6->isEnabled());
    EXPECT_TRUE(Form10->suiButton2->isHidden());
}

TEST(MatrixSettingsWindow, ConfirmOnAFreshFileWritesEveryKeyInOrderAndSendsNothing) {
    struct Case {
        const char* model;
        QString outputKeys;
    };
    // Expected output keys on model 5: four outputs per type, written output by output across AV,
    // VGA, DVI and YUV, each with value k + 1. On model 9: sixteen AV entries with e / 4 + 1 and
    // eight DVI entries with e / 2 + 1, so AV entry 5 maps to output 2 and DVI entry 5 to output
    // 3.
    QString plain, model9;
    for (int k = 0; k < 4; ++k)
        for (const char* t : {"AV", "VGA", "DVI", "YUV"}) plain += QString("Matrix_%1_OutputStr%2=%3\r\n").arg(t).arg(k).arg(k + 1);
    for (int e = 0; e < 16; ++e) model9 += QString("Matrix_AV_OutputStr%1=%2\r\n").arg(e).arg(e / 4 + 1);
    for (int e = 0; e < 8; ++e) model9 += QString("Matrix_DVI_OutputStr%1=%2\r\n").arg(e).arg(e / 2 + 1);
    for (const Case& c : {Case{"5", plain}, Case{"9", model9}}) {
        SCOPED_TRACE(c.model);
        Program p({}, {{"SETTING", "Row", "2"}, {"SETTING", "Col", "2"}, {"System", "BoardSel", c.model}});
        // The flag is set so the test can see the confirm clear it, which makes the input-control
        // window rebuild its lists.
        App().InputListsBuilt = 1;
        const QString before = p.folder.SettingIniText();
        Confirm();
        // On a file without [Matrix], the confirm appends the whole section in this fixed order
        // with the defaults: company 0, type 0 (AV and VGA only), address 1, 4 inputs and 100 ms.
        EXPECT_EQ(p.folder.SettingIniText(),
                  before +
                      "[Matrix]\r\nAV_Company=0\r\nAV_Type=0\r\nAV_ID=1\r\nMatrix_AV_InputMax=4\r\n"
                      "Matrix_AV_DelayTime=100\r\nVGA_Company=0\r\nVGA_Type=0\r\nVGA_ID=1\r\n"
                      "Matrix_VGA_InputMax=4\r\nMatrix_VGA_DelayTime=100\r\nDVI_Company=0\r\nDVI_ID=1\r\n"
                      "Matrix_DVI_InputMax=4\r\nMatrix_DVI_DelayTime=100\r\nYUV_Company=0\r\nYUV_ID=1\r\n"
                      "Matrix_YUV_InputMax=4\r\nMatrix_YUV_DelayTime=100\r\n" +
                      c.outputKeys);
        EXPECT_EQ(App().InputListsBuilt, 0);
        // The window stays open after the confirm, and nothing goes out on the wall link.
        EXPECT_TRUE(Form10->isVisible());
        EXPECT_EQ(testsupport::Hex(p.wall.ReadUntilSilence(100)), "");
    }
}

// For some protocol and model choices, the stored count comes from the model rather than the count
// list. AV protocol 11 with model 6 stores 24 although count entry 99 is chosen, and VGA model 0
// stores 5. DVI's count entry 31 stores 32, its index plus one.
TEST(MatrixSettingsWindow, InputCountsStoredByTheConfirm) {
    Program p({{"Matrix_AV_InputMax", "9"}});
    Choose(Form10->ComboBox1, 11);   // TRIOLION
    Choose(Form10->ComboBox2, 6);    // 24X16
    Choose(Form10->ComboBox4, 99);
    Choose(Form10->ComboBox7, 9);    // TRIOLION
    Choose(Form10->ComboBox8, 0);    // 5X2
    Choose(Form10->ComboBox12, 5);
    Choose(Form10->ComboBox15, 31);
    Confirm();
    EXPECT_EQ(p.Key("Matrix_AV_InputMax"), "24");
    EXPECT_EQ(p.Key("Matrix_VGA_InputMax"), "5");
    EXPECT_EQ(p.Key("Matrix_DVI_InputMax"), "32");
    // The second confirm stores 8 for VGA model 2 and 8 for AV protocol 3.
    Choose(Form10->ComboBox8, 2);    // 8X2F2
    Choose(Form10->ComboBox1, 3);    // AB8TO4
    Confirm();
    EXPECT_EQ(p.Key("Matrix_VGA_InputMax"), "8");
    EXPECT_EQ(p.Key("Matrix_AV_InputMax"), "8");
    // The confirm updates the app state as well as the file.
    EXPECT_EQ(App().Matrix[MatrixAV].InputMax, 8);
}

// Values that no list entry can show leave their lists at index -1. The confirm then writes them
// back unchanged rather than taking a value from the list.
TEST(MatrixSettingsWindow, UnshowableStoredValuesAreKept) {
    Program p({{"AV_Company", "11"}, {"AV_Type", "40"}, {"AV_ID", "300"}, {"Matrix_AV_InputMax", "12"},
               {"VGA_Company", "500"}, {"DVI_ID", "-2"}});
    EXPECT_EQ(Form10->ComboBox2->currentIndex(), -1);
    EXPECT_EQ(Form10->ComboBox3->currentIndex(), -1);
    EXPECT_EQ(Form10->ComboBox7->currentIndex(), -1);
    Confirm();
    EXPECT_EQ(p.Key("AV_Company"), "11");
    EXPECT_EQ(p.Key("AV_Type"), "40");
    EXPECT_EQ(p.Key("AV_ID"), "300");
    EXPECT_EQ(p.Key("Matrix_AV_InputMax"), "12") << "a model outside the list keeps the count";
    EXPECT_EQ(p.Key("VGA_Company"), "500");
    EXPECT_EQ(p.Key("DVI_ID"), "-2");
}

// A delay of 150 matches no entry. The AV and VGA lists show nothing, with a "100 ms" placeholder,
// and keep 150 on confirm. The DVI list falls back to its "100 ms" entry and stores 100.
TEST(MatrixSettingsWindow, Delays) {
    Program p({{"Matrix_AV_DelayTime", "150"}, {"Matrix_VGA_DelayTime", "150"}, {"Matrix_DVI_DelayTime", "150"},
               {"Matrix_YUV_DelayTime", "1500"}});
    for (QComboBox* list : {Form10->ComboBox10, Form10->ComboBox11}) {
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->placeholderText(), "100 ms");
    }
    EXPECT_EQ(Form10->ComboBox16->currentText(), "100 ms");
    EXPECT_EQ(Form10->suiComboBox4->currentText(), "1500 ms");
    Confirm();
    EXPECT_EQ(p.Key("Matrix_AV_DelayTime"), "150");
    EXPECT_EQ(p.Key("Matrix_VGA_DelayTime"), "150");
    EXPECT_EQ(p.Key("Matrix_DVI_DelayTime"), "100");
    EXPECT_EQ(p.Key("Matrix_YUV_DelayTime"), "1500");
    // Entry 1 is 10 ms; choosing it stores 10 and updates the app state.
    Choose(Form10->ComboBox10, 1);
    Confirm();
    EXPECT_EQ(p.Key("Matrix_AV_DelayTime"), "10");
    EXPECT_EQ(App().Matrix[MatrixAV].DelayTime, 10);
}

// Protocol 94 on AV and 77 on VGA use letter addresses: entry 0 is "*", entries 1..26 are A..Z,
// and numbers resume at 27. So the stored AV_ID 5 shows "E", entry 10 shows "J" and is stored as
// 10, and a stored 30 shows "30". DVI is not on a letter protocol, so it lists numbers.
TEST(MatrixSettingsWindow, LetterAddresses) {
    Program p({{"AV_Company", "94"}, {"AV_ID", "5"}, {"VGA_Company", "77"}, {"VGA_ID", "30"}, {"DVI_ID", "3"}});
    EXPECT_EQ(Form10->ComboBox3->itemText(0), "*");
    EXPECT_EQ(Form10->ComboBox3->itemText(26), "Z");
    EXPECT_EQ(Form10->ComboBox3->itemText(27), "27");
    EXPECT_EQ(Form10->ComboBox3->currentText(), "E") << "the stored address is shown";
    EXPECT_EQ(Form10->ComboBox9->currentText(), "30");
    EXPECT_EQ(Form10->ComboBox9->itemText(1), "A");
    EXPECT_EQ(Form10->ComboBox14->itemText(1), "1");
    Confirm();
    EXPECT_EQ(p.Key("AV_ID"), "5");

    Choose(Form10->ComboBox3, 10);
    EXPECT_EQ(Form10->ComboBox3->currentText(), "J");
    Confirm();
    EXPECT_EQ(p.Key("AV_ID"), "10");

    // Choosing the letter protocol starts on "*"; choosing it on DVI gives DVI letters.
    Choose(Form10->ComboBox12, 30);
    EXPECT_EQ(Form10->ComboBox14->currentText(), "*");
    Choose(Form10->ComboBox1, 1);
    Choose(Form10->ComboBox1, 94);
    EXPECT_EQ(Form10->ComboBox3->currentText(), "*");
    // Leaving it on AV turns every address list back into numbers with the stored addresses.
    Choose(Form10->ComboBox1, 1);
    EXPECT_EQ(Form10->ComboBox3->currentText(), "10");
    EXPECT_EQ(Form10->ComboBox9->itemText(1), "1");
    EXPECT_EQ(Form10->ComboBox9->currentText(), "30");
    // The number list starts at 0 where the letter list has "*".
    EXPECT_EQ(Form10->ComboBox14->itemText(0), "0");
    EXPECT_EQ(Form10->ComboBox14->currentText(), "3");
    // The VGA handler touches only its own page.
    Choose(Form10->ComboBox7, 77);
    Choose(Form10->ComboBox12, 30);
    Choose(Form10->ComboBox7, 1);
    EXPECT_EQ(Form10->ComboBox9->itemText(1), "1");
    EXPECT_EQ(Form10->ComboBox14->itemText(1), "A");
}

TEST(MatrixSettingsWindow, ControlsFollowTheProtocols) {
    Program p({{"AV_Company", "2"}, {"VGA_Company", "1"}, {"DVI_Company", "3"}, {"YUV_Company", "0"}});
    auto shown = [](QWidget* w) { return !w->isHidden(); };
    // AV Wembra at show time leaves the AV controls as they are.
    EXPECT_TRUE(shown(Form10->ComboBox2) && shown(Form10->ComboBox3) && shown(Form10->ComboBox4));
    // VGA "every other": model hidden at show time, shown on change.
    EXPECT_FALSE(shown(Form10->ComboBox8));
    EXPECT_FALSE(shown(Form10->Label9));
    EXPECT_TRUE(shown(Form10->ComboBox9));
    Choose(Form10->ComboBox7, 1);
    EXPECT_TRUE(shown(Form10->ComboBox8));
    EXPECT_TRUE(shown(Form10->Label9));
    // DVI inputs only; YPbPr not used.
    EXPECT_FALSE(shown(Form10->ComboBox14));
    EXPECT_TRUE(shown(Form10->ComboBox15));
    EXPECT_FALSE(shown(Form10->suiComboBox2) || shown(Form10->suiComboBox3) || shown(Form10->Label19));
    Choose(Form10->suiComboBox1, 1);
    EXPECT_TRUE(shown(Form10->suiComboBox2) && shown(Form10->suiComboBox3) && shown(Form10->Label19));
    // AV Wembra on change: model hidden, address and inputs shown.
    Choose(Form10->ComboBox1, 0);
    EXPECT_FALSE(shown(Form10->ComboBox3) || shown(Form10->Label3));
    Choose(Form10->ComboBox1, 2);
    EXPECT_FALSE(shown(Form10->ComboBox2));
    EXPECT_TRUE(shown(Form10->ComboBox3) && shown(Form10->ComboBox4));
    // A reopening follows the stored protocols again, not the unconfirmed choices.
    Choose(Form10->ComboBox1, 11);
    EXPECT_TRUE(shown(Form10->ComboBox2));
    Reopen();
    EXPECT_TRUE(shown(Form10->ComboBox2)) << "Wembra stored: left as they are";
    EXPECT_FALSE(shown(Form10->ComboBox8));
    EXPECT_FALSE(shown(Form10->suiComboBox2));
    EXPECT_EQ(Form10->ComboBox1->currentIndex(), 11);
}

// Each case confirms new AV and VGA protocols. AV 16 or VGA 52 shows the two camera menu items, AV
// 88 shows the login and logout items, and protocol 0 on both hides all four. The run starts on a
// stored 88, so the first case also checks a change away from it.
TEST(MatrixSettingsWindow, MenusFollowTheConfirmedProtocols) {
    const struct {
        int av, vga;
        bool camera, login;
    } cases[] = {{16, 0, true, false}, {88, 0, false, true}, {0, 52, true, false}, {0, 0, false, false}};
    Program p({{"AV_Company", "88"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.av << " " << c.vga);
        Choose(Form10->ComboBox1, c.av);
        Choose(Form10->ComboBox7, c.vga);
        Confirm();
        EXPECT_EQ(Form1->N26->isVisible(), c.camera);
        EXPECT_EQ(Form1->N63->isVisible(), c.camera);
        EXPECT_EQ(Form1->PanasonicLogin1->isVisible(), c.login);
        EXPECT_EQ(Form1->PanasonicLogout1->isVisible(), c.login);
    }
}

// Choices made and then closed away write nothing and leave the app state on its stored values.
// The reopened window still shows them, though, so the next confirm stores them and AV protocol 22
// is written. Entry 15 of the count list is "16", and entry 3 of the delay list is "30 ms".
TEST(MatrixSettingsWindow, CloseStoresNothingAndKeepsTheChoices) {
    Program p;
    const bool serialMonitor = App().SerialMonitorOn;
    const QString before = p.folder.SettingIniText();
    Choose(Form10->ComboBox1, 22);
    Choose(Form10->ComboBox4, 15);
    Choose(Form10->ComboBox11, 3);
    Choose(Form10->suiComboBox1, 3);
    Reopen();
    EXPECT_EQ(p.folder.SettingIniText(), before);
    EXPECT_EQ(App().Matrix[MatrixAV].Company, 0);
    EXPECT_EQ(App().Matrix[MatrixAV].InputMax, 4);
    EXPECT_EQ(Form10->ComboBox1->currentIndex(), 22);
    EXPECT_EQ(Form10->ComboBox4->currentText(), "16");
    EXPECT_EQ(Form10->ComboBox11->currentText(), "30 ms");
    EXPECT_EQ(Form10->suiComboBox1->currentText(), "AC002_VR");
    Confirm();
    EXPECT_EQ(p.Key("AV_Company"), "22");
    // The confirm leaves the serial monitor setting as it was.
    EXPECT_EQ(App().SerialMonitorOn, serialMonitor);
}

}  // namespace
