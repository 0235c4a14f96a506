// The input-control window driven through the whole program: the wall on
// COM1, the matrices on COM2.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/SourceTables.h"
#include "matrix/MatrixSwitch.h"
#include "platform/IniFile.h"
#include "tests/matrix/MatrixTestSupport.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/matrix/TForm14.h"
#include "windows/wall/TForm25.h"
#include "windows/wall/TForm4.h"

namespace {

using matrixtest::Rect;
using testsupport::Choose;
using testsupport::Hex;
using testsupport::Items;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// A 2 x 2 wall (screens wired to outputs 1..4 by default), model 5 (sources
// VGA, AV, SVIDEO, YPBPR, DVI, HDMI), an AV ZC001 matrix at address 7 on the
// matrix link.
class InputControlWindow : public ::testing::Test {
protected:
    // SetUp only writes the settings folder, and the program reads it when Start builds the run,
    // so a test may override any of these keys between SetUp and Start. COM1 carries the wall and
    // COM2 the matrices. With MatrixUseComOnly set to 0, PrefixFrameOnTheWallLinkBeforeTheSwitch
    // shows the matrix frames going out on link 1 instead.
    void SetUp() override {
        folder.PointComAt(1, wall.SlavePath());
        folder.PointComAt(2, matrixLink.SlavePath());
        folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
        folder.SetKey("YbCommDevice", "MatrixUseComOnly", "1");
        folder.SetKey("SETTING", "Row", "2");
        folder.SetKey("SETTING", "Col", "2");
        folder.SetKey("Matrix", "AV_Company", "4");
        folder.SetKey("Matrix", "AV_ID", "7");
    }
    // Start must come after every SetKey of the test, since the run reads the folder here. The
    // waits are cleared last, so the start-up pauses never reach the expected sequences, which
    // hold only the pauses caused by the window.
    void Start() {
        run = std::make_unique<ProgramRun>(folder);
        run->Activate();
        core::App().SerialMonitorOn = false;
        ASSERT_TRUE(core::YbCommDevice(2).Active());
        Waits().clear();
    }
    // These are the pauses requested through the run's sleeper, in milliseconds and in the order
    // asked. Waits is valid only after Start, because run is null before it.
    std::vector<int>& Waits() { return run->seams.sleeper.waits; }
    QString Key(const QString& section, const QString& key) const {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString(section, key, "<none>");
    }
    // Returns the raw bytes, so a test can show that a step changed nothing in the file, not even
    // the order of keys. A file that cannot be opened reads as empty.
    QByteArray SettingsFile() const {
        QFile f(folder.SettingIniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // As the expected switches show, Rect takes top row, left column, bottom row, right column,
    // and screen k sits at row k / 2, column k % 2. For example, Rect(0, 1, 1, 1) picks screens 1
    // and 3.
    void Select(const core::ScreenRect& cells) { Form1->StringGrid1->SetSelection(cells); }
    // Button3 is the window's confirm: it sends the switch, stores the choices and closes the
    // window.
    void Confirm() { QTest::mouseClick(Form14->Button3, Qt::LeftButton); }
    void Cancel() { QTest::mouseClick(Form14->Button4, Qt::LeftButton); }
    // The roaming window 0x11..0x22 at 150, 75, 100 x 50 in a 400 x 200 preview.
    void PlaceRoamingWindow() {
        // Writing the app state directly gives the roaming opener a chosen window without any
        // clicks in the preview. The grid is sized before the panel is placed inside it.
        core::App().CurPopStart = 0x11;
        core::App().CurPopEnd = 0x22;
        Form25->suiStringGrid1->resize(400, 200);
        Form25->Panel3->setGeometry(150, 75, 100, 50);
    }

    TestFolder folder;
    PtyPair wall;
    PtyPair matrixLink;
    // run is null until Start. Members are destroyed in reverse order, so the program run ends
    // before the pseudo-terminals and the folder it uses go away.
    std::unique_ptr<ProgramRun> run;
};

// Screens 0 and 1 get AV input 3. The source list changes SelectedSource as soon as a source is
// chosen, and ComboBox2 index 2 names matrix input 3.
TEST_F(InputControlWindow, ConfirmSwitchesTheSelectedScreens) {
    Start();
    Select(Rect(0, 0, 0, 1));
    Form1->N16->trigger();
    ASSERT_TRUE(Form14->isVisible());
    EXPECT_EQ(Items(Form14->ComboBox18), (QStringList{"VGA", "AV", "SVIDEO", "YPBPR", "DVI", "HDMI"}));
    Choose(Form14->ComboBox18, 1);
    EXPECT_EQ(core::App().SelectedSource, core::SrcAV);
    Choose(Form14->ComboBox2, 2);
    Confirm();

    // In the default switch order the matrix frames come first. The waits hold two 100 ms pauses
    // for the matrix part, then 200 ms for the board command;
    // NoInputChosenSendsTheBoardCommandOnly shows that 200 ms pause alone.
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(150)), "FF 07 05 03 01 AA FF 07 05 03 02 AA");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 11 12 30 00 AE");
    EXPECT_EQ(Waits(), (std::vector<int>{100, 100, 200}));
    EXPECT_FALSE(Form14->isVisible());
    const core::AppState& s = core::App();
    // Outputs 1 and 2, which feed the selected screens, now take input 3. Output 3 keeps its
    // starting input 1.
    EXPECT_EQ(s.MatrixInputMap[core::MatrixAV][0], 3);
    EXPECT_EQ(s.MatrixInputMap[core::MatrixAV][1], 3);
    EXPECT_EQ(s.MatrixInputMap[core::MatrixAV][2], 1);
    // Screen k is selected for k < 2. Only those screens get a stored source code of 2, an
    // app-state source and new cell text; the others have none.
    for (int k = 0; k < 4; ++k) {
        const bool selected = k < 2;
        EXPECT_EQ(Key("Unit1", "Source" + QString::number(k)), selected ? "2" : "<none>") << k;
        EXPECT_EQ(s.ScreenSource[k], selected ? core::SrcAV : core::SrcNone) << k;
        const int row = k / 2, col = k % 2;
        EXPECT_EQ(Form1->StringGrid1->CellText(col, row),
                  core::WallCellText(5, row, col, selected ? core::SrcAV : core::SrcNone))
            << k;
    }
    // The confirm also stores the window's list positions, so the next opening restores them.
    EXPECT_EQ(Key("Unit14", "ComboBox18"), "1");
    EXPECT_EQ(Key("Unit14", "ComboBox2"), "2");
}

// The expected matrix frame is built with PlanMatrixSwitch from a copy of the state taken before
// the confirm, because the confirm changes MatrixInputMap. The request's 12 is ComboBox1's stored
// index 11 plus one, and its 3 is VGA_ID.
TEST_F(InputControlWindow, MatrixPartEqualsTheDispatchForTheSameRequest) {
    folder.SetKey("Matrix", "VGA_Company", "1");
    folder.SetKey("Matrix", "VGA_ID", "3");
    folder.SetKey("Matrix", "Matrix_VGA_InputMax", "16");
    folder.SetKey("Unit14", "ComboBox1", "11");
    folder.SetKey("Unit14", "ComboBox18", "0");
    folder.SetKey("SETTING", "SwitchOrder", "1");
    Start();
    Select(Rect(0, 1, 1, 1));
    Form1->N16->trigger();
    const core::AppState before = core::App();
    const matrix::Transcript expected =
        matrix::PlanMatrixSwitch(before, Form1->MatrixSwitchRequest(core::SrcVGA, 12, 3));
    // Screens 1 and 3 share a single send, so the matrix link must carry exactly that one frame.
    ASSERT_EQ(expected.SendCount(), 1);
    Confirm();
    // SwitchOrder 1 reverses the default order. The board command and its 200 ms come first, then
    // the matrix frame and its 100 ms, as Waits shows.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 12 22 30 0C AE");
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(150)), Hex(expected.Steps()[0].bytes));
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixVGA][1], 12);
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixVGA][3], 12);
    EXPECT_EQ(Waits(), (std::vector<int>{200, 100}));
}

