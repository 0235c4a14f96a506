/*
 * Tests Form21's free splice settings on a wall window fixture: six edits whose texts are loaded
 * from the Anomaly section at start, and an apply button that checks them, sends four wall frames
 * and stores the texts. It also covers list and fine-tune rows that each send a frame, a page read
 * that queries a simulated board, and edits that take only digits.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/windows/WallWindowTest.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm21.h"

namespace {

using testsupport::Control;
using testsupport::Hex;
using testsupport::RunPresses;
using testsupport::SimulatedWallBoard;

class FreeSpliceWindow : public testsupport::WallWindowTest {
protected:
    // Hs and Vsc are stored before start; the other four keys stay absent, so the loading of an
    // absent key can be checked.
    void BeforeStart() override {
        folder.SetKey("Anomaly", "Hs", "3200");
        folder.SetKey("Anomaly", "Vsc", "1,800");
    }
    // Edits 1 to 6 in order hold Hs, Vs, Hst, Vst, Hsc and Vsc, as the keys stored after an apply
    // show.
    void Enter(const std::array<const char*, 6>& texts) {
        QLineEdit* edits[6] = {Form21->Edit1, Form21->Edit2, Form21->Edit3,
                               Form21->Edit4, Form21->Edit5, Form21->Edit6};
        for (int i = 0; i < 6; ++i) edits[i]->setText(texts[size_t(i)]);
    }
    QString Stored(const char* key) const {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString("Anomaly", key, "<none>");
    }
};

TEST_F(FreeSpliceWindow, TextsAreLoadedAtStartUp) {
    EXPECT_EQ(Form21->Edit1->text(), "3200");
    EXPECT_EQ(Form21->Edit2->text(), "");
    // "1,800" is loaded as stored, comma and all, though typing into the edit takes only digits.
    EXPECT_EQ(Form21->Edit6->text(), "1,800");
}

TEST_F(FreeSpliceWindow, ApplySendsFourWritesEachFollowedByHalfASecondThenStoresTheTexts) {
    Enter({"3,200", "1800", "1600", "0", "800", "1800"});
    Form21->BitBtn1->click();
    // Four 7-byte frames, 28 bytes in all; "3,200" is accepted with its comma for the frames and
    // stored as typed.
    EXPECT_EQ(Hex(wall.ReadCount(28)),
              "FB B1 11 11 A8 32 AE FB B1 11 11 AA 19 AE FB B1 11 11 A9 00 AE FB B1 11 11 AB 64 AE");
    EXPECT_EQ(Seams().sleeper.waits, (std::vector<int>{500, 500, 500, 500}));
    EXPECT_EQ(Stored("Hs"), "3,200") << "stored raw";
    EXPECT_EQ(Stored("Vs"), "1800");
    EXPECT_EQ(Stored("Hst"), "1600");
    EXPECT_EQ(Stored("Vst"), "0");
    EXPECT_EQ(Stored("Hsc"), "800");
    EXPECT_EQ(Stored("Vsc"), "1800");
    EXPECT_TRUE(Seams().messages.shown.empty());
}

TEST_F(FreeSpliceWindow, EveryRefusalSendsAndStoresNothing) {
    // Each set holds one fault; its other values are ones the apply test accepts.
    const std::array<const char*, 6> refused[] = {
        {"3200", "1800", "4000", "0", "800", "1800"},          // start beyond the wall
        {"3200", "", "1600", "0", "800", "1800"},              // empty
        {"0", "0", "0", "0", "0", "0"},                        // no wall
        {"4294967296", "1800", "1600", "0", "800", "1800"},    // beyond 32 bits
    };
    int n = 0;
    for (const auto& texts : refused) {
        // n counts the refusals so far: language 0 is set when n is even, and after the increment
        // n is odd, so Chinese texts are expected for language 0 and English ones for language 1.
        core::App().Setting.Language = n % 2;
        Enter(texts);
        Form21->BitBtn1->click();
        ++n;
        ASSERT_EQ(Seams().messages.shown.size(), size_t(n));
        const platform::RecordedMessage& m = Seams().messages.shown.back();
        EXPECT_EQ(m.text, n % 2 ? "数据输入错误!" : "Data entry errors!");
        EXPECT_EQ(m.caption, n % 2 ? "命令提示信息框" : "Command prompt message box");
        EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    }
    // After all four refusals nothing was sent and no wait was made; Hs keeps its start-up value
    // and Hst was never written.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(100)), "");
    EXPECT_TRUE(Seams().sleeper.waits.empty());
    EXPECT_EQ(Stored("Hs"), "3200");
    EXPECT_EQ(Stored("Hst"), "<none>");
}

TEST_F(FreeSpliceWindow, ListAndFineTuneRowsSendTheirFrames) {
    // With bReadEn at 0 the list row sends a frame, while with bReadEn at 1 below its expected
    // frame is empty.
    core::App().Setting.bReadEn = 0;
    RunPresses(wall, Form21,
               {
                   {"suiComboBox8", "FB B0 11 11 A7 01 AE", nullptr, 1},
                   {"suiButton96", "FB B1 11 11 A7 01 AE"},
                   {"FineMinus0", "FB B0 11 11 A3 00 AE"},
                   {"FinePlus0", "FB B0 11 11 A3 01 AE"},
                   {"suiButton6", "FB B1 11 11 A3 0A AE", "FineBar0", 10},
                   {"FineMinus1", "FB B0 11 11 A5 00 AE"},
                   {"FinePlus1", "FB B0 11 11 A5 01 AE"},
                   {"suiButton8", "FB B1 11 11 A5 0B AE", "FineBar1", 11},
                   {"FineMinus2", "FB B0 11 11 A4 00 AE"},
                   {"FinePlus2", "FB B0 11 11 A4 01 AE"},
                   {"suiButton10", "FB B1 11 11 A4 0C AE", "FineBar2", 12},
                   {"FineMinus3", "FB B0 11 11 A6 00 AE"},
                   {"FinePlus3", "FB B0 11 11 A6 01 AE"},
                   {"suiButton12", "FB B1 11 11 A6 64 AE", "FineBar3", 100},
               });
    core::App().Setting.bReadEn = 1;
    RunPresses(wall, Form21, {{"suiComboBox8", "", nullptr, 0}});
    Form21->show();
    EXPECT_TRUE(Control<QLineEdit>(Form21, "FineEdit0")->isVisible()) << "always the full layout";
    EXPECT_TRUE(Control<QPushButton>(Form21, "suiButton51")->isVisible());
    Form21->hide();
}

TEST_F(FreeSpliceWindow, PageReadRunsInOrderAndGoesOnAfterAFailure) {
    // The board at address 7 answers A7, A5, A4 and A6 with the values set here and stays silent
    // on A3.
    AnsweredReads();
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0xA7, 1);
    board.SetAnswer(0, 0, 0xA3, SimulatedWallBoard::Answer::Silent);
    board.SetValue(0, 0, 0xA5, 20);
    board.SetValue(0, 0, 0xA4, 30);
    board.SetValue(0, 0, 0xA6, 40);
    Form21->suiButton1->click();
    // All five reads are requested in order even though A3 gets no answer; the status bar reports
    // the failure, and the answered values still reach their controls.
    EXPECT_EQ(testsupport::RequestedCommands(board), (std::vector<std::string>{"A7", "A3", "A5", "A4", "A6"}));
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    EXPECT_EQ(Control<QComboBox>(Form21, "suiComboBox8")->currentIndex(), 1);
    EXPECT_EQ(Control<QScrollBar>(Form21, "FineBar1")->value(), 20);
    EXPECT_EQ(Control<QScrollBar>(Form21, "FineBar2")->value(), 30);
    EXPECT_EQ(Control<QLineEdit>(Form21, "FineEdit3")->text(), "40");
}

TEST_F(FreeSpliceWindow, EveryEditTakesOnlyDigits) {
    const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                           "Edit6", "FineEdit0", "FineEdit1", "FineEdit2", "FineEdit3"};
    // Each rejected 'x' beeps once, so the count rises by one per edit while the '4' is kept.
    int beeps = Seams().beeper.beeps;
    for (const char* name : edits) {
        QLineEdit* edit = Control<QLineEdit>(Form21, name);
        edit->setText("");
        QTest::keyClicks(edit, "4x");
        EXPECT_EQ(edit->text(), "4") << name;
        EXPECT_EQ(Seams().beeper.beeps, ++beeps) << name;
    }
}

}  // namespace
