/*
 * Table-driven tests of the main window's picture pages. Each Case names a control by object name,
 * the board model and read-back flag to set, an optional preset, and the exact frame expected on
 * the wall line. Run stores the model and flag in the global App state, presets a bar or list,
 * presses the button or chooses the list item, then reads exactly as many bytes as the frame
 * holds, or waits for 80 ms of silence when nothing is expected, and finally checks that nothing
 * more arrived. Further tests cover the test-pattern icons, edits filtered into their bars,
 * remembered light-engine colours and the PIP write interlock.
 */
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/windows/WallWindowTest.h"
#include "windows/main/SubWindowRows.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Choose;
using testsupport::Control;
using testsupport::Hex;

// One operator action on a page: press a button, or choose an item of a
// list; preset first sets a bar's position or a list's item from code.
struct Case {
    // Object name looked up with Control; the action depends on whether it is a QComboBox or a
    // QPushButton.
    const char* control;
    // Stored in BoardSel before the action; several controls send a different frame for models 3,
    // 10, 11 and 12.
    int model;
    // Stored in Setting.bReadEn; with 1, choosing in a list sends nothing and only the list's
    // write button does.
    int readBack;
    const char* frame;   // "" when nothing is sent
    // nullptr means no preset; otherwise the named bar or list is set from code before the action.
    const char* preset = nullptr;
    int value = 0;       // the preset's value, or the item a list is given
};

class PicturePages : public testsupport::WallWindowTest {
protected:
    // Cases run in order on one window, so state left by a case (a bar's position, a list's item,
    // a toggle) carries into the next.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Set before every action because the handlers read them when they run, not when the
            // page is built.
            core::App().BoardSel = uint8_t(c.model);
            core::App().Setting.bReadEn = uint8_t(c.readBack);
            // qobject_cast returns null for the wrong type, so at most one of the two setters
            // applies to a preset.
            if (c.preset) {
                QObject* preset = Control<QObject>(c.preset);
                if (auto* bar = qobject_cast<QScrollBar*>(preset)) bar->setValue(c.value);
                if (auto* list = qobject_cast<QComboBox*>(preset)) list->setCurrentIndex(c.value);
            }
            // A control that is neither a list nor a button is not touched; its case passes only
            // if its frame is empty.
            QObject* control = Control<QObject>(c.control);
            if (auto* list = qobject_cast<QComboBox*>(control))
                Choose(list, c.value);
            else if (auto* button = qobject_cast<QPushButton*>(control))
                button->click();
            const std::string expected = c.frame;
            // Reading a fixed count returns as soon as the frame is in; an empty expectation
            // instead needs the 80 ms quiet period to prove nothing was sent.
            const QByteArray sent = expected.empty() ? wall.ReadUntilSilence(80)
                                                     : wall.ReadCount(int(testsupport::FromHex(expected).size()));
            // The message names the control, model and read-back flag, since many cases share a
            // control.
            EXPECT_EQ(Hex(sent), expected) << c.control << ", model " << c.model << ", read-back " << c.readBack;
        }
        // Catches bytes sent beyond the last expected frame.
        EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "nothing more";
    }
};