// With MatrixUseComOnly 0 the matrix frames share the wall link. The expected stream is a fixed
// prefix frame, then every send of the plan (each checked to be on link 1), then the board
// command. The expected waits are the plan's waits followed by 200.
TEST_F(InputControlWindow, PrefixFrameOnTheWallLinkBeforeTheSwitch) {
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "0");
    folder.SetKey("Matrix", "AV_Company", "22");
    folder.SetKey("Unit14", "ComboBox18", "1");
    Start();
    Select(Rect(0, 0, 0, 0));
    Form1->N16->trigger();
    const matrix::Transcript dispatch =
        matrix::PlanMatrixSwitch(core::App(), Form1->MatrixSwitchRequest(core::SrcAV, 1, 7));
    QByteArray expected = QByteArray::fromHex("F200002200010023");
    std::vector<int> waits;
    for (const matrix::TranscriptStep& step : dispatch.Steps()) {
        if (step.kind == matrix::TranscriptStep::Kind::Send) {
            EXPECT_EQ(step.link, 1);
            expected += step.bytes;
        } else {
            waits.push_back(step.ms);
        }
    }
    expected += QByteArray::fromHex("FBB011113000AE");
    waits.push_back(200);
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), Hex(expected));
    EXPECT_EQ(Waits(), waits);
}

