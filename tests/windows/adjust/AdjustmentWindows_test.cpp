/*
 * Drives four adjustment windows (Form6, Form18, Form20, Form33) against the wall line that the
 * WallWindowTest fixture provides. RunPresses presses a named control, optionally after setting a
 * named bar or list to a value. It then compares the bytes written to the wall with an expected
 * frame; an empty frame means nothing may be sent. The read tests attach a SimulatedWallBoard that
 * answers with values set on it. They check where each answer lands, what the main window's status
 * field 3 says and which commands were requested in which order. The layout and key tests follow
 * Setting.bReadEn and the edits' key filters.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/windows/WallWindowTest.h"
#include "windows/adjust/TForm18.h"
#include "windows/adjust/TForm20.h"
#include "windows/adjust/TForm33.h"
#include "windows/adjust/TForm6.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Control;
using testsupport::Hex;
using testsupport::Press;
using testsupport::RequestedCommands;
using testsupport::RunPresses;
using testsupport::SimulatedWallBoard;

// An empty subclass, so these tests share WallWindowTest's setup under their own fixture name.
class AdjustmentWindows : public testsupport::WallWindowTest {
};

TEST_F(AdjustmentWindows, ColourDifferenceRowsSendTheirFrames) {
    // Within each row the two BitBtns send 00 and 01 with the row's command, and the suiButton
    // sends the bar's value with B1 in place of B0, e.g. 255 as FF. Control numbers do not follow
    // row order: row 89 pairs suiButton11 with suiScrollBar6.
    RunPresses(wall, Form6,
               {
                   {"BitBtn1", "FB B0 11 11 86 00 AE"},
                   {"BitBtn2", "FB B0 11 11 86 01 AE"},
                   {"suiButton1", "FB B1 11 11 86 FF AE", "suiScrollBar1", 255},
                   {"BitBtn3", "FB B0 11 11 87 00 AE"},
                   {"BitBtn4", "FB B0 11 11 87 01 AE"},
                   {"suiButton3", "FB B1 11 11 87 02 AE", "suiScrollBar2", 2},
                   {"BitBtn5", "FB B0 11 11 88 00 AE"},
                   {"BitBtn6", "FB B0 11 11 88 01 AE"},
                   {"suiButton5", "FB B1 11 11 88 03 AE", "suiScrollBar3", 3},
                   {"BitBtn7", "FB B0 11 11 89 00 AE"},
                   {"BitBtn8", "FB B0 11 11 89 01 AE"},
                   {"suiButton11", "FB B1 11 11 89 06 AE", "suiScrollBar6", 6},
                   {"BitBtn9", "FB B0 11 11 8A 00 AE"},
                   {"BitBtn10", "FB B0 11 11 8A 01 AE"},
                   {"suiButton9", "FB B1 11 11 8A 05 AE", "suiScrollBar5", 5},
                   {"BitBtn11", "FB B0 11 11 8B 00 AE"},
                   {"BitBtn12", "FB B0 11 11 8B 01 AE"},
                   {"suiButton7", "FB B1 11 11 8B 04 AE", "suiScrollBar4", 4},
               });
    // Label texts as built for language 0.
    EXPECT_EQ(Control<QLabel>(Form6, "Label6")->text(), "暗平衡-红");
    EXPECT_EQ(Control<QLabel>(Form6, "Label4")->text(), "暗平衡-蓝");
}

TEST_F(AdjustmentWindows, AdcRowsSendTheirFrames) {
    // The same pattern for this window's rows; row 54 pairs BitBtn7 with BitBtn9.
    RunPresses(wall, Form18,
               {
                   {"BitBtn1", "FB B0 11 11 57 00 AE"},
                   {"BitBtn2", "FB B0 11 11 57 01 AE"},
                   {"suiButton1", "FB B1 11 11 57 0B AE", "suiScrollBar1", 11},
                   {"BitBtn4", "FB B0 11 11 58 00 AE"},
                   {"BitBtn3", "FB B0 11 11 58 01 AE"},
                   {"suiButton4", "FB B1 11 11 58 0C AE", "suiScrollBar2", 12},
                   {"BitBtn5", "FB B0 11 11 59 00 AE"},
                   {"BitBtn6", "FB B0 11 11 59 01 AE"},
                   {"suiButton6", "FB B1 11 11 59 0D AE", "suiScrollBar3", 13},
                   {"BitBtn7", "FB B0 11 11 54 00 AE"},
                   {"BitBtn9", "FB B0 11 11 54 01 AE"},
                   {"suiButton8", "FB B1 11 11 54 0E AE", "suiScrollBar4", 14},
                   {"BitBtn10", "FB B0 11 11 55 00 AE"},
                   {"BitBtn11", "FB B0 11 11 55 01 AE"},
                   {"suiButton10", "FB B1 11 11 55 0F AE", "suiScrollBar5", 15},
                   {"BitBtn12", "FB B0 11 11 56 00 AE"},
                   {"BitBtn13", "FB B0 11 11 56 01 AE"},
                   {"suiButton12", "FB B1 11 11 56 10 AE", "suiScrollBar6", 16},
               });
    // This window has no BitBtn8.
    EXPECT_EQ(Form18->findChild<QObject*>("BitBtn8"), nullptr);
}

TEST_F(AdjustmentWindows, DisplayAreaRowsWriteAQuarterOfTheBar) {
    // Read-back is on, so the list row waits for its write button.
    core::App().Setting.bReadEn = 1;
    // Bars are sent divided by four with integer division: 999 gives 249 (F9), 1000 gives 250
    // (FA), 3 gives 0 and 4 gives 1.
    RunPresses(wall, Form20,
               {
                   {"BitBtn4", "FB B0 11 11 9F 00 AE"},
                   {"BitBtn3", "FB B0 11 11 9F 01 AE"},
                   {"suiButton2", "FB B1 11 11 9F F9 AE", "suiScrollBar1", 999},
                   {"BitBtn5", "FB B0 11 11 A0 00 AE"},
                   {"BitBtn6", "FB B0 11 11 A0 01 AE"},
                   {"suiButton6", "FB B1 11 11 A0 00 AE", "suiScrollBar3", 3},
                   {"BitBtn7", "FB B0 11 11 A1 00 AE"},
                   {"BitBtn9", "FB B0 11 11 A1 01 AE"},
                   {"suiButton4", "FB B1 11 11 A1 FA AE", "suiScrollBar2", 1000},
                   {"BitBtn10", "FB B0 11 11 A2 00 AE"},
                   {"BitBtn11", "FB B0 11 11 A2 01 AE"},
                   {"suiButton8", "FB B1 11 11 A2 01 AE", "suiScrollBar4", 4},
                   // With read-back on the list's change sends nothing; its "写" sends.
                   {"suiComboBox8", "", nullptr, 1},
                   {"suiButton96", "FB B1 11 11 9E 01 AE"},
               });
    core::App().Setting.bReadEn = 0;
    // With read-back off, changing the list to index 0 sends the index at once in a B0 frame.
    RunPresses(wall, Form20, {{"suiComboBox8", "FB B0 11 11 9E 00 AE", nullptr, 0}});
    EXPECT_EQ(Control<QLabel>(Form20, "Label4")->text(), "垂直起始");
}

TEST_F(AdjustmentWindows, TemperatureWritesOnlyWithAGapOfTenOrMore) {
    QLineEdit* on = Control<QLineEdit>(Form33, "suiEdit1");
    QLineEdit* off = Control<QLineEdit>(Form33, "suiEdit2");
    // A reference to the recorded message boxes, which grows as the test goes on.
    auto& shown = Seams().messages.shown;
    // "+" and "-" are never checked.
    on->setText("45");
    // With on at 45 and off at 40 the gap of 5 is too small, so both writes send nothing and each
    // shows the Chinese too-small text.
    off->setText("40");
    RunPresses(wall, Form33,
               {
                   {"BitBtn3", "FB B0 11 11 D1 01 AE"},
                   {"BitBtn4", "FB B0 11 11 D1 00 AE"},
                   {"BitBtn6", "FB B0 11 11 D2 01 AE"},
                   {"BitBtn5", "FB B0 11 11 D2 00 AE"},
                   {"suiButton2", ""},
                   {"suiButton3", ""},
               });
    // One message per refused write, with the program's caption and no icon.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "温度间距太小,请重新设置!");
    EXPECT_EQ(shown[0].caption, "Tessaline");
    EXPECT_EQ(shown[0].icon, platform::MsgIcon::None);

    // The messages are the labels' current captions.
    Control<QLabel>(Form33, "Label3")->setText("fan off above fan on");
    Control<QLabel>(Form33, "Label4")->setText("too close");
    // With on at 30, below off, suiButton2 shows Label3's text; with on at 49, a gap of 9,
    // suiButton3 shows Label4's.
    on->setText("30");
    RunPresses(wall, Form33, {{"suiButton2", ""}});
    on->setText("49");
    RunPresses(wall, Form33, {{"suiButton3", ""}});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].text, "fan off above fan on");
    EXPECT_EQ(shown[3].text, "too close");

    // A gap of exactly 10 sends the row's bar.
    on->setText("50");
    // The bars send the edits' values: 0x32 is 50 and 0x28 is 40.
    RunPresses(wall, Form33,
               {
                   {"suiButton2", "FB B1 11 11 D1 32 AE"},
                   {"suiButton3", "FB B1 11 11 D2 28 AE"},
               });

    // An empty edit: a message by Language, nothing sent.
    off->setText("");
    // With off empty both writes are refused; the message follows Setting.Language at the press,
    // Chinese for 0 and English for 1.
    RunPresses(wall, Form33, {{"suiButton2", ""}});
    core::App().Setting.Language = 1;
    RunPresses(wall, Form33, {{"suiButton3", ""}});
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4].text, "温度值不能为空,请重新设置!");
    EXPECT_EQ(shown[4].caption, "Tessaline");
    EXPECT_EQ(shown[5].text, "Temperature value is empty, please set it again!");
    EXPECT_EQ(shown[5].icon, platform::MsgIcon::None);
}

TEST_F(AdjustmentWindows, RowReadsFillTheirRows) {
    // Reads are answered by the simulated board from the values given to SetValue.
    AnsweredReads();
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x87, 200);
    board.SetValue(0, 0, 0x58, 77);
    // Form6's suiButton4 reads command 87 into the second row's bar and edit, and the status
    // reports success.
    Control<QPushButton>(Form6, "suiButton4")->click();
    EXPECT_EQ(Control<QScrollBar>(Form6, "suiScrollBar2")->value(), 200);
    EXPECT_EQ(Control<QLineEdit>(Form6, "suiEdit2")->text(), "200");
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 成功");
    Control<QPushButton>(Form18, "suiButton3")->click();
    EXPECT_EQ(Control<QScrollBar>(Form18, "suiScrollBar2")->value(), 77);
    // Only the two commands read were requested, in press order.
    EXPECT_EQ(RequestedCommands(board), (std::vector<std::string>{"87", "58"}));
}

TEST_F(AdjustmentWindows, HiddenPairReadsAreCopiedIntoTheRowEvenWhenStale) {
    AnsweredReads();
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x9F, 250);
    // Command A0 gets no answer.
    board.SetAnswer(0, 0, 0xA0, SimulatedWallBoard::Answer::Silent);
    // suiButton1 reads 9F into the hidden suiScrollBar5, and that value is copied into row 1 as
    // read. It is not scaled by four: 250 stays 250.
    Control<QPushButton>(Form20, "suiButton1")->click();
    EXPECT_EQ(Control<QScrollBar>(Form20, "suiScrollBar5")->value(), 250);
    EXPECT_EQ(Control<QScrollBar>(Form20, "suiScrollBar1")->value(), 250) << "read unscaled";
    EXPECT_EQ(Control<QLineEdit>(Form20, "suiEdit1")->text(), "250");
    // A failed read copies what the pair held before.
    Control<QPushButton>(Form20, "suiButton5")->click();
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    // The failed A0 read leaves the hidden bar at 250 from the 9F read, and that 250 is still
    // copied into row 3.
    EXPECT_EQ(Control<QScrollBar>(Form20, "suiScrollBar3")->value(), 250);
    EXPECT_EQ(Control<QLineEdit>(Form20, "suiEdit3")->text(), "250");
    EXPECT_EQ(RequestedCommands(board), (std::vector<std::string>{"9F", "A0"}));
}

TEST_F(AdjustmentWindows, TemperatureRowClampsACopiedValueAbove100) {
    AnsweredReads();
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0xD2, 150);
    const int beeps = Seams().beeper.beeps;
    Control<QPushButton>(Form33, "suiButton4")->click();
    // The hidden bar takes 150 as read; the shown bar and edit get 100, with one beep.
    EXPECT_EQ(Control<QScrollBar>(Form33, "suiScrollBar3")->value(), 150);
    EXPECT_EQ(Control<QScrollBar>(Form33, "suiScrollBar2")->value(), 100);
    EXPECT_EQ(Control<QLineEdit>(Form33, "suiEdit2")->text(), "100");
    EXPECT_EQ(Seams().beeper.beeps, beeps + 1);
}

TEST_F(AdjustmentWindows, PageReadsRunInOrderAndReportTheirAnd) {
    AnsweredReads();
    SimulatedWallBoard board(wall, 7);
    struct PageCase {
        AdjustmentWindow* window;
        std::vector<std::string> order;
        const char* lastBar;   // the last row's bar after the read
        int value;
    };
    const PageCase cases[] = {
        {Form6, {"86", "87", "88", "89", "8A", "8B"}, "suiScrollBar4", 0x8B},
        {Form18, {"57", "58", "59", "54", "55", "56"}, "suiScrollBar6", 0x56},
        {Form20, {"9F", "A0", "A1", "A2", "9E"}, "suiScrollBar4", 0xA2},
        {Form33, {"D1", "D2"}, "suiScrollBar2", 0x52},   // D1 clamps at 100
    };
    for (const PageCase& c : cases) {
        for (const std::string& command : c.order) {
            const int code = std::stoi(command, nullptr, 16);
            // Each command answers with its own code, so a bar shows which command filled it. 9E
            // gets 1 as a list index and D2 gets 0x52, while D1's 0xD1 (209) clamps to 100.
            board.SetValue(0, 0, uint8_t(code), code == 0x9E ? 1 : code == 0xD2 ? 0x52 : code);
        }
        const size_t before = board.Requests().size();
        c.window->N1->trigger();
        std::vector<std::string> asked = RequestedCommands(board);
        // Drops the requests made by earlier cases, so only this trigger's commands are compared.
        asked.erase(asked.begin(), asked.begin() + long(before));
        EXPECT_EQ(asked, c.order) << c.window->objectName().toStdString();
        EXPECT_EQ(Form1->StatusText(3), "读取状态: 成功");
        EXPECT_EQ(Control<QScrollBar>(c.window, c.lastBar)->value(), c.value);

        // The first read unanswered: every later read still runs; failure.
        board.SetAnswer(0, 0, uint8_t(std::stoi(c.order[0], nullptr, 16)), SimulatedWallBoard::Answer::Silent);
        const size_t again = board.Requests().size();
        c.window->N1->trigger();
        // The count equals the order's length, so a silent first read does not stop the others,
        // and the combined status is failure.
        EXPECT_EQ(board.Requests().size() - again, c.order.size()) << c.window->objectName().toStdString();
        EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    }
    // The Form20 list holds index 1, taken from the 9E answer.
    EXPECT_EQ(Control<QComboBox>(Form20, "suiComboBox8")->currentIndex(), 1);
}

TEST_F(AdjustmentWindows, ReadBackLayoutFollowsTheSettingWhenShown) {
    for (int readBack : {0, 1}) {
        core::App().Setting.bReadEn = uint8_t(readBack);
        for (AdjustmentWindow* w : std::initializer_list<AdjustmentWindow*>{Form6, Form18, Form20, Form33}) {
            // The layout is applied on show, so each window is hidden and shown again after the
            // setting changes.
            w->hide();
            w->show();
            const std::string name = w->objectName().toStdString();
            for (const PageRow& row : w->Rows) {
                for (QWidget* c : {static_cast<QWidget*>(row.Edit), static_cast<QWidget*>(row.Bar),
                                   static_cast<QWidget*>(row.Read), static_cast<QWidget*>(row.Write)})
                    EXPECT_EQ(c->isVisible(), readBack == 1) << name << "." << c->objectName().toStdString();
                EXPECT_TRUE(row.Minus->isVisible()) << name;
                EXPECT_TRUE(row.Plus->isVisible()) << name;
                // Beside a name label wider than 62 pixels the keys move right.
                const int shift = row.Label->width() - 62;
                // With read-back the minus key has a fixed place; without it, x is 72 plus the
                // shift, e.g. an 80-pixel label puts it at 90.
                EXPECT_EQ(row.Minus->geometry(), readBack ? QRect(128, 25, 25, 22) : QRect(72 + shift, 12, 25, 25))
                    << name;
            }
            if (w->ListRow) {
                EXPECT_EQ(w->ListRow->Read->isVisible(), readBack == 1);
                EXPECT_TRUE(w->ListRow->List->isVisible());
            }
            if (w->HiddenBar) {
                // The hidden bar of a read pair never shows.
                EXPECT_FALSE(w->HiddenBar->isVisible()) << name;
            }
            EXPECT_EQ(w->N1->isVisible(), readBack == 1) << name;
            w->hide();
        }
        // ReadEnable leaves the windows alone.
        Form6->show();
        // ReadEnable gets the opposite of the setting, yet Form6's edit still follows the setting
        // applied at show.
        Form1->ReadEnable(readBack == 0);
        EXPECT_EQ(Control<QLineEdit>(Form6, "suiEdit1")->isVisible(), readBack == 1);
        Form6->hide();
    }
}

TEST_F(AdjustmentWindows, KeyFilterOnEveryWindowButTemperature) {
    struct KeyCase {
        QObject* window;
        const char* edit;
        bool filtered;
    };
    const KeyCase cases[] = {
        {Form6, "suiEdit6", true},
        {Form18, "suiEdit1", true},
        {Form20, "suiEdit3", true},
        {Form33, "suiEdit1", false},
        {Form33, "suiEdit2", false},
    };
    for (const KeyCase& c : cases) {
        QLineEdit* edit = Control<QLineEdit>(c.window, c.edit);
        edit->setText("1");
        edit->setCursorPosition(1);
        const int beeps = Seams().beeper.beeps;
        QTest::keyClick(edit, Qt::Key_A);
        // A letter beeps on the filtered windows; on Form33 it makes no beep.
        EXPECT_EQ(Seams().beeper.beeps - beeps, c.filtered ? 1 : 0) << c.edit;
        EXPECT_EQ(edit->text(), "1") << "a letter never stays";
        QTest::keyClick(edit, Qt::Key_3);
        // A digit is accepted and inserted at the cursor.
        EXPECT_EQ(edit->text(), "13") << c.edit;
    }
    // Values above the bar's maximum are clamped with a beep.
    QLineEdit* edit = Control<QLineEdit>(Form6, "suiEdit1");
    edit->setText("300");
    // 300 is clamped to 255, the maximum of this row's bar.
    EXPECT_EQ(edit->text(), "255");
}

}  // namespace
