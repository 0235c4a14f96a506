/*
 * Tests the window titled "漫游控制窗口" (Form25) through the main window fixture. Each test fills the
 * PopWindows records in core::App(), prepares and opens Form25, and picks a record in ComboBox1.
 * It then checks the preview grid, the main grid's selection, the frames read back from the
 * simulated wall link, the recorded sleeper waits and the rectangles stored in the setting file.
 * Mouse input is built as QMouseEvent objects and sent straight to Panel3, so the tests need
 * Form25 to exist after Start().
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/wall/PopWindowsTestSupport.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm25.h"

namespace {

using poptest::Record;
using poptest::RectText;
using testsupport::Choose;
using testsupport::Hex;

// Formats the main grid's selection as "Left,Top-Right,Bottom" with zero-based cells, e.g.
// "0,0-2,1" for two rows of three columns.
std::string SelectionText() {
    const core::ScreenRect r = Form1->StringGrid1->Selection();
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // A release reports no button held; a press or move reports the given button, so a move passed
    // Qt::NoButton is a plain hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The local point is used as given on Panel3, and the global point comes from mapToGlobal, so
    // handlers that read either one see the same spot.
    QMouseEvent e(type, QPointF(at), Form25->Panel3->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(Form25->Panel3, &e);
}

// Press, move to each point, release.
void Drag(QPoint from, std::initializer_list<QPoint> to, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, from, button);
    for (QPoint p : to) Mouse(QEvent::MouseMove, p, button);
    // Releases at the last move point, or at the press point when the list is empty, which makes
    // Drag(p, {}) a click without movement.
    Mouse(QEvent::MouseButtonRelease, to.size() ? *(to.end() - 1) : from, button);
}

class RoamWindow : public testsupport::MainWindowTest {
protected:
    // Start() comes after the base SetUp, so every test begins with a started application; the
    // first test calls it a second time after changing keys.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
    }
    void TearDown() override {
        // Hidden only when Form25 exists, so a test whose start left it null still tears down.
        if (Form25) Form25->hide();
        MainWindowTest::TearDown();
    }
    // The operator opens the window with these records and picks item n.
    void OpenAndChoose(int item) {
        // PrepareDrag comes before open. The choosing test shows that it fills ComboBox1 with only
        // the enabled records and hides Panel3 until one is picked.
        Form25->PrepareDrag();
        Form25->open();
        Choose(Form25->ComboBox1, item);
    }
    // The expected hex text is handed to the wall reader, so each check compares hex text with hex
    // text.
    std::string Sent(const char* expected) { return wall.ReadHexLike(expected); }
    // Record i read back from the setting file, in the form "enabled start-end x,y wxh start-end".
    std::string Stored(int i) { return poptest::StoredRecordText(folder.SettingIniPath(), i); }
    int WallKey(const char* key) {
        platform::IniFile ini(folder.SettingIniPath());
        // Returns -1 when the key is missing, which keeps a missing key apart from a stored 0.
        return ini.ReadInteger("Wall", key, -1);
    }
};

TEST_F(RoamWindow, ControlsAndTheStoredRectangle) {
    EXPECT_EQ(Form25->windowTitle(), "漫游控制窗口");
    EXPECT_EQ(Form25->GroupBox2->title(), "漫游窗口选择");
    EXPECT_EQ(Form25->GroupBox1->title(), "微调控制");
    EXPECT_EQ(Form25->AddressLabel->text(), "00-00");
    EXPECT_EQ(Form25->N1->text(), "输入控制");
    EXPECT_EQ(Form25->PIP1->text(), "漫游窗口复位");
    EXPECT_EQ(Form25->MenuItem1->text(), "读取本页数据");
    EXPECT_TRUE(Form25->Panel1->isHidden());
    for (const char* name : {"suiButton53", "suiButton55", "suiButton59", "suiButton57", "suiEdit11", "suiScrollBar17"})
        EXPECT_NE(Form25->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(RectText(Form25->WindowRect()), "472,32 50x50");

    // Dropping the run and starting again makes the window read the [Wall] keys just written.
    run.reset();
    folder.SetKey("Wall", "IntPIPHPos", "9999");
    folder.SetKey("Wall", "IntPIPVPos", "100");
    folder.SetKey("Wall", "IntPIPHSize", "0");
    folder.SetKey("Wall", "IntPIPVSize", "300");
    Start();
    // The expected result is the out-of-range keys fitted to the preview. Width 0 is raised to 10,
    // and x 9999 is pulled back to 550. Height 300 is cut to 280, which leaves y at 0.
    EXPECT_EQ(RectText(Form25->WindowRect()), "550,0 10x280");
}

TEST_F(RoamWindow, ChoosingAWindowShowsItsScreensAndSelectsThem) {
    core::AppState& s = core::App();
    // Record 1 is disabled, so the combo lists three items, and its indexes 0, 1 and 2 stand for
    // records 0, 2 and 3.
    s.PopWindows[0] = Record(true, 0x11, 0x23, {100, 50, 100, 50});
    s.PopWindows[1] = Record(false, 0x11, 0x11);
    s.PopWindows[2] = Record(true, 0x22, 0x45, {10, 10, 30, 30});
    s.PopWindows[3] = Record(true, 0x55, 0x66, {900, 900, 5, 5});
    s.ListLeng = 4;
    Form1->StringGrid1->SetSelection({0, 0, 0, 0});

    Form25->PrepareDrag();
    EXPECT_TRUE(Form25->Panel3->isHidden());
    EXPECT_EQ(Form25->suiStringGrid1->rowCount(), 1);
    EXPECT_EQ(Form25->suiStringGrid1->columnCount(), 1);
    EXPECT_EQ(Form25->suiStringGrid1->rowHeight(0), 278);
    EXPECT_EQ(Form25->suiStringGrid1->columnWidth(0), 558);
    EXPECT_EQ(Form25->ComboBox1->count(), 3);
    EXPECT_EQ(Form25->ComboBox1->itemText(2), "3");
    EXPECT_EQ(Form25->ComboBox1->currentIndex(), -1);
    Form25->open();

    Choose(Form25->ComboBox1, 0);
    EXPECT_FALSE(Form25->Panel3->isHidden());
    // Start 0x11 and end 0x23 read as row 1 column 1 to row 2 column 3, one-based. The main grid
    // selection is then 0,0-2,1, zero-based.
    EXPECT_EQ(Form25->AddressLabel->text(), "1r1c-2r3c");
    EXPECT_EQ(Form25->suiStringGrid1->rowCount(), 2);
    EXPECT_EQ(Form25->suiStringGrid1->columnCount(), 3);
    // Two rows and three columns split the 278 by 558 preview into rows of 138 and columns of 185.
    EXPECT_EQ(Form25->suiStringGrid1->rowHeight(1), 138);
    EXPECT_EQ(Form25->suiStringGrid1->columnWidth(2), 185);
    EXPECT_EQ(RectText(Form25->WindowRect()), "100,50 100x50");
    EXPECT_EQ(SelectionText(), "0,0-2,1");
    EXPECT_EQ(s.CurPopStart, 0x11);
    EXPECT_EQ(s.CurPopEnd, 0x23);

    // Partly outside the 3 x 3 wall: only its screens inside.
    Choose(Form25->ComboBox1, 1);
    EXPECT_EQ(Form25->AddressLabel->text(), "2r2c-4r5c");
    EXPECT_EQ(SelectionText(), "1,1-2,2");
    // Wholly outside: the selection stays; the record is fitted into the preview.
    Choose(Form25->ComboBox1, 2);
    EXPECT_EQ(SelectionText(), "1,1-2,2");
    // The 5x5 record at 900,900 is raised to the 10 pixel minimum and pulled back inside: 560-10 =
    // 550 and 280-10 = 270.
    EXPECT_EQ(RectText(Form25->WindowRect()), "550,270 10x10");
    EXPECT_EQ(s.CurPopStart, 0x55);
    // Choosing records sends nothing to the wall.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(RoamWindow, DraggingSendsMoveAndSizeFramesAndBlinks) {
    core::AppState& s = core::App();
    Form25->suiStringGrid1->resize(400, 200);
    s.PopWindows[0] = Record(true, 0x11, 0x22, {100, 50, 100, 50});
    s.ListLeng = 1;
    OpenAndChoose(0);

    // Move by the grasp point.
    Drag({20, 20}, {{70, 45}});
    // Dragging from 20,20 to 70,45 moves the window by 50,25 to 150,75. The bytes 0x32 are 50,
    // which is 150 of the 300 pixels the window can travel across the 400 wide grid, and 75 of 150
    // down.
    EXPECT_EQ(Sent("F0 B3 11 22 70 32 32 A0"), "F0 B3 11 22 70 32 32 A0");
    // The same four sleeper waits follow a move release and a resize release; a right release
    // records none.
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{10, 1000, 500, 500}));
    EXPECT_EQ(RectText(Form25->WindowRect()), "150,75 100x50");
    EXPECT_EQ(Stored(0), "1 11-22 150,75 100x50 11-22");
    EXPECT_FALSE(Form25->Panel3->isHidden());
    EXPECT_TRUE(Form25->Panel3->isEnabled());

    // Resize by the bottom-right corner.
    Seams().sleeper.waits.clear();
    Form25->SetWindowRect({100, 50, 100, 50});
    // A press 2 pixels inside the bottom-right corner chooses resizing, so the corner follows the
    // pointer by 50,25 to 150x75.
    Drag({98, 48}, {{150, 75}});
    EXPECT_EQ(Sent("F0 B3 11 22 71 32 32 A0"), "F0 B3 11 22 71 32 32 A0");
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{10, 1000, 500, 500}));
    EXPECT_EQ(Stored(0), "1 11-22 100,50 150x75 11-22");

    // A click without movement sends the frame of the mode the press chose; nibbles with CmdForm 2.
    s.Setting.CmdForm = 2;
    Form25->SetWindowRect({150, 75, 100, 50});
    Drag({50, 25}, {});
    EXPECT_EQ(Sent("F0 B3 01 01 02 02 70 32 32 A0"), "F0 B3 01 01 02 02 70 32 32 A0");
    // A press 2 pixels above the bottom edge chooses a vertical resize. Dragging to y 250 stops at
    // the grid bottom, 75+125 = 200. The expected 0x64 is 100 for the full height. The expected
    // 0x28 is 40, which is 100 of the 250 pixels left to the right edge.
    Drag({50, 48}, {{50, 250}});
    EXPECT_EQ(Sent("F0 B3 01 01 02 02 71 28 64 A0"), "F0 B3 01 01 02 02 71 28 64 A0");
    EXPECT_EQ(RectText(Form25->WindowRect()), "150,75 100x125");

    // A right release only stores.
    Seams().sleeper.waits.clear();
    Drag({50, 25}, {{60, 35}}, Qt::RightButton);
    // The right drag moves x by 10, but y stays 75 because the window already reaches the grid's
    // bottom.
    EXPECT_EQ(RectText(Form25->WindowRect()), "160,75 100x125");
    EXPECT_EQ(Stored(0), "1 11-22 160,75 100x125 11-22");
    EXPECT_TRUE(Seams().sleeper.waits.empty());
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(RoamWindow, CursorShowsTheModeOfThePoint) {
    core::App().PopWindows[0] = Record(true, 0x11, 0x11, {100, 50, 100, 50});
    OpenAndChoose(0);
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {{{97, 25}, Qt::SizeHorCursor},
                 {{50, 47}, Qt::SizeVerCursor},
                 {{97, 47}, Qt::SizeFDiagCursor},
                 {{97, 2}, Qt::PointingHandCursor},
                 {{50, 25}, Qt::PointingHandCursor}};
    for (const Case& c : cases) {
        Mouse(QEvent::MouseMove, c.at, Qt::NoButton);
        EXPECT_EQ(Form25->Panel3->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    // Hovering alone never changes the rectangle.
    EXPECT_EQ(RectText(Form25->WindowRect()), "100,50 100x50") << "no drag without a press";
}

TEST_F(RoamWindow, FullWidthMoveSendsZeroAndNothingBreaks) {
    Form25->suiStringGrid1->resize(400, 200);
    core::App().PopWindows[0] = Record(true, 0x11, 0x22, {0, 0, 400, 200});
    OpenAndChoose(0);
    // A window as large as the grid leaves no room to travel; the expected frame carries zeros and
    // the rectangle stays whole.
    Drag({50, 50}, {{80, 90}});
    EXPECT_EQ(Sent("F0 B3 11 22 70 00 00 A0"), "F0 B3 11 22 70 00 00 A0");
    EXPECT_EQ(RectText(Form25->WindowRect()), "0,0 400x200");
}

TEST_F(RoamWindow, ResetSendsAndStoresTheSmallestRectangleOnly) {
    core::App().PopWindows[0] = Record(true, 0x11, 0x22, {100, 50, 100, 50});
    OpenAndChoose(0);
    Form25->PIP1->trigger();
    EXPECT_EQ(Sent("FB B0 11 22 6E 01 AE"), "FB B0 11 22 6E 01 AE");
    EXPECT_EQ(RectText(Form25->WindowRect()), "0,0 10x10");
    EXPECT_EQ(WallKey("IntPIPHPos"), 0);
    EXPECT_EQ(WallKey("IntPIPVPos"), 0);
    EXPECT_EQ(WallKey("IntPIPHSize"), 10);
    EXPECT_EQ(WallKey("IntPIPVSize"), 10);
    // The record in memory keeps its rectangle; only the [Wall] keys take the 0,0 10x10 reset.
    EXPECT_EQ(poptest::RecordText(core::App().PopWindows[0]), "1 11-22 100,50 100x50 11-22");
}

TEST_F(RoamWindow, PageReadFillsTheFourRows) {
    RealPollWaits();
    core::App().Setting.CmdDelayTime10Ms = 40;
    testsupport::SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x65, 11);
    board.SetValue(0, 0, 0x66, 12);
    board.SetValue(0, 0, 0x67, 13);
    board.SetValue(0, 0, 0x68, 14);
    Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    Form25->MenuItem1->trigger();
    std::vector<std::string> asked;
    for (const QByteArray& r : board.Requests()) asked.push_back(Hex(r));
    // Selection 0,0 becomes screen byte 0x11, and one request goes out per value 0x65 to 0x68, in
    // order.
    EXPECT_EQ(asked, (std::vector<std::string>{"FB B2 11 11 65 01 AE", "FB B2 11 11 66 01 AE", "FB B2 11 11 67 01 AE",
                                               "FB B2 11 11 68 01 AE"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Form25->Rows[i].Bar->value(), 11 + i);
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 成功");

    board.SetAnswer(0, 0, 0x67, testsupport::SimulatedWallBoard::Answer::Silent);
    core::App().Setting.CmdDelayTime10Ms = 5;
    Form25->MenuItem1->trigger();
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    // Eight requests in all means the second read asked for all four values, including the one
    // after the silent answer.
    EXPECT_TRUE(board.WaitForRequests(8));
}

}  // namespace