// Screen 3 is switched to S-video. No matrix frame is sent, the single pause is MatrixToScreenTime
// (700) in place of the usual 200, and the stored source code is 7.
TEST_F(InputControlWindow, SVideoGetsItsBoardCommandAndCellText) {
    folder.SetKey("SETTING", "SwitchOrder", "1");
    folder.SetKey("SETTING", "MatrixToScreenTime", "700");
    folder.SetKey("Unit14", "ComboBox18", "2");
    folder.SetKey("Unit14", "NoWallMode", "1");
    Start();
    Select(Rect(1, 1, 1, 1));
    Form1->N16->trigger();
    // The stored NoWallMode ticks CheckBox1 when the window opens.
    EXPECT_TRUE(Form14->CheckBox1->isChecked());
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 22 22 31 09 AE");
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(50)), "");
    EXPECT_EQ(Waits(), (std::vector<int>{700}));
    EXPECT_EQ(Form1->StringGrid1->CellText(1, 1), core::WallCellText(5, 1, 1, core::SrcSVideo));
    EXPECT_EQ(Key("Unit1", "Source3"), "7");
}

// With no Select call, the grid's starting selection is switched. A stored ComboBox2 of -1 leaves
// no input chosen, so only the board command goes out and output 1 keeps input 1.
TEST_F(InputControlWindow, NoInputChosenSendsTheBoardCommandOnly) {
    folder.SetKey("Unit14", "ComboBox18", "1");
    folder.SetKey("Unit14", "ComboBox2", "-1");
    Start();
    Form1->N16->trigger();
    EXPECT_EQ(Form14->ComboBox2->currentIndex(), -1);
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 11 11 30 00 AE");
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(50)), "");
    EXPECT_EQ(Waits(), (std::vector<int>{200}));
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixAV][0], 1);
}

// Index 6 lies past the six sources, so the list opens with no choice. The confirm then only
// closes the window: no frame, no pause, and no byte of the settings file changes.
TEST_F(InputControlWindow, NoSourceChosenDoesNothing) {
    folder.SetKey("Unit14", "ComboBox18", "6");   // model 5 offers six sources
    Start();
    Form1->N16->trigger();
    EXPECT_EQ(Form14->ComboBox18->currentIndex(), -1);
    EXPECT_EQ(core::App().SelectedSource, core::SrcNone);
    const QByteArray file = SettingsFile();
    Confirm();
    EXPECT_FALSE(Form14->isVisible());
    EXPECT_EQ(Hex(wall.ReadUntilSilence(100)), "");
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(50)), "");
    EXPECT_TRUE(Waits().empty());
    EXPECT_EQ(SettingsFile(), file);
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), core::WallCellText(5, 0, 0, core::SrcNone));
}