TEST_F(PicturePages, ImagePage) {
    // Minus and plus buttons send B0 with 00 or 01; write buttons send B1 with the preset bar's
    // position, e.g. 37 goes out as 25 and 100 as 64.
    Run({
        {"BitBtn1", 5, 0, "FB B0 11 11 41 00 AE"},
        {"BitBtn2", 5, 1, "FB B0 11 11 41 01 AE"},
        {"suiButton14", 5, 1, "FB B1 11 11 41 25 AE", "suiScrollBar1", 37},
        {"BitBtn4", 5, 0, "FB B0 11 11 40 00 AE"},
        {"BitBtn11", 5, 0, "FB B0 11 11 40 01 AE"},
        {"suiButton17", 5, 1, "FB B1 11 11 40 0A AE", "suiScrollBar2", 10},
        {"BitBtn21", 5, 0, "FB B0 11 11 44 00 AE"},
        {"BitBtn22", 5, 0, "FB B0 11 11 44 01 AE"},
        {"suiButton21", 5, 1, "FB B1 11 11 44 64 AE", "suiScrollBar4", 100},
        {"BitBtn19", 5, 0, "FB B0 11 11 42 00 AE"},
        {"BitBtn20", 5, 0, "FB B0 11 11 42 01 AE"},
        {"suiButton23", 5, 1, "FB B1 11 11 42 00 AE", "suiScrollBar5", 0},
        {"BitBtn25", 5, 0, "FB B0 11 11 43 00 AE"},
        {"BitBtn26", 5, 0, "FB B0 11 11 43 01 AE"},
        {"suiButton25", 5, 1, "FB B1 11 11 43 63 AE", "suiScrollBar6", 99},
        {"suiComboBox10", 5, 0, "FB B1 11 11 45 03 AE", nullptr, 3},
        {"suiComboBox10", 5, 1, "", nullptr, 1},
        {"suiButton27", 5, 1, "FB B1 11 11 45 02 AE", "suiComboBox10", 2},
        {"suiComboBox14", 5, 0, "FB B1 11 11 D7 01 AE", nullptr, 1},
        {"suiComboBox14", 3, 0, "FB B1 11 11 BB 01 AE", nullptr, 1},
        {"suiComboBox14", 3, 1, "", nullptr, 0},
        {"suiButton123", 3, 1, "FB B1 11 11 D7 01 AE", "suiComboBox14", 1},
        {"ComboPictureMode", 5, 0, "FB B1 11 11 D8 04 AE", nullptr, 4},
        {"suiButton132", 5, 1, "FB B1 11 11 D8 02 AE", "ComboPictureMode", 2},
        {"BitBtn52", 5, 0, "FB B0 11 11 5B 01 AE"},
        {"BitBtn52", 3, 0, "FB B1 11 11 5B 01 AE"},
    });
    EXPECT_FALSE(Control<QPushButton>("suiButton133")->isEnabled()) << "画质调整 has no read";
}

TEST_F(PicturePages, WindowPage) {
    // Preset 70 is sent as 3F, i.e. 63: the bar's own limit clips it before the write.
    Run({
        {"BitBtn33", 5, 0, "FB B0 11 11 80 00 AE"},
        {"BitBtn34", 5, 0, "FB B0 11 11 80 01 AE"},
        {"suiButton29", 5, 1, "FB B1 11 11 80 05 AE", "suiScrollBar8", 5},
        {"BitBtn35", 5, 0, "FB B0 11 11 81 00 AE"},
        {"BitBtn36", 5, 0, "FB B0 11 11 81 01 AE"},
        {"suiButton31", 5, 1, "FB B1 11 11 81 06 AE", "suiScrollBar9", 6},
        {"BitBtn27", 5, 0, "FB B0 11 11 52 00 AE"},
        {"BitBtn28", 5, 0, "FB B0 11 11 52 01 AE"},
        {"suiButton61", 5, 1, "FB B1 11 11 52 07 AE", "suiScrollBar14", 7},
        {"BitBtn29", 5, 0, "FB B0 11 11 53 00 AE"},
        {"BitBtn30", 5, 0, "FB B0 11 11 53 01 AE"},
        {"suiButton63", 5, 1, "FB B1 11 11 53 3F AE", "suiScrollBar19", 70},  // phase runs to 63
        {"BitBtn43", 5, 0, "FB B0 11 11 9B 00 AE"},
        {"BitBtn44", 5, 0, "FB B0 11 11 9B 01 AE"},
        {"suiButton65", 5, 1, "FB B1 11 11 9B 08 AE", "suiScrollBar20", 8},
        {"BitBtn45", 5, 0, "FB B0 11 11 9C 00 AE"},
        {"BitBtn46", 5, 0, "FB B0 11 11 9C 01 AE"},
        {"suiButton67", 5, 1, "FB B1 11 11 9C 09 AE", "suiScrollBar21", 9},
        {"suiComboBox8", 5, 0, "FB B0 11 11 9A 01 AE", nullptr, 1},
        {"suiComboBox8", 3, 0, "FB B1 11 11 9A 01 AE", nullptr, 1},
        {"suiComboBox8", 5, 1, "", nullptr, 0},
        {"suiButton96", 5, 1, "FB B1 11 11 9A 01 AE", "suiComboBox8", 1},
        {"BitBtn51", 5, 0, "FB B0 11 11 5A 01 AE"},
        {"BitBtn51", 3, 0, "FB B1 11 11 5A 01 AE"},
    });
}

