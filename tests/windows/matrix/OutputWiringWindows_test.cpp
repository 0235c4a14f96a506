/*
 * Tests the matrix output wiring window (Form10) through the running program, on page 0 (AV), page
 * 1 (VGA) and page 2 (DVI). Program writes the wall size and board model into a test folder before
 * starting the program, so the start-up reads them, then opens the window and chooses a page. The
 * tests click the grid and buttons as the operator does. They read back the grid through Cells and
 * the stored outputs through Entries, which slices App().MatrixOutputMap. A double-click opens
 * either the one-output window (Form19) or, for model 9 on AV and DVI, the multi-output window
 * (Form34).
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm10.h"
#include "windows/matrix/TForm19.h"
#include "windows/matrix/TForm34.h"

namespace {

using core::App;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using testsupport::Choose;
using testsupport::ProgramRun;
using testsupport::TestFolder;

// The program on a rows x cols wall of a controller model, the matrix
// settings window open on a page.
struct Program {
    TestFolder folder;
    std::unique_ptr<ProgramRun> run;
    Program(int rows, int cols, int model, int page) {
        folder.SetKey("SETTING", "Row", QString::number(rows));
        folder.SetKey("SETTING", "Col", QString::number(cols));
        folder.SetKey("System", "BoardSel", QString::number(model));
        run = std::make_unique<ProgramRun>(folder);
        // N9Click is the main window's handler that brings up Form10, so the page can only be
        // chosen after it.
        Form1->N9Click();
        Form10->PageControl1->setCurrentIndex(page);
    }
};

// The texts are read row by row, so a cell's index is row * columns + column. On a 3 x 4 wall,
// cell (1, 2) is index 6. A cell without an item reads "-".
QStringList Cells() {
    QStringList cells;
    QTableWidget* grid = Form10->StringGrid1;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(r, c) ? grid->item(r, c)->text() : "-");
    return cells;
}

// The operator's double-click on a cell: press, release, then the double-click.
void DoubleClick(int row, int column) {
    QTableWidget* grid = Form10->StringGrid1;
    // The point is the centre of the cell's visual rectangle in viewport coordinates, which is
    // where the mouse events are sent. The cell must have an item.
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Copies count map entries starting at index from, so the map must hold at least from + count
// entries. On model 9 AV, screen 1 occupies entries 4 to 7.
std::vector<int> Entries(int type, int from, int count) {
    const core::MatrixMap& map = App().MatrixOutputMap[type];
    return {map.begin() + from, map.begin() + from + count};
}

TEST(OutputWiringWindows, GridFollowsTheWallAndThePage) {
    Program p(3, 4, 5, 1);
    QTableWidget* grid = Form10->StringGrid1;
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 4);
    // Each row gets the grid height less one pixel per row and one more, shared evenly. For
    // example, a height of 304 with 3 rows gives (304 - 4) / 3 = 100.
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), (grid->height() - 3 - 1) / 3);
    EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), (grid->width() - 4 - 1) / 4);
    EXPECT_EQ(Form10->ComboBox6->currentText(), "VGA");
    // The map is changed behind the window. Switching to the AV page redraws the grid from the
    // map, so cell 5, row 1 column 1, shows 77.
    App().MatrixOutputMap[MatrixAV][5] = 77;
    Form10->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Form10->ComboBox6->currentText(), "AV");
    EXPECT_EQ(Cells()[5], "77");
}

TEST(OutputWiringWindows, OneToOneAndClearOnTheVgaPage) {
    Program p(3, 4, 5, 1);
    App().MatrixOutputMap[MatrixVGA].fill(0);
    App().MatrixOutputMap[MatrixAV][0] = 42;
    QTest::mouseClick(Form10->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Cells(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // One-to-one numbers only the wall's 12 cells. Entry 12 keeps its 0, and the AV map is left as
    // it was.
    EXPECT_EQ(Entries(MatrixVGA, 0, 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
    EXPECT_EQ(App().MatrixOutputMap[MatrixAV][0], 42);
    QTest::mouseClick(Form10->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(Cells(), QStringList(12, "0"));
    EXPECT_EQ(Entries(MatrixVGA, 0, 12), std::vector<int>(12, 0));
}

TEST(OutputWiringWindows, OneOutputWindowStoresTheChosenOutputAtOnceAndInTheFileOnConfirm) {
    Program p(3, 4, 5, 1);
    const QString before = p.folder.SettingIniText();
    DoubleClick(1, 2);
    ASSERT_TRUE(Form19->isVisible());
    EXPECT_EQ(Form19->ComboBox1->count(), 1001);
    // The list opens with nothing chosen.
    EXPECT_EQ(Form19->ComboBox1->currentIndex(), -1);
    Choose(Form19->ComboBox1, 613);
    EXPECT_EQ(Form19->ComboBox1->currentText(), "矩阵输出613");
    QTest::mouseClick(Form19->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(Form19->isVisible());
    // Cell (1, 2) on a 4-column wall is entry 1 * 4 + 2 = 6.
    EXPECT_EQ(App().MatrixOutputMap[MatrixVGA][6], 613);
    EXPECT_EQ(Cells()[6], "613");
    EXPECT_EQ(p.folder.SettingIniText(), before) << "the file changes only on confirm";
    QTest::mouseClick(Form10->Button2, Qt::LeftButton);
    platform::IniFile ini(p.folder.SettingIniPath());
    // The key name ends in the entry index.
    EXPECT_EQ(ini.ReadInteger("Matrix", "Matrix_VGA_OutputStr6", 0), 613);
}

// On the DVI page of a 3 x 3 wall, cell (0, 1) is entry 1. Confirming with nothing chosen stores
// index -1 as it is.
TEST(OutputWiringWindows, NeverChosenOutputStoresMinusOne) {
    Program p(3, 3, 5, 2);
    DoubleClick(0, 1);
    ASSERT_TRUE(Form19->isVisible());
    QTest::mouseClick(Form19->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(App().MatrixOutputMap[MatrixDVI][1], -1);
    EXPECT_EQ(Cells()[1], "-1");
}

TEST(OutputWiringWindows, DoubleClickAfterAMultiCellSelectionChangesOnlyTheClickedCell) {
    Program p(3, 4, 5, 1);
    App().MatrixOutputMap[MatrixVGA].fill(0);
    QTest::mouseClick(Form10->BitBtn2, Qt::LeftButton);
    // The whole wall selected, then the grid's double-click on its last cell.
    Form10->StringGrid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 3), true);
    ASSERT_EQ(Form10->SelectedScreen(), 0);
    // The signal is emitted directly, so no mouse press replaces the whole-wall selection. Only
    // cell (2, 3), index 11, changes.
    emit Form10->StringGrid1->cellDoubleClicked(2, 3);
    ASSERT_TRUE(Form19->isVisible());
    Choose(Form19->ComboBox1, 5);
    QTest::mouseClick(Form19->BitBtn1, Qt::LeftButton);
    QStringList expected(12, "0");
    expected[11] = "5";
    EXPECT_EQ(Cells(), expected);
    std::vector<int> entries(12, 0);
    entries[11] = 5;
    EXPECT_EQ(Entries(MatrixVGA, 0, 12), entries);
}

TEST(OutputWiringWindows, ModelNineAvTakesFourOutputsPerScreen) {
    Program p(2, 3, 9, 0);
    // On model 9 AV, each screen holds four entries shown in one cell. Screen 1 defaults to 2 in
    // all four.
    EXPECT_EQ(Cells()[1], "2 2 2 2") << "every entry of screen k defaults to k + 1";
    DoubleClick(0, 1);
    ASSERT_TRUE(Form34->isVisible());
    EXPECT_FALSE(Form19->isVisible());
    EXPECT_EQ(Form34->Label2->text(), "AV1");
    EXPECT_EQ(Form34->Label5->text(), "AV4");
    EXPECT_FALSE(Form34->suiComboBox2->isHidden());
    EXPECT_EQ(Form34->suiComboBox1->count(), 513);
    for (QComboBox* list : {Form34->suiComboBox1, Form34->suiComboBox4}) EXPECT_EQ(list->currentText(), "不接矩阵");
    Choose(Form34->suiComboBox1, 3);
    Choose(Form34->suiComboBox2, 4);
    // Index 0 is stored as 0.
    Choose(Form34->suiComboBox3, 0);
    Choose(Form34->suiComboBox4, 7);
    QTest::mouseClick(Form34->suiButton1, Qt::LeftButton);
    EXPECT_FALSE(Form34->isVisible());
    EXPECT_EQ(Entries(MatrixAV, 4, 4), (std::vector<int>{3, 4, 0, 7}));
    EXPECT_EQ(Cells()[1], "3 4 0 7");
    // One-to-one fills only the first Row x Col entries, one per cell.
    QTest::mouseClick(Form10->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Cells(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Entries 4 and 5 are overwritten with 5 and 6. Entries 6 and 7 keep the 0 and 7 chosen
    // earlier.
    EXPECT_EQ(Entries(MatrixAV, 0, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 7}));
    QTest::mouseClick(Form10->BitBtn2, Qt::LeftButton);
    // Clear zeroes the same first six entries only.
    EXPECT_EQ(Entries(MatrixAV, 0, 8), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 7}));
}

TEST(OutputWiringWindows, ModelNineDviTakesListsOneAndFour) {
    Program p(2, 2, 9, 2);
    // On model 9 DVI, a screen holds two entries, joined by six blanks in the cell. Screen 3, cell
    // (1, 1), uses entries 6 and 7.
    EXPECT_EQ(Cells()[3], "4      4");
    DoubleClick(1, 1);
    ASSERT_TRUE(Form34->isVisible());
    EXPECT_EQ(Form34->Label2->text(), "DVI1");
    EXPECT_EQ(Form34->Label5->text(), "DVI2");
    for (QWidget* w : std::initializer_list<QWidget*>{Form34->Label3, Form34->Label4, Form34->suiComboBox2,
                                                      Form34->suiComboBox3})
        EXPECT_TRUE(w->isHidden());
    Choose(Form34->suiComboBox1, 9);
    Choose(Form34->suiComboBox2, 1);
    Choose(Form34->suiComboBox4, 12);
    QTest::mouseClick(Form34->suiButton1, Qt::LeftButton);
    // Only lists 1 and 4 are stored, so the 1 chosen in the hidden list 2 is dropped.
    EXPECT_EQ(Entries(MatrixDVI, 6, 2), (std::vector<int>{9, 12}));
    EXPECT_EQ(Cells()[3], "9      12");
    // Back on AV, the four lists are shown again.
    Form10->PageControl1->setCurrentIndex(0);
    DoubleClick(0, 0);
    EXPECT_FALSE(Form34->suiComboBox2->isHidden());
    EXPECT_EQ(Form34->Label2->text(), "AV1");
    // VGA takes the one-output window also on model 9.
    QTest::mouseClick(Form34->suiButton2, Qt::LeftButton);
    Form10->PageControl1->setCurrentIndex(1);
    DoubleClick(0, 0);
    EXPECT_TRUE(Form19->isVisible());
    EXPECT_FALSE(Form34->isVisible());
}

}  // namespace