// Both openers set every control from the stored keys without writing any. The settings bytes are
// compared after the grid opener and the roaming opener have each opened and closed the window.
TEST_F(InputControlWindow, OpenersRestoreTheChoicesAndWriteNoKey) {
    folder.SetKey("Matrix", "Matrix_Use", "1");
    folder.SetKey("Matrix", "VGA_Company", "1");
    folder.SetKey("Unit14", "ComboBox1", "1");
    folder.SetKey("Unit14", "ComboBox2", "9");   // beyond the 4 inputs: item 0
    folder.SetKey("Unit14", "ComboBox3", "3");
    folder.SetKey("Unit14", "ComboBox18", "4");
    folder.SetKey("Unit14", "NoWallMode", "1");
    folder.SetKey("Unit14", "suiRadioGroup1", "2");
    // The roaming page's "使用矩阵" already agrees with Matrix_Use: its own
    // handler (which writes its key) does not run.
    folder.SetKey("Unit1", "suiCheckBox1", "1");
    Start();
    const QByteArray file = SettingsFile();
    Form1->N16->trigger();
    EXPECT_EQ(Form14->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(Form14->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(Form14->ComboBox3->currentIndex(), 3);
    EXPECT_EQ(Form14->ComboBox18->currentIndex(), 4);
    // On model 5, ComboBox18 index 4 is DVI, and opening the window sets SelectedSource from it.
    EXPECT_EQ(core::App().SelectedSource, core::SrcDVI);
    EXPECT_TRUE(Form14->CheckBox1->isChecked());
    EXPECT_TRUE(Form14->CheckBox2->isChecked());
    EXPECT_TRUE(Form14->findChild<QRadioButton*>("suiRadioGroup1Item2")->isChecked());
    Form14->close();
    PlaceRoamingWindow();
    Form25->N1Click();
    Form14->close();
    EXPECT_EQ(SettingsFile(), file);

    // The operator's changes are written.
    Form1->N16->trigger();
    // The operator's choices are written at once, before any confirm. Picking radio item 0 also
    // sets MatrixSwitchType to 0.
    Choose(Form14->ComboBox18, 0);
    Choose(Form14->ComboBox1, 3);
    Form14->CheckBox1->click();
    Form14->findChild<QRadioButton*>("suiRadioGroup1Item0")->click();
    EXPECT_EQ(Key("Unit14", "ComboBox18"), "0");
    EXPECT_EQ(Key("Unit14", "ComboBox1"), "3");
    EXPECT_EQ(Key("Unit14", "NoWallMode"), "0");
    EXPECT_EQ(Key("Unit14", "suiRadioGroup1"), "0");
    EXPECT_EQ(core::App().MatrixSwitchType, 0);
}

// Matrix_Use is 1 even though the file has no key for it. Unticking the main window's box first
// makes the opening change CheckBox2, so its handler writes the key and ticks the main box back.
// From then on the two boxes follow each other.
TEST_F(InputControlWindow, UseMatrixBox) {
    Start();
    ASSERT_EQ(core::App().Matrix_Use, 1);
    ASSERT_EQ(Key("Matrix", "Matrix_Use"), "<none>");
    Form1->suiCheckBox1->setChecked(false);
    // The first opening ticks the box from Matrix_Use: its handler runs.
    Form1->N16->trigger();
    EXPECT_TRUE(Form14->CheckBox2->isChecked());
    EXPECT_EQ(Key("Matrix", "Matrix_Use"), "1");
    EXPECT_TRUE(Form1->suiCheckBox1->isChecked());
    // The operator unticks it.
    Form14->CheckBox2->click();
    EXPECT_EQ(core::App().Matrix_Use, 0);
    EXPECT_EQ(Key("Matrix", "Matrix_Use"), "0");
    EXPECT_FALSE(Form1->suiCheckBox1->isChecked());
}

TEST_F(InputControlWindow, MatrixDisplay) {
    folder.SetKey("Matrix", "DVI_Company", "0");
    folder.SetKey("Matrix", "YUV_Company", "1");
    Start();
    Form1->N16->trigger();
    // The check reads the widget's own hidden flag, whatever the state of its parents.
    auto shown = [](QWidget* w) { return !w->isHidden(); };
    // AV shows the input list with its label and the radio group, and hides the input lists of the
    // other types.
    Choose(Form14->ComboBox18, 1);   // AV
    EXPECT_TRUE(shown(Form14->ComboBox2));
    EXPECT_TRUE(Form14->ComboBox2->isEnabled());
    EXPECT_TRUE(shown(Form14->Label4));
    EXPECT_TRUE(shown(Form14->suiRadioGroup1));
    EXPECT_FALSE(shown(Form14->ComboBox1));
    EXPECT_FALSE(shown(Form14->ComboBox3));
    EXPECT_FALSE(shown(Form14->ComboBox4));
    Choose(Form14->ComboBox18, 3);   // YPbPr
    EXPECT_TRUE(shown(Form14->ComboBox4));
    EXPECT_FALSE(shown(Form14->ComboBox2));
    Choose(Form14->ComboBox18, 4);   // DVI, "NotUsed"
    for (QWidget* w : {static_cast<QWidget*>(Form14->ComboBox1), static_cast<QWidget*>(Form14->ComboBox2),
                       static_cast<QWidget*>(Form14->ComboBox3), static_cast<QWidget*>(Form14->ComboBox4),
                       static_cast<QWidget*>(Form14->Label4), static_cast<QWidget*>(Form14->suiRadioGroup1)})
        EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    Choose(Form14->ComboBox18, 2);   // S-video: no matrix
    EXPECT_FALSE(shown(Form14->ComboBox2));
    Choose(Form14->ComboBox18, 1);
    Form14->CheckBox2->click();      // matrices off: shown, disabled
    EXPECT_TRUE(shown(Form14->ComboBox2));
    EXPECT_FALSE(Form14->ComboBox2->isEnabled());
    EXPECT_FALSE(Form14->suiRadioGroup1->isEnabled());
}

// With matrices off, the wall-link protocol 22 sends neither the prefix frame nor any matrix
// frame. The 200 ms pause before the board command still happens.
TEST_F(InputControlWindow, MatricesOffStillPauseBeforeTheBoardCommand) {
    folder.SetKey("Matrix", "Matrix_Use", "0");
    folder.SetKey("Matrix", "AV_Company", "22");
    folder.SetKey("YbCommDevice", "MatrixUseComOnly", "0");
    folder.SetKey("Unit14", "ComboBox18", "1");
    Start();
    Form1->N16->trigger();
    EXPECT_FALSE(Form14->CheckBox2->isChecked());
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 11 11 30 00 AE");
    EXPECT_EQ(Waits(), (std::vector<int>{200}));
}

// Matrix_AV_InputMax 3 gives three entries. Unnamed entries take the language's default name and
// number, separated by three spaces. A name stored empty shows as an empty entry rather than the
// default.
TEST_F(InputControlWindow, InputListNames) {
    folder.SetKey("Matrix", "Matrix_AV_InputMax", "3");
    folder.SetKey("Matrix", "AV_InputName1", "Camera");
    folder.SetKey("Matrix", "VGA_InputName0", "");
    folder.SetKey("Matrix", "Matrix_VGA_InputMax", "2");
    Start();
    Form1->N16->trigger();
    EXPECT_EQ(Items(Form14->ComboBox2), (QStringList{"矩阵输入   1", "Camera", "矩阵输入   3"}));
    EXPECT_EQ(Items(Form14->ComboBox1), (QStringList{"", "矩阵输入   2"}));
    Form14->close();

    // Built once: a rename shows only after the lists are cleared.
    folder.SetKey("Matrix", "AV_InputName0", "Desk");
    Form1->N16->trigger();
    EXPECT_EQ(Form14->ComboBox2->itemText(0), "矩阵输入   1");
    // The language switch clears them and closes the window.
    Form1->SetLanguage(1);
    EXPECT_FALSE(Form14->isVisible());
    Form1->N16->trigger();
    EXPECT_EQ(Items(Form14->ComboBox2), (QStringList{"Desk", "Camera", "MatrixInput3"}));
    Form14->close();

    // As after a matrix settings confirm.
    folder.SetKey("Matrix", "AV_InputName2", "Door");
    // Zeroing the flag, as the matrix settings confirm does, makes the next grid opening rebuild
    // the lists.
    core::App().InputListsBuilt = 0;
    Form1->N16->trigger();
    EXPECT_EQ(Form14->ComboBox2->itemText(2), "Door");
    Form14->close();

    // The roaming window's opener rebuilds every time.
    folder.SetKey("Matrix", "AV_InputName2", "Hall");
    Form25->N1Click();
    EXPECT_EQ(Form14->ComboBox2->itemText(2), "Hall");
}

// On model 9, the stored ComboBox18 index 3 comes back as sub-signal AV3 in suiComboBox1. That
// list stays hidden, and the source list stays 265 wide, until the quad source (index 5) is
// chosen. Choosing the quad source narrows the source list to 105, shows the sub-signal list and
// stores index 5 at once.
TEST_F(InputControlWindow, Model9SubSignal) {
    folder.SetKey("System", "BoardSel", "9");
    folder.SetKey("Unit14", "ComboBox18", "3");
    Start();
    ASSERT_EQ(core::App().BoardSel, 9);
    Form1->N16->trigger();
    EXPECT_EQ(Items(Form14->ComboBox18),
              (QStringList{"VGA", "AV1", "AV2", "AV3", "AV4", "QUAD", "SVIDEO", "DVI1", "DVI2"}));
    EXPECT_EQ(Form14->suiComboBox1->currentText(), "AV3");
    EXPECT_EQ(Form14->ComboBox18->width(), 265);
    EXPECT_TRUE(Form14->suiComboBox1->isHidden());
    Choose(Form14->ComboBox18, 5);   // the quad source
    EXPECT_EQ(Form14->ComboBox18->width(), 105);
    EXPECT_FALSE(Form14->suiComboBox1->isHidden());
    EXPECT_EQ(Key("Unit14", "ComboBox18"), "5");
    Choose(Form14->ComboBox18, 7);
    EXPECT_EQ(Form14->ComboBox18->width(), 265);
    EXPECT_TRUE(Form14->suiComboBox1->isHidden());
}

// Entries 4..7 are screen 1's four AV entries. Choosing AV2 in the sub-signal list switches the
// second of them, entry 5 (output 22), to input 2, which is ComboBox2's index 1 plus one. The
// stored source stays the quad source.
TEST_F(InputControlWindow, Model9QuadSourceSwitchesTheChosenAvEntry) {
    folder.SetKey("System", "BoardSel", "9");
    folder.SetKey("Unit14", "ComboBox18", "5");
    folder.SetKey("Unit14", "ComboBox2", "1");
    // Screen 1's four AV entries 4..7 on outputs 21..24.
    for (int j = 0; j < 4; ++j) folder.SetKey("Matrix", QString("Matrix_AV_OutputStr%1").arg(4 + j), QString::number(21 + j));
    Start();
    Select(Rect(0, 1, 0, 1));
    Form1->N16->trigger();
    Choose(Form14->suiComboBox1, 2);   // "AV2"
    EXPECT_EQ(Key("Unit14", "ComboBox18"), "5");
    Confirm();
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(150)), "FF 07 05 02 16 AA");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 12 12 30 04 AE");
    // Entry 5 gets input 2, while entry 1 keeps 1.
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixAV][5], 2);
    EXPECT_EQ(core::App().MatrixInputMap[core::MatrixAV][1], 1);

    // "NULL": the board command only.
    Form1->N16->trigger();
    Choose(Form14->suiComboBox1, 0);
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 12 12 30 04 AE");
    EXPECT_EQ(Hex(matrixLink.ReadUntilSilence(50)), "");
}

