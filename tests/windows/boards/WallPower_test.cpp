/*
 * Tests for the wall power commands. N30 powers on, N31 asks through Form2 before powering off,
 * and the buttons on Form3 and Form7 send their own commands. The fixture starts the main window
 * and selects a region of its grid before each test. The power-on cases vary CmdForm,
 * PowerDelayTime10Ms and Language. A delay of 0 sends one frame for the whole selection without
 * waiting. A nonzero delay sends one frame per screen, waits the delay times 10 ms after each, and
 * shows a completion message in the chosen language.
 */
#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/windows/MainWindowTest.h"
#include "windows/boards/TForm2.h"
#include "windows/boards/TForm3.h"
#include "windows/boards/TForm7.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Hex;

class WallPower : public testsupport::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    }
};

// The selection gives four screens, so a delay of 2 records four 20 ms waits and a delay of 5
// records four 50 ms waits.
TEST_F(WallPower, PowerOnAllAtOnceOrScreenByScreen) {
    struct Case {
        int cmdForm;
        int delay;
        int language;
        const char* frames;
        std::vector<int> waits;
        const char* message;
    } cases[] = {
        {0, 0, 0, "FB B0 11 22 10 01 AE", {}, nullptr},
        {1, 0, 0, "FB B0 11 22 10 01 00 AE", {}, nullptr},
        {2, 0, 0, "FB B0 01 01 02 02 10 01 AE", {}, nullptr},
        {0, 2, 0, "FB B0 11 11 10 01 AE FB B0 12 12 10 01 AE FB B0 21 21 10 01 AE FB B0 22 22 10 01 AE",
         {20, 20, 20, 20}, "完成开机!"},
        {2, 5, 1,
         "FB B0 01 01 01 01 10 01 AE FB B0 01 02 01 02 10 01 AE FB B0 02 01 02 01 10 01 AE "
         "FB B0 02 02 02 02 10 01 AE",
         {50, 50, 50, 50}, "Power On Good!"},
    };
    for (const Case& c : cases) {
        core::App().Setting.CmdForm = c.cmdForm;
        core::App().Setting.PowerDelayTime10Ms = c.delay;
        core::App().Setting.Language = c.language;
        // The seams keep their records across cases, so they are cleared before each trigger.
        Seams().sleeper.waits.clear();
        Seams().messages.shown.clear();
        Form1->N30->trigger();
        // The expected text is turned into bytes only to learn how many bytes ReadCount must wait
        // for.
        const QByteArray expected = testsupport::FromHex(c.frames);
        EXPECT_EQ(Hex(wall.ReadCount(int(expected.size()))), c.frames);
        EXPECT_EQ(Seams().sleeper.waits, c.waits);
        if (c.message) {
            ASSERT_EQ(Seams().messages.shown.size(), 1u);
            EXPECT_EQ(Seams().messages.shown[0].text, c.message);
            EXPECT_EQ(Seams().messages.shown[0].caption, c.language == 0 ? "信息提示框" : "Tips");
        } else {
            EXPECT_TRUE(Seams().messages.shown.empty());
        }
    }
    // After every case, no stray bytes remain on the link.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

// N31 only shows Form2. Its cancel button hides the window and sends nothing, and its OK button
// hides it and sends a single 7-byte frame.
TEST_F(WallPower, PowerOffAsksFirst) {
    Form1->N31->trigger();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->windowTitle(), "关机");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "nothing before OK";
    Form2->BitBtn2->click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "cancel sends nothing";

    Form1->N31->trigger();
    Form2->BitBtn1->click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Hex(wall.ReadCount(7)), "FB B0 11 22 10 00 AE");

    // The two windows no control opens send their command the same way.
    Form3->BitBtn1->click();
    Form7->BitBtn1->click();
    EXPECT_EQ(Hex(wall.ReadCount(14)), "FB B0 11 22 C4 01 AE FB B0 11 22 C3 01 AE");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
