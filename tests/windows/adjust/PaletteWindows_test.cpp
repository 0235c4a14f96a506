/*
 * Tests for three windows: the palette window (Form6), the colour-correction window (Form37) and
 * the subtitle window (Form36). Each runs on a fixture that links the program to a fake wall and
 * selects the main grid's first cell before every test. Each test drives a form with Qt test
 * events or button clicks. It then checks the bytes read back from the wall link as hex text, or
 * the labels, cell geometry, cell colours and editor palette. Reading until the link falls silent
 * shows that hovers, releases and the correction window add no bytes.
 */
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/windows/WallWindowTest.h"
#include "windows/adjust/PaletteShapes.h"
#include "windows/adjust/TForm37.h"
#include "windows/adjust/TForm6.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm36.h"

namespace {

using testsupport::Control;
using testsupport::Hex;

class PaletteWindows : public testsupport::WallWindowTest {
protected:
    void SetUp() override {
        WallWindowTest::SetUp();
        // Runs before every test, so each one starts with the same selection in the main window's
        // grid.
        Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    }
    // Finds a palette cell by its object name "Shape" plus the tag, so tag 0 is "Shape0" and tag
    // 223 is "Shape223".
    static QFrame* Cell(const QObject* window, int tag) {
        return Control<QFrame>(window, QString("Shape%1").arg(tag).toUtf8().constData());
    }
    // Sends a bare mouse move at (3, 3) with no button held, which is how a hover reaches the
    // cell. sendEvent delivers it at once, so the label is already updated when the next line
    // checks it.
    static void Move(QWidget* cell) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), cell->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &move);
    }
};

// Cells run 32 to a row, so tag 95 is 2 * 32 + 31: row 2, column 31. For each CmdForm layout 0 to
// 2 the same frame is expected, the cell turns grey while held and its own colour returns on
// release.
TEST_F(PaletteWindows, APressSendsTheColourFrameInEveryLayout) {
    QFrame* cell = Cell(Form6, 95);   // row 2, column 31
    for (int layout : {0, 1, 2}) {
        core::App().Setting.CmdForm = layout;
        QTest::mousePress(cell, Qt::LeftButton);
        // ReadCount(15) takes exactly one 15-byte frame, and the layout number is added to any
        // failure message.
        EXPECT_EQ(Hex(wall.ReadCount(15)), "F0 B3 11 22 BC 9F 61 61 00 00 00 00 00 00 BE") << layout;
        EXPECT_EQ(PaletteShapeColour(cell), QColor(0x80, 0x80, 0x80)) << "grey while pressed";
        QTest::mouseRelease(cell, Qt::LeftButton);
        EXPECT_EQ(PaletteShapeColour(cell), QColor(255, 193, 193)) << "restored";
    }
    // Cell 0 gives a different frame from cell 95, so the frame depends on which cell is pressed.
    QTest::mousePress(Cell(Form6, 0), Qt::LeftButton);
    EXPECT_EQ(Hex(wall.ReadCount(15)), "F0 B3 11 22 BC 80 80 80 00 00 00 00 00 00 BE");
    QTest::mouseRelease(Cell(Form6, 0), Qt::LeftButton);
    // Waiting for 80 ms of silence shows that the earlier releases and this one added nothing
    // after the frames already read.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "moves and releases send nothing";
}