TEST_F(PicturePages, SystemPageAndSidePanel) {
    // The backlight bar preset to 300 sends FE (254). On model 3, consecutive BitBtn9 presses
    // alternate between 00 and 01.
    Run({
        {"BitBtn31", 5, 0, "FB B0 11 11 B3 00 AE"},
        {"BitBtn32", 5, 0, "FB B0 11 11 B3 01 AE"},
        {"suiButton19", 5, 1, "FB B1 11 11 B3 FE AE", "suiScrollBar3", 300},  // backlight runs to 254
        {"suiComboBox9", 5, 0, "FB B0 11 11 B4 01 AE", nullptr, 1},
        {"suiComboBox9", 3, 0, "FB B1 11 11 B4 01 AE", nullptr, 1},
        {"suiComboBox9", 5, 1, "", nullptr, 0},
        {"suiButton95", 5, 1, "FB B1 11 11 B4 01 AE", "suiComboBox9", 1},
        {"ComboBox2", 3, 0, "FB B1 11 11 B8 01 AE", nullptr, 1},
        {"ComboBox2", 5, 0, "FB B0 11 11 BC 02 AE", nullptr, 2},
        {"ComboBox2", 5, 1, "", nullptr, 1},
        {"suiButton94", 5, 1, "FB B1 11 11 BC 01 AE", "ComboBox2", 1},
        {"suiButton94", 3, 1, "FB B1 11 11 BC 03 AE", "ComboBox2", 3},
        {"BtnPal", 5, 0, "FB B1 11 11 38 01 AE"},
        {"BtnNtsc", 5, 0, "FB B1 11 11 38 00 AE"},
        {"suiButton68", 5, 0, "FB B1 11 11 BD 01 AE"},
        {"suiButton136", 5, 0, "FB B1 11 11 BD 00 AE"},
        {"suiButton119", 5, 0, "FB B1 11 11 BA 01 AE"},
        {"suiButton122", 5, 0, "FB B1 11 11 BA 00 AE"},
        {"btn3", 12, 0, "FB B0 11 11 C1 01 AE"},
        {"BitBtn8", 5, 0, "FB B0 11 11 C0 01 AE"},
        {"BitBtn8", 3, 0, "FB B1 11 11 C0 01 AE"},
        {"btn2", 12, 0, "FB B0 11 11 BE 01 AE"},
        {"BitBtn9", 5, 0, "FB B0 11 11 B2 01 AE"},
        {"BitBtn9", 3, 0, "FB B1 11 11 B2 00 AE"},
        {"BitBtn9", 3, 0, "FB B1 11 11 B2 01 AE"},
        {"BitBtn9", 3, 0, "FB B1 11 11 B2 00 AE"},
    });
}

