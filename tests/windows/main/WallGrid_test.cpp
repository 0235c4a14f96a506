/*
 * Tests the main window's wall grid. It checks cell labels from the board model and stored
 * sources, that the selection is one rectangle or else the current cell, and hints by pixel
 * position. It also checks that the wall size window rewrites Row and Col and rereads sources, and
 * that colour picks store per-cell values. Each test starts a program run on a fresh folder whose
 * COM1 is a pseudo-terminal.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "platform/windows/ColorGrid.h"
#include "tests/support/PtyPair.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm30.h"
#include "windows/wall/TForm4.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

class WallGridTest : public ::testing::Test {
protected:
    // COM1 is pointed at the pseudo-terminal before any run starts, so the program's link opens on
    // it.
    void SetUp() override { folder.PointComAt(1, wall.SlavePath()); }
    TestFolder folder;
    PtyPair wall;
};

TEST_F(WallGridTest, CellTextsFollowModelAndSource) {
    folder.SetKey("System", "BoardSel", "7");
    folder.SetKey("Unit1", "Source0", "10");
    ProgramRun run(folder);
    run.Activate();
    // Labels read row:column. CellText(2, 1) is column 3 of row 2, and a cell with no stored
    // source shows only its coordinates and two spaces.
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), "1:1  HDMI1");
    EXPECT_EQ(Form1->StringGrid1->CellText(2, 1), "2:3  ");
}

TEST_F(WallGridTest, SelectionIsOneRectangleAndNeverEmpty) {
    ProgramRun run(folder);
    run.Activate();
    WallGrid* grid = Form1->StringGrid1;
    grid->SetSelection({1, 0, 2, 1});
    const core::ScreenRect r = Form1->Selection();
    EXPECT_EQ(std::tie(r.Left, r.Top, r.Right, r.Bottom), std::make_tuple(1, 0, 2, 1));
    grid->clearSelection();
    grid->setCurrentCell(2, 1, QItemSelectionModel::NoUpdate);
    const core::ScreenRect c = Form1->Selection();
    // With nothing selected, Selection falls back to the current cell. setCurrentCell(2, 1) is row
    // 2, column 1, giving Left=1 and Top=2.
    EXPECT_EQ(std::tie(c.Left, c.Top, c.Right, c.Bottom), std::make_tuple(1, 2, 1, 2)) << "the current cell";
}

TEST_F(WallGridTest, HintSplitsTheOuterSizeAndIgnoresTheLeftoverStrip) {
    folder.SetKey("SETTING", "Row", "12");
    folder.SetKey("SETTING", "Col", "5");
    ProgramRun run(folder);
    WallGrid* grid = Form1->StringGrid1;
    grid->resize(503, 362);  // w = 100, h = 30
    // The grid is 503 / 5 = 100 wide and 362 / 12 = 30 high per cell. For (150, 275) that gives
    // column 150 / 100 + 1 = 2 and row 275 / 30 + 1 = 10. Points at x ≥ 500 or y ≥ 360 fall in the
    // leftover strips.
    EXPECT_EQ(grid->HintAt(150, 275), "10:2");
    EXPECT_EQ(grid->HintAt(0, 0), "1:1");
    EXPECT_EQ(grid->HintAt(501, 10), "") << "right strip";
    EXPECT_EQ(grid->HintAt(10, 361), "") << "bottom strip";
}

TEST_F(WallGridTest, WallSizeWindowRewritesRowColAndRereadsSourcesByTheNewIndex) {
    // Source k is k, so a cell shows the source at index row × Col + column. On 3 columns, cell
    // (0, 1) is index 3; on 4 it is index 4, and (3, 2) is 2 × 4 + 3 = 11.
    for (int k = 0; k < 12; ++k) folder.SetKey("Unit1", QString("Source%1").arg(k), QString::number(k % 12));
    ProgramRun run(folder);
    run.Activate();
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 1), "2:1  AV2") << "index 3 on a 3 x 3 wall";
    Form4->ComboBox2->setCurrentIndex(3);  // four columns
    QTest::mouseClick(Form4->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(core::App().Setting.Col, 4);
    EXPECT_EQ(Form1->StringGrid1->columnCount(), 4);
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 1), "2:1  AV3") << "index 4 now";
    EXPECT_EQ(Form1->StringGrid1->CellText(3, 2), "3:4  HDMI");
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadInteger("SETTING", "Row", 0), 3);
    EXPECT_EQ(ini.ReadInteger("SETTING", "Col", 0), 4);
}

TEST_F(WallGridTest, ColourPickStoresTheSelectionAsWindowsColourValues) {
    folder.SetKey("WallColor", "H0V0", "65280");
    ProgramRun run(folder);
    run.Activate();
    EXPECT_FALSE(Form30->CColorGrid1->isEnabled()) << "custom colours off";
    Form30->CheckBox1->setChecked(true);
    EXPECT_TRUE(Form30->CColorGrid1->isEnabled());
    EXPECT_EQ(core::App().WallCustomColors, 1);
    Form1->StringGrid1->SetSelection({1, 0, 2, 1});
    Form30->CColorGrid1->SetForegroundIndex(9);  // red
    Form30->CColorGrid1MouseDown();
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadInteger("Wall", "WallCustomColors", 0), 1);
    // Keys are H<column>V<row>, so the selection {1, 0, 2, 1} writes four keys. H0V0 keeps its
    // preset and H0V1 stays absent.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"H1V0", 255}, {"H2V0", 255}, {"H1V1", 255}, {"H2V1", 255}, {"H0V0", 65280}, {"H0V1", -1}})
        EXPECT_EQ(ini.ReadInteger("WallColor", key, -1), value) << key;
    EXPECT_EQ(core::App().WallColors[2][1], 255u);
    // The same colour again still rewrites the selection.
    Form1->StringGrid1->SetSelection({0, 2, 0, 2});
    // The colour is unchanged, yet the new selection is still written.
    Form30->CColorGrid1MouseDown();
    EXPECT_EQ(platform::IniFile(folder.SettingIniPath()).ReadInteger("WallColor", "H0V2", -1), 255);
}

TEST_F(WallGridTest, ColoursOfCellsBeyondSixteenAreKept) {
    folder.SetKey("SETTING", "Row", "30");
    folder.SetKey("SETTING", "Col", "30");
    folder.SetKey("WallColor", "H29V20", "16711680");
    ProgramRun run(folder);
    // The 16 in the test name refers to rows and columns beyond 16; on a 30 x 30 wall, column 29,
    // row 20 is loaded as stored.
    EXPECT_EQ(core::App().WallColors[29][20], 16711680u);
}

}  // namespace