// The label starts as "00000". A hover on cell 31 (last of row 0) and on cell 6 * 32 + 31 = 223
// (last of row 6) each replaces it with an RGB text, and neither hover sends anything.
TEST_F(PaletteWindows, HoverShowsTheWriteValues) {
    EXPECT_EQ(Form6->lbClor->text(), "00000");
    Move(Cell(Form6, 31));
    EXPECT_EQ(Form6->lbClor->text(), "RGB(159 , 159 , 97)");
    Move(Cell(Form6, 6 * 32 + 31));
    EXPECT_EQ(Form6->lbClor->text(), "RGB(97 , 97 , 97)");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

// There are 224 cells, 7 rows of 32, each 29 by 37 px and starting at (7, 4) inside Panel7. The
// last cell sits at x = 29 * 31 + 7 = 906 and y = 37 * 6 + 4 = 226, ending at 935 by 263, inside
// the 953 by 265 panel.
TEST_F(PaletteWindows, CellsFillTheFormsPanel) {
    EXPECT_EQ(Form6->Panel7->size(), QSize(953, 265));
    EXPECT_EQ(Form6->PaletteShapes.size(), 224u);
    EXPECT_EQ(Cell(Form6, 0)->geometry(), QRect(7, 4, 29, 37));
    EXPECT_EQ(Cell(Form6, 223)->geometry(), QRect(29 * 31 + 7, 37 * 6 + 4, 29, 37));
    EXPECT_EQ(Cell(Form6, 223)->parentWidget(), Form6->Panel7);
    EXPECT_EQ(PaletteShapeColour(Cell(Form6, 0)), QColor(255, 255, 255));
    EXPECT_EQ(PaletteShapeColour(Cell(Form6, 223)), QColor(193, 193, 193));
}

// The correction window has no cells until suiButton2 is clicked. Two clicks build two layers of
// 224 cells each (448 in Shapes), and each layer's "Shape1" has the same geometry as the other's.
TEST_F(PaletteWindows, ColourCorrectionShowsTheDisplayColourOfTheTopLayer) {
    EXPECT_TRUE(Form37->Panel1->findChildren<QFrame*>().empty()) << "no cells before 刷新";
    Form37->suiButton2->click();
    Form37->suiButton2->click();
    const QList<QFrame*> cells = Form37->Panel1->findChildren<QFrame*>(QStringLiteral("Shape1"));
    ASSERT_EQ(cells.size(), 2) << "two layers";
    EXPECT_EQ(Form37->Shapes.size(), 448u);
    EXPECT_EQ(cells[0]->geometry(), cells[1]->geometry());
    // Index 224 begins the second layer, so 224 + 1 is cell 1 of the layer on top. Pressing it
    // fills Label1 to Label3 with that cell's display colour.
    QFrame* top = Form37->Shapes[224 + 1];
    QTest::mousePress(top, Qt::LeftButton);
    EXPECT_EQ(Form37->Label1->text(), "255");
    EXPECT_EQ(Form37->Label2->text(), "255");
    EXPECT_EQ(Form37->Label3->text(), "253");
    // 224 + 6 * 32 + 31 = 447 is the last cell of the top layer.
    QTest::mousePress(Form37->Shapes[224 + 6 * 32 + 31], Qt::LeftButton);
    EXPECT_EQ(Form37->Label1->text(), "193");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "the window sends nothing";
}

// LC_TIME is set to "C" so the weekday is written by name as the check expects, and the fake clock
// fixes the time that btn4 writes into mmo1.
TEST_F(PaletteWindows, SubtitleTimeComesFromTheClock) {
    // Copied into a std::string because a later setlocale call may overwrite the buffer the
    // returned pointer refers to.
    const std::string saved = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    Seams().clock.now = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    Form36->mmo1->setPlainText("old");
    Form36->btn4->click();
    const QString text = Form36->mmo1->toPlainText();
    // The saved locale is restored before the check, so later tests see the original setting
    // whether or not this one passes.
    std::setlocale(LC_TIME, saved.c_str());
    EXPECT_TRUE(text.startsWith("2026/03/05 14:07:09 Thursday 本年第064天 ")) << text.toStdString();
}

// ChooseFont and ChooseColour stand in for the dialogs, and an empty optional acts as a cancelled
// dialog. btn5 sets the font, btn6 the text colour and btn7 the base colour. btn7 leaves the text
// colour alone, and a cancelled btn7 keeps the earlier base colour.
TEST_F(PaletteWindows, SubtitleFontAndColoursFromTheirDialogs) {
    QFont chosen = Form36->mmo1->font();
    chosen.setPointSize(31);
    // The chosen font is captured by value, so the lambda still holds it after this scope ends.
    Form36->ChooseFont = [chosen](const QFont&) { return std::optional<QFont>(chosen); };
    Form36->ChooseColour = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    Form36->btn5->click();
    Form36->btn6->click();
    EXPECT_EQ(Form36->mmo1->font().pointSize(), 31);
    EXPECT_EQ(Form36->mmo1->palette().color(QPalette::Text), QColor(1, 2, 3));
    Form36->ChooseColour = [](const QColor&) { return std::optional<QColor>(QColor(4, 5, 6)); };
    Form36->btn7->click();
    EXPECT_EQ(Form36->mmo1->palette().color(QPalette::Base), QColor(4, 5, 6));
    EXPECT_EQ(Form36->mmo1->palette().color(QPalette::Text), QColor(1, 2, 3));
    Form36->ChooseColour = [](const QColor&) { return std::optional<QColor>(); };
    Form36->btn7->click();
    EXPECT_EQ(Form36->mmo1->palette().color(QPalette::Base), QColor(4, 5, 6)) << "cancelled";
    EXPECT_EQ(Control<QComboBox>(Form36, "cbb2")->count(), 3);
}

}  // namespace