TEST_F(PicturePages, TestPatternAdjustAndOtherPages) {
    // TestPatternMinus and TestPatternPlus send 00 or 01 on model 12 but 80 or 81 on models 10 and
    // 11.
    Run({
        {"TestPattern0", 5, 0, "FB B1 11 11 B1 00 AE"},
        {"TestPattern8", 5, 0, "FB B1 11 11 B1 08 AE"},
        {"TestPattern15", 5, 0, "FB B1 11 11 B1 0F AE"},
        {"TestPatternMinus", 12, 0, "FB B0 11 11 B1 00 AE"},
        {"TestPatternPlus", 12, 0, "FB B0 11 11 B1 01 AE"},
        {"TestPatternMinus", 10, 0, "FB B0 11 11 B1 80 AE"},
        {"TestPatternPlus", 11, 0, "FB B0 11 11 B1 81 AE"},
        {"suiButton12", 5, 0, "FB B0 11 11 41 00 AE"},
        {"suiButton13", 5, 0, "FB B0 11 11 41 01 AE"},
        {"suiButton32", 5, 1, "FB B1 11 11 41 01 AE", "suiScrollBar10", 1},
        {"suiButton34", 5, 0, "FB B0 11 11 40 00 AE"},
        {"suiButton35", 5, 0, "FB B0 11 11 40 01 AE"},
        {"suiButton37", 5, 1, "FB B1 11 11 40 02 AE", "suiScrollBar11", 2},
        {"suiButton38", 5, 0, "FB B0 11 11 44 00 AE"},
        {"suiButton39", 5, 0, "FB B0 11 11 44 01 AE"},
        {"suiButton73", 5, 1, "FB B1 11 11 44 03 AE", "suiScrollBar23", 3},
        {"suiButton74", 5, 0, "FB B0 11 11 42 00 AE"},
        {"suiButton77", 5, 0, "FB B0 11 11 42 01 AE"},
        {"suiButton79", 5, 1, "FB B1 11 11 42 04 AE", "suiScrollBar25", 4},
        {"suiButton40", 5, 0, "FB B0 11 11 80 00 AE"},
        {"suiButton41", 5, 0, "FB B0 11 11 80 01 AE"},
        {"suiButton43", 5, 1, "FB B1 11 11 80 05 AE", "suiScrollBar12", 5},
        {"suiButton44", 5, 0, "FB B0 11 11 81 00 AE"},
        {"suiButton45", 5, 0, "FB B0 11 11 81 01 AE"},
        {"suiButton47", 5, 1, "FB B1 11 11 81 06 AE", "suiScrollBar13", 6},
        {"suiButton80", 5, 0, "FB B0 11 11 52 00 AE"},
        {"suiButton81", 5, 0, "FB B0 11 11 52 01 AE"},
        {"suiButton83", 5, 1, "FB B1 11 11 52 07 AE", "suiScrollBar26", 7},
        {"suiButton50", 5, 0, "FB B0 11 11 5A 01 AE"},
        {"suiButton50", 3, 0, "FB B1 11 11 5A 01 AE"},
        {"suiButton48", 5, 0, "FB B0 11 11 C5 01 AE"},
        {"BtnDefogMinus", 1, 0, "FB B0 11 11 E5 00 AE"},
        {"BtnDefogPlus", 1, 0, "FB B0 11 11 E5 01 AE"},
        {"suiButton156", 1, 0, "FB B1 11 11 E5 FF AE", "BarDefogLevel", 255},
        {"suiComboBox18", 1, 0, "", nullptr, 1},  // these lists send only by "写"
        {"suiButton140", 1, 0, "FB B1 11 11 E2 01 AE", "suiComboBox18", 1},
        {"suiButton144", 1, 0, "FB B1 11 11 E3 02 AE", "suiComboBox20", 2},
        {"suiButton148", 1, 0, "FB B1 11 11 E4 01 AE", "suiComboBox22", 1},
        {"suiButton142", 1, 0, "FB B1 11 11 E7 01 AE", "ComboDither", 1},
        {"suiButton146", 1, 0, "FB B1 11 11 E8 01 AE", "ComboTiMode", 1},
        {"suiButton152", 1, 0, "FB B1 11 11 E9 01 AE", "suiComboBox24", 1},
        {"BtnMirror0", 1, 0, "FB B0 11 11 CC 00 AE"},
        {"BtnMirror180", 1, 0, "FB B0 11 11 CC 01 AE"},
    });
}

TEST_F(PicturePages, EveryTestPatternButtonSendsItsPattern) {
    // Each button sends its own number, 0 to 15, as the value byte.
    Run({
        {"TestPattern0", 5, 0, "FB B1 11 11 B1 00 AE"},  {"TestPattern1", 5, 0, "FB B1 11 11 B1 01 AE"},
        {"TestPattern2", 5, 0, "FB B1 11 11 B1 02 AE"},  {"TestPattern3", 5, 0, "FB B1 11 11 B1 03 AE"},
        {"TestPattern4", 5, 0, "FB B1 11 11 B1 04 AE"},  {"TestPattern5", 5, 0, "FB B1 11 11 B1 05 AE"},
        {"TestPattern6", 5, 0, "FB B1 11 11 B1 06 AE"},  {"TestPattern7", 5, 0, "FB B1 11 11 B1 07 AE"},
        {"TestPattern8", 5, 0, "FB B1 11 11 B1 08 AE"},  {"TestPattern9", 5, 0, "FB B1 11 11 B1 09 AE"},
        {"TestPattern10", 5, 0, "FB B1 11 11 B1 0A AE"}, {"TestPattern11", 5, 0, "FB B1 11 11 B1 0B AE"},
        {"TestPattern12", 5, 0, "FB B1 11 11 B1 0C AE"}, {"TestPattern13", 5, 0, "FB B1 11 11 B1 0D AE"},
        {"TestPattern14", 5, 0, "FB B1 11 11 B1 0E AE"}, {"TestPattern15", 5, 0, "FB B1 11 11 B1 0F AE"},
    });
}