// The roaming opener sets RoamInputControl and clears RoamResendGeometry. The confirm sends the
// roaming board command and two geometry frames on the wall link plus some matrix traffic, and its
// pauses start with 1000, 20 and 300. It then swaps the two flags, stores no screen source and
// leaves the grid cell's text as it was.
TEST_F(InputControlWindow, RoamingConfirm) {
    folder.SetKey("Unit14", "ComboBox18", "4");   // DVI
    folder.SetKey("Matrix", "DVI_Company", "1");
    folder.SetKey("SETTING", "SwitchOrder", "1");
    Start();
    PlaceRoamingWindow();
    Select(Rect(0, 0, 1, 1));
    Form25->N1Click();
    EXPECT_EQ(core::App().RoamInputControl, 1);
    EXPECT_EQ(core::App().RoamResendGeometry, 0);
    const QString cell = Form1->StringGrid1->CellText(0, 0);
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B1 11 22 61 0E AE F0 B3 11 22 70 32 32 A0 F0 B3 11 22 71 28 28 A0");
    EXPECT_NE(Hex(matrixLink.ReadUntilSilence(150)), "");
    EXPECT_EQ(std::vector<int>(Waits().begin(), Waits().begin() + 3), (std::vector<int>{1000, 20, 300}));
    EXPECT_EQ(core::App().RoamInputControl, 0);
    EXPECT_EQ(core::App().RoamResendGeometry, 1);
    EXPECT_EQ(Key("Unit1", "Source0"), "<none>");
    EXPECT_EQ(core::App().ScreenSource[0], core::SrcNone);
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), cell);
    EXPECT_FALSE(Form14->isVisible());
}

