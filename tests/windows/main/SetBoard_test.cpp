/*
 * Tests how the main window reacts when a board model is chosen. SetBoard is checked across every
 * login level and model value for which menu item is ticked, which restricted tabs and controls
 * appear, and how the wall grid names its sources. A pseudo-terminal stands in for the wall's
 * serial port, so the tests can also confirm that choosing a model sends nothing. Triggering the
 * model menu items is checked to store the model in memory and in the settings file.
 */
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/SourceTables.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Tab indices in PageControl1 whose visibility depends on both the model and the login level.
constexpr int kOtherControls = 9, kTestPattern = 4, kLightEngine = 5;

TEST(SetBoard, EveryModelTicksItsItemAndShowsItsTabsOnlyAfterALogin) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    folder.SetKey("Unit1", "Source0", "10");
    folder.SetKey("Unit1", "Source4", "2");
    ProgramRun run(folder);
    run.Activate();
    // Drains whatever activation sent, so the final read sees only bytes caused by SetBoard.
    wall.ReadUntilSilence(50);

    // Model 200 lies outside every menu value, and 13 lies just past the highest one.
    for (int access : {0, 1}) {
        for (int model : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 200}) {
            // Tabs start hidden; a login level of 0 must leave them so.
            for (int tab : {kOtherControls, kTestPattern, kLightEngine}) Form1->PageControl1->setTabVisible(tab, false);
            core::App().AccessLevel = access;
            core::App().BoardSel = uint8_t(model);
            Form1->SetBoard();
            SCOPED_TRACE(testing::Message() << "model " << model << " access " << access);

            // Stays -1 when no item is ticked, which is the expected value for models absent from
            // the menu.
            int ticked = -1;
            for (int i = 0; i < 12; ++i)
                if (Form1->ModelItems[i]->isChecked()) {
                    EXPECT_EQ(ticked, -1) << "one item at most";
                    ticked = TForm1::kModelValues[i];
                }
            // Model 10 has no menu item, so for it, and for 13 and 200, ticked stays -1. Model 7
            // ticks the item whose kModelValues entry is 7.
            const bool inMenu = model <= 12 && model != 10;
            EXPECT_EQ(ticked, inMenu ? model : -1);

            const bool shown = access != 0;
            EXPECT_EQ(Form1->PageControl1->isTabVisible(kOtherControls), shown && model == 1);
            EXPECT_EQ(Form1->PageControl1->isTabVisible(kTestPattern), shown && (model == 10 || model == 11 || model == 12));
            EXPECT_EQ(Form1->PageControl1->isTabVisible(kLightEngine), shown && (model == 10 || model == 11));
            // These controls are checked only after a login, because without one their tabs stay
            // hidden.
            if (shown) {
                EXPECT_EQ(Form1->N62->isVisible(), model == 1);
                // isVisibleTo asks whether the button would show within the form, whichever tab
                // happens to be current.
                EXPECT_EQ(Form1->btn2->isVisibleTo(Form1), model == 12);
                EXPECT_EQ(Form1->btn3->isVisibleTo(Form1), model == 12);
            }
            // Source0=10 names cell (0,0). In the default three-column grid, Source4=2 names the
            // cell at column 1, row 1.
            EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), core::WallCellText(model, 0, 0, 10));
            EXPECT_EQ(Form1->StringGrid1->CellText(1, 1), core::WallCellText(model, 1, 1, 2));
        }
    }
    // The last pass used model 200, whose cell label carries no source name.
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), "1:1  ");
    EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence(100)), "") << "SetBoard sends nothing";
}

// Model 9 raises AvOutputsPerScreen to 4. Choosing another model afterwards leaves it at 4, while
// BoardSel and the grid follow each choice.
TEST(SetBoard, ModelMenuStoresTheModelAndJarloKeepsFourAvOutputs) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    folder.SetKey("Unit1", "Source0", "10");
    ProgramRun run(folder);
    run.Activate();
    Form1->ModelItems[7]->trigger();  // Hulme, 7
    EXPECT_EQ(core::App().BoardSel, 7);
    // The same Source0 value of 10 is named HDMI1 under model 7 and DVI under model 3.
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), "1:1  HDMI1");
    EXPECT_EQ(core::App().AvOutputsPerScreen, 1);
    Form1->ModelItems[9]->trigger();  // Jarlo, 9
    EXPECT_EQ(core::App().AvOutputsPerScreen, 4);
    Form1->ModelItems[3]->trigger();  // Dunra, 3
    EXPECT_EQ(core::App().BoardSel, 3);
    EXPECT_EQ(core::App().AvOutputsPerScreen, 4) << "until the next start";
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), "1:1  DVI");
    // The chosen model is written to the System section at once, not only when the program closes.
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadInteger("System", "BoardSel", -1), 3);
}

}  // namespace