// TestPattern0 is a text button without an icon; 1 to 15 carry an icon that fits inside the
// button's contents area, and no two of these 15 pictures are equal.
TEST_F(PicturePages, TestPatternButtonsShowTheirPatterns) {
    auto* clear = Control<QPushButton>("TestPattern0");
    EXPECT_EQ(clear->text(), "CLEAR");
    EXPECT_TRUE(clear->icon().isNull());

    std::vector<QImage> pictures;
    for (int value = 1; value <= 15; ++value) {
        const std::string name = "TestPattern" + std::to_string(value);
        auto* button = Control<QPushButton>(name.c_str());
        ASSERT_FALSE(button->icon().isNull()) << name;
        EXPECT_EQ(button->text(), "") << name << ": the name stands beneath";
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->iconSize().width(), inside.width()) << name;
        EXPECT_LE(button->iconSize().height(), inside.height()) << name;
        // Converting to one pixel format makes QImage equality compare pixels rather than formats.
        pictures.push_back(button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // 15 pictures give 105 pairs to compare; the message reports pattern numbers from 1.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << "patterns " << a + 1 << " and " << b + 1 << " look alike";
}

TEST_F(PicturePages, SubWindowPagesAndOtherLayouts) {
    // The 画中画 page is greyed for the operator; its handlers are still wired.
    EXPECT_FALSE(Form1->Panels[2]->isEnabled());
    // A disabled parent also disables its buttons, and a disabled button's click does nothing, so
    // the page is enabled for the cases below.
    Form1->Panels[2]->setEnabled(true);
    Run({
        {"BitBtn47", 5, 0, "FB B0 11 11 65 00 AE"},
        {"BitBtn48", 5, 0, "FB B0 11 11 65 01 AE"},
        {"suiButton72", 5, 1, "FB B1 11 11 65 01 AE", "suiScrollBar22", 0},  // positions run from 1
        {"BitBtn49", 5, 0, "FB B0 11 11 66 00 AE"},
        {"BitBtn50", 5, 0, "FB B0 11 11 66 01 AE"},
        {"suiButton76", 5, 1, "FB B1 11 11 66 32 AE", "suiScrollBar24", 50},
        {"BitBtn54", 5, 0, "FB B0 11 11 60 01 AE"},
        {"BitBtn3", 5, 0, "FB B0 11 11 61 01 AE"},
        {"BitBtn7", 5, 0, "FB B0 11 11 64 01 AE"},
        {"BitBtn5", 5, 0, "FB B0 11 11 63 01 AE"},
        {"BitBtn6", 5, 0, "FB B0 11 11 62 01 AE"},
        {"suiButton1", 5, 0, "FB B0 11 11 65 00 AE"},
        {"suiButton5", 5, 0, "FB B0 11 11 65 01 AE"},
        {"suiButton54", 5, 1, "FB B1 11 11 65 03 AE", "suiScrollBar15", 3},
        {"suiButton6", 5, 0, "FB B0 11 11 66 00 AE"},
        {"suiButton7", 5, 0, "FB B0 11 11 66 01 AE"},
        {"suiButton56", 5, 1, "FB B1 11 11 66 04 AE", "suiScrollBar16", 4},
        {"suiButton10", 5, 0, "FB B0 11 11 67 00 AE"},
        {"suiButton11", 5, 0, "FB B0 11 11 67 01 AE"},
        {"suiButton60", 5, 1, "FB B1 11 11 67 05 AE", "suiScrollBar18", 5},
        {"suiButton8", 5, 0, "FB B0 11 11 68 00 AE"},
        {"suiButton9", 5, 0, "FB B0 11 11 68 01 AE"},
        {"suiButton58", 5, 1, "FB B1 11 11 68 06 AE", "suiScrollBar17", 6},
    });
    // The rows follow the frame layout and the selection of the moment.
    Form1->StringGrid1->SetSelection({1, 2, 4, 3});
    core::App().Setting.CmdForm = 1;
    Run({{"BitBtn2", 5, 0, "FB B0 32 45 41 01 00 AE"},
         {"suiButton14", 5, 1, "FB B1 32 45 41 64 00 AE", "suiScrollBar1", 100},
         {"suiButton156", 1, 1, "FB B1 32 45 E5 FF 01 AE", "BarDefogLevel", 255},  // divided by 255
         {"suiButton19", 5, 1, "FB B1 32 45 B3 FE 00 AE", "suiScrollBar3", 254}});
    core::App().Setting.CmdForm = 2;
    Run({{"BitBtn2", 5, 0, "FB B0 03 02 04 05 41 01 AE"},
         {"suiComboBox10", 5, 0, "FB B1 03 02 04 05 45 01 AE", nullptr, 1}});
}

TEST_F(PicturePages, ListsSetFromCodeSendNothing) {
    // With read-back off, choosing a list item from code still must not send; every item of every
    // list is set on models 3 and 5, then the line must stay quiet for 150 ms.
    core::App().Setting.bReadEn = 0;
    for (int model : {3, 5}) {
        core::App().BoardSel = uint8_t(model);
        for (QComboBox* list : Form1->findChildren<QComboBox*>())
            for (int i = list->count() - 1; i >= 0; --i) list->setCurrentIndex(i);
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "");
}

TEST_F(PicturePages, EditsAreFilteredIntoTheirBars) {
    QLineEdit* edit = Form1->suiEdit1;
    QScrollBar* bar = Form1->suiScrollBar1;
    // Letters are dropped and the bar follows at once; no beep for them.
    edit->setText("12a");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(Seams().beeper.beeps, 0) << "the main window's edits take any key";
    // 150 is above the bar's 100, so the edit is clamped to 100 and one beep counts.
    edit->setText("150");
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(Seams().beeper.beeps, 1);
    // An empty edit is accepted without moving the bar; leading zeros are stripped, and moving the
    // bar rewrites the edit.
    edit->setText("");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(bar->value(), 100) << "an empty field leaves the bar";
    edit->setText("0042");
    EXPECT_EQ(edit->text(), "42");
    bar->setValue(7);
    EXPECT_EQ(edit->text(), "7");
    // Positions of 画中画 run from 1: below the minimum, no beep.
    Form1->suiEdit10->setText("0");
    EXPECT_EQ(Form1->suiEdit10->text(), "1");
    EXPECT_EQ(Seams().beeper.beeps, 1);
    // 去雾度 runs to 255.
    auto* defog = Control<QLineEdit>("EditDefogLevel");
    defog->setText("200");
    EXPECT_EQ(Control<QScrollBar>("BarDefogLevel")->value(), 200);
    // 256 is clamped to 255 with a second beep; none of these edits sends a frame.
    defog->setText("256");
    EXPECT_EQ(defog->text(), "255");
    EXPECT_EQ(Seams().beeper.beeps, 2);
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "editing sends nothing";
}

TEST_F(PicturePages, LightEngineRowsSendTheChosenColourAndRememberIt) {
    core::App().BoardSel = 11;
    auto radio = [](int n) { return Control<QRadioButton>(QString("suiRadioButton%1").arg(n).toUtf8().constData()); };
    // DlpColorValues starts all zero, one row per colour.
    for (auto& colour : core::App().DlpColorValues)
        for (int v : colour) EXPECT_EQ(v, 0);
    EXPECT_TRUE(radio(1)->isChecked()) << "white at start";
    Run({
        {"suiComboBox11", 11, 0, "FB B1 11 11 70 02 AE", nullptr, 2},
        {"suiComboBox11", 11, 1, "", nullptr, 1},
        {"suiButton103", 11, 1, "FB B1 11 11 70 03 AE", "suiComboBox11", 3},
        {"suiButton107", 11, 0, "FB B0 11 11 E2 00 AE"},   // white x -
        {"suiButton116", 11, 0, "FB B0 11 11 E4 01 AE"},   // white gain +
    });
    // In these checks radios 3, 4 and 6 pick rows 1, 2 and 4 of DlpColorValues, and the bars'
    // index picks the column, e.g. suiScrollBar29 is column 1 and suiScrollBar30 column 2.
    radio(3)->setChecked(true);  // green
    Run({
        {"suiButton108", 11, 0, "FB B0 11 11 D3 01 AE"},
        {"suiButton111", 11, 0, "FB B0 11 11 D4 00 AE"},
        {"suiButton113", 11, 1, "FB B1 11 11 D4 28 AE", "suiScrollBar29", 40},
    });
    EXPECT_EQ(core::App().DlpColorValues[1][1], 40) << "green y";
    // Switching colour loads that colour's stored values into the bars and edits: blue has 0.
    radio(4)->setChecked(true);  // blue
    EXPECT_EQ(Form1->suiEdit29->text(), "0");
    EXPECT_EQ(Form1->suiScrollBar29->value(), 0);
    // Only a written value is stored, so going back to green restores 40 for y and 0 for this bar,
    // and blue y stays 0.
    Form1->suiScrollBar28->setValue(15);  // moved, not written: not remembered
    radio(3)->setChecked(true);
    EXPECT_EQ(Form1->suiEdit29->text(), "40");
    EXPECT_EQ(Form1->suiScrollBar28->value(), 0);
    EXPECT_EQ(core::App().DlpColorValues[2][1], 0) << "blue y unchanged";
    radio(6)->setChecked(true);  // magenta
    Run({{"suiButton117", 11, 1, "FB B1 11 11 DE 09 AE", "suiScrollBar30", 9}});
    EXPECT_EQ(core::App().DlpColorValues[4][2], 9);
}

TEST_F(PicturePages, PipWritesLockEachOtherOnModels11And12UntilARead) {
    core::App().BoardSel = 11;
    // SetBoard for model 11 starts with all four PIP writes disabled, shows Panel33 and places
    // Panel15 at y 8.
    Form1->SetBoard();
    QPushButton* hPosW = Form1->suiButton72;
    QPushButton* vPosW = Form1->suiButton76;
    QPushButton* hSizeW = Form1->suiButton102;
    QPushButton* vSizeW = Form1->suiButton98;
    // The page itself is greyed; the buttons' own state is what the interlock sets.
    auto usable = [](QPushButton* w) { return w->isEnabledTo(Form1->Panels[2]); };
    for (QPushButton* w : {hPosW, vPosW, hSizeW, vSizeW}) EXPECT_FALSE(usable(w)) << w->objectName().toStdString();
    EXPECT_TRUE(Form1->Panel33->isVisibleTo(Form1->Panels[2]));
    EXPECT_EQ(Form1->Panel15->y(), 8);
    // Enabled by hand so that each step and write below shows which buttons it disables.
    for (QPushButton* w : {hPosW, vPosW, hSizeW, vSizeW}) w->setEnabled(true);

    SubWindowRows* rows = Form1->SubWindowPart;
    // In these checks a step or write on one code disables another write: 0x65 disables hSizeW,
    // 0x67 disables hPosW, 0x68 disables vPosW.
    rows->PipStep(0x65, 1);
    EXPECT_FALSE(usable(hSizeW));
    EXPECT_TRUE(usable(vSizeW));
    rows->PipWrite(0x67);
    EXPECT_FALSE(usable(hPosW));
    rows->PipStep(0x68, 0);
    EXPECT_FALSE(usable(vPosW));
    vSizeW->setEnabled(true);
    // The roaming page's 垂直位置 steps share the handler; 水平位置 does not.
    Control<QPushButton>("suiButton7")->click();
    EXPECT_FALSE(usable(vSizeW));
    hSizeW->setEnabled(true);
    Control<QPushButton>("suiButton5")->click();
    EXPECT_TRUE(usable(hSizeW));
    // 35 bytes are the five 7-byte frames of the steps and write above, in order.
    EXPECT_EQ(Hex(wall.ReadCount(35)),
              "FB B0 11 11 65 01 AE FB B1 11 11 67 00 AE FB B0 11 11 68 00 AE FB B0 11 11 66 01 AE "
              "FB B0 11 11 65 01 AE");

    // Switching to model 5 re-enables the position writes, hides Panel33 and moves Panel15 to y
    // 32.
    core::App().BoardSel = 5;
    Form1->SetBoard();
    EXPECT_TRUE(usable(hPosW));
    EXPECT_TRUE(usable(vPosW));
    EXPECT_FALSE(Form1->Panel33->isVisibleTo(Form1->Panels[2]));
    EXPECT_EQ(Form1->Panel15->y(), 32);
}

}  // namespace