// Without PlaceRoamingWindow, the start and end cells keep the state's starting values, and the
// panel fills the whole 400 x 200 preview. With Matrix_Use 0 the pauses are exactly the three
// roaming ones.
TEST_F(InputControlWindow, RoamingWindowNotChosenOrAsLargeAsItsArea) {
    folder.SetKey("Unit14", "ComboBox18", "0");
    folder.SetKey("Matrix", "Matrix_Use", "0");
    Start();
    Form25->suiStringGrid1->resize(400, 200);
    Form25->Panel3->setGeometry(0, 0, 400, 200);
    Form25->N1Click();
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "F0 B3 00 00 70 00 00 A0 F0 B3 00 00 71 64 64 A0");
    EXPECT_EQ(Waits(), (std::vector<int>{1000, 20, 300}));
}

TEST_F(InputControlWindow, GridOpenerAfterACancelledRoamingOpenerSwitchesTheSelection) {
    folder.SetKey("Unit14", "ComboBox18", "0");
    folder.SetKey("Matrix", "Matrix_Use", "0");
    Start();
    PlaceRoamingWindow();
    Select(Rect(1, 0, 1, 1));
    Form25->N1Click();
    // Cancelling ends the roaming mode. The next grid opening then confirms a normal switch of
    // screens 2 and 3 to VGA, stored as source code 0.
    Cancel();
    EXPECT_EQ(core::App().RoamInputControl, 0);
    Form1->N16->trigger();
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 21 22 30 0C AE");
    EXPECT_EQ(Key("Unit1", "Source2"), "0");

    // Open from the roaming window, then from the wall grid while it is shown.
    Form25->N1Click();
    Form1->N16->trigger();
    // The grid opener takes over, so this confirm sends the same grid-selection frame.
    Confirm();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "FB B0 21 22 30 0C AE");

    // The language switch closes the window: the roaming mode ends with it.
    Form25->N1Click();
    Form1->SetLanguage(0);
    EXPECT_EQ(core::App().RoamInputControl, 0);
}

}  // namespace
