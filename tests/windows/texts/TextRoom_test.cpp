// Controls widen for their texts; what stands beside them moves along with
// their column, and a second pass changes nothing.

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

#include "windows/rows/PageRows.h"
#include "windows/texts/TextRoom.h"

namespace {

// The right end of the label's text as drawn from the label's left edge; it leaves out any margin
// or indent.
int TextRight(const QLabel* label) { return label->x() + label->fontMetrics().horizontalAdvance(label->text()); }

// The field column starts at 50. "Apply" starts at 160, 110 to the right of the field, and "Note"
// spans the window below both rows.
TEST(TextRoom, ALongerLabelMovesItsFieldsColumnAndWhatFollows) {
    QDialog window;
    window.resize(300, 100);
    QLabel* name = MakeLabel(&window, "Name", "Name", QRect(8, 8, 40, 20));
    QLineEdit* nameEdit = MakeEdit(&window, "NameEdit", QRect(50, 8, 100, 20));
    QPushButton* apply = MakeButton(&window, "Apply", "OK", QRect(160, 8, 60, 24));
    MakeLabel(&window, "Other", "Id", QRect(8, 40, 40, 20));
    QLineEdit* otherEdit = MakeEdit(&window, "OtherEdit", QRect(50, 40, 100, 20));
    QLabel* note = MakeLabel(&window, "Note", "-", QRect(8, 70, 280, 20));

    name->setText("A much longer operator name");
    FitWindowToTexts(&window);

    EXPECT_GE(name->width(), TextWidthNeeded(name));
    EXPECT_GE(nameEdit->x(), TextRight(name) + kLabelGap);
    // Both fields start at 50, so they form one column and move together, even though only "Name"
    // grew.
    EXPECT_EQ(otherEdit->x(), nameEdit->x());                    // the column stays one column
    EXPECT_EQ(apply->x() - nameEdit->x(), 110);                  // what follows keeps its distance
    EXPECT_EQ(note->x(), 8);                                     // other rows before the column stay
    EXPECT_GE(window.width(), apply->x() + apply->width());
    // Fitting changes only widths and x positions; the height stays as made.
    EXPECT_EQ(window.height(), 100);

    // A second fit must find nothing to move, so fitting reaches a fixed point.
    const QRect before = apply->geometry();
    const int width = window.width();
    FitWindowToTexts(&window);
    EXPECT_EQ(apply->geometry(), before);
    EXPECT_EQ(window.width(), width);
}

// Fitted for a long text and then for a short one, a window is as when
// fitted for the short one alone: its controls and its width come back.
TEST(TextRoom, AShorterTextGivesBackTheRoom) {
    // Builds the same window each time it is constructed. Places lists the geometry of the window
    // and of each control, so two windows can be compared in one step.
    struct Sample {
        QDialog window;
        QLabel* name;
        QLineEdit* edit;
        QPushButton* apply;
        QComboBox* list;
        Sample() {
            window.resize(200, 100);
            name = MakeLabel(&window, "Name", "Name", QRect(8, 8, 40, 20));
            edit = MakeEdit(&window, "NameEdit", QRect(50, 8, 100, 20));
            // "Apply" spans 154 to 194, inside the window's 200.
            apply = MakeButton(&window, "Apply", "OK", QRect(154, 8, 40, 24));
            list = new QComboBox(&window);
            list->addItems({"On", "Off"});
            list->setGeometry(8, 40, 60, 22);
        }
        std::vector<QRect> Places() const {
            return {window.geometry(), name->geometry(), edit->geometry(), apply->geometry(), list->geometry()};
        }
    };
    Sample once;
    FitWindowToTexts(&once.window);

    Sample twice;
    twice.name->setText("A much longer operator name");
    twice.list->setItemText(1, "Switched off for the night");
    FitWindowToTexts(&twice.window);
    // The long texts made the window grow past 200 before the short texts are set back.
    EXPECT_GT(twice.window.width(), 200);
    twice.name->setText("Name");
    twice.list->setItemText(1, "Off");
    FitWindowToTexts(&twice.window);
    EXPECT_EQ(twice.Places(), once.Places());
}

TEST(TextRoom, AButtonWidensAndTheKeysBesideItMove) {
    QDialog window;
    window.resize(200, 60);
    // The two keys are 49 wide with a gap of 4: the first ends at 53 and the second starts at 57.
    QPushButton* first = MakeButton(&window, "First", "Iris Close", QRect(4, 4, 49, 41));
    QPushButton* second = MakeButton(&window, "Second", "2", QRect(57, 4, 49, 41));
    FitWindowToTexts(&window);
    // The first key widens exactly to its text's need, and the second keeps both the gap of 4 and
    // its own width of 49.
    EXPECT_EQ(first->width(), TextWidthNeeded(first));
    EXPECT_GT(first->width(), 49);
    EXPECT_EQ(second->x(), first->x() + first->width() + 4);
    EXPECT_EQ(second->width(), 49);
}

TEST(TextRoom, AWindowIsAsWideAsItsCaptionNeeds) {
    QDialog window;
    window.setWindowTitle("A rather long window caption for a small window");
    window.resize(150, 60);
    FitWindowToTexts(&window);
    // The width is exactly the caption's advance plus kTitleBarRoom, whatever the window's size
    // before.
    EXPECT_EQ(window.width(), window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarRoom);
}

TEST(TextRoom, ARowsLabelTakesRoomFromTheValueFieldAndTheRowKeepsItsSize) {
    QWidget page;
    const BarRowNames names{"Panel", "Label", "Minus", "Plus", "Edit", "Bar", "Read", "Write"};
    // The row as made: a label 62 wide, then a value field at x 62, also 62 wide, at y 3 and 20
    // high.
    const PageRow row = MakeBarRow(&page, names, "Tint", 0, 100, QPoint(0, 0));
    EXPECT_EQ(row.Label->width(), 62);
    EXPECT_EQ(row.Edit->geometry(), QRect(62, 3, 62, 20));

    row.Label->setText("Brightness!");
    GiveTextsRoom(&page);
    // shift is how far the label grew. The field starts later by shift and is narrower by shift,
    // so its right edge stays at 124 and the row keeps its size. For example, a need of 70 with
    // the gap gives a shift of 8 and a field at 70, 54 wide.
    const int shift = row.Label->width() - 62;
    EXPECT_EQ(shift, std::max(0, TextWidthNeeded(row.Label) + kLabelGap - 62));
    EXPECT_EQ(row.Edit->geometry(), QRect(62 + shift, 3, 62 - shift, 20));
    EXPECT_EQ(row.Panel->size(), QSize(kRowWidth, kRowHeight));

    // With read-back off, the label stands at (8, 19). The minus and plus keys follow it at 72 and
    // 112, each moved by the same shift.
    ApplyReadBackLayout(row, false);
    EXPECT_EQ(row.Label->geometry(), QRect(8, 19, 62 + shift, 16));
    EXPECT_EQ(row.Minus->geometry(), QRect(72 + shift, 12, 25, 25));
    EXPECT_EQ(row.Plus->geometry(), QRect(112 + shift, 12, 25, 25));
    // With read-back on, the minus key has a fixed place at (128, 25) that the shift does not
    // change, while the value field keeps its shifted geometry.
    ApplyReadBackLayout(row, true);
    EXPECT_EQ(row.Minus->geometry(), QRect(128, 25, 25, 22));
    EXPECT_EQ(row.Edit->geometry(), QRect(62 + shift, 3, 62 - shift, 20));
}

TEST(TextRoom, AListRowsListWidensForItsWidestItem) {
    QWidget page;
    const ListRowNames names{"Panel", "Label", "List", "Read", "Write"};
    // The list must be at least 57 wide with read-back off and at least 91 with it on, and wider
    // when its widest item needs more.
    const PageRow row = MakeListRow(&page, names, "Flip", {"Normal", "90"}, QPoint(0, 0));
    ApplyReadBackLayout(row, false);
    EXPECT_EQ(row.List->x(), 72);
    EXPECT_EQ(row.List->width(), std::max(57, TextWidthNeeded(row.List)));
    ApplyReadBackLayout(row, true);
    EXPECT_EQ(row.List->geometry(), QRect(0, 26, std::max(91, TextWidthNeeded(row.List)), 22));
}

// Rows of one column on a page: every value field moves by the room of the
// column's widest label, in both layouts and whichever row is switched first;
// a row of another column keeps its own, and a hidden row asks for none.
TEST(TextRoom, RowsOfAColumnMoveTheirFieldsAsOne) {
    // tint, wide and flip stand at x 4 and form one column; hue at x 210 is a column of its own.
    QWidget page;
    const PageRow tint =
        MakeBarRow(&page, {"P1", "L1", "M1", "A1", "E1", "B1", "R1", "W1"}, "Tint", 0, 100, QPoint(4, 2));
    const PageRow wide = MakeBarRow(&page, {"P2", "L2", "M2", "A2", "E2", "B2", "R2", "W2"}, "Brightness!", 0, 100,
                                    QPoint(4, 54));
    const PageRow flip = MakeListRow(&page, {"P3", "L3", "C3", "R3", "W3"}, "Flip", {"Normal", "90"}, QPoint(4, 106));
    const PageRow hue =
        MakeBarRow(&page, {"P4", "L4", "M4", "A4", "E4", "B4", "R4", "W4"}, "Hue", 0, 100, QPoint(210, 2));
    // room is how much the "Brightness!" label needs beyond the 62 of a row. The asserts keep the
    // test to fonts where room is between 1 and 28 and "Tint" alone fits in 62.
    const int room = TextWidthNeeded(wide.Label) + kLabelGap - 62;
    ASSERT_TRUE(room > 0 && room <= 28) << room;
    ASSERT_LT(TextWidthNeeded(tint.Label) + kLabelGap, 62);

    GiveTextsRoom(&page);
    for (const PageRow* row : {&tint, &wide}) {
        // tint's label fits on its own, yet it gets the same 62 + room as wide's label, and its
        // field moves with it.
        EXPECT_EQ(row->Label->geometry(), QRect(0, 8, 62 + room, 16)) << row->Label->text().toStdString();
        EXPECT_EQ(row->Edit->geometry(), QRect(62 + room, 3, 62 - room, 20)) << row->Label->text().toStdString();
    }
    EXPECT_EQ(flip.List->geometry().topLeft(), QPoint(0, 26));   // its label stands above it
    // hue is in another column, so its field stays at 62.
    EXPECT_EQ(hue.Edit->x(), 62);

    // In this layout the minus keys and flip's list all start at 72 + room in the shared column,
    // and hue's minus key stays at 72.
    for (const PageRow* row : {&tint, &flip, &wide, &hue}) ApplyReadBackLayout(*row, false);
    EXPECT_EQ(tint.Minus->x(), 72 + room);
    EXPECT_EQ(wide.Minus->x(), 72 + room);
    EXPECT_EQ(flip.List->x(), 72 + room);
    EXPECT_EQ(hue.Minus->x(), 72);
    for (const PageRow* row : {&tint, &flip, &wide, &hue}) ApplyReadBackLayout(*row, true);
    EXPECT_EQ(tint.Edit->x(), 62 + room);

    // Once wide is hidden, its label asks for no room, and tint's field returns to its first
    // geometry.
    wide.Panel->hide();
    GiveTextsRoom(&page);
    EXPECT_EQ(tint.Edit->geometry(), QRect(62, 3, 62, 20));
}

// A cross of keys around a panel above three groups side by side: the groups
// widen for their keys' texts and move along their row; the cross keeps its
// gaps and its middle column.
TEST(TextRoom, ACrossStaysACrossWhenTheGroupsBelowItWiden) {
    QDialog window;
    window.resize(489, 362);
    // The keys of the cross are 49 square and stand 54 from the panel, which leaves gaps of 5. The
    // groups are 62 wide and 65 apart, which leaves gaps of 3.
    const int px = 365, py = 62;
    QPushButton* up = MakeButton(&window, "Up", "UP", QRect(px, py - 54, 49, 49));
    QPushButton* left = MakeButton(&window, "Left", "LEFT", QRect(px - 54, py, 49, 49));
    QPushButton* right = MakeButton(&window, "Right", "RIGHT", QRect(px + 54, py, 49, 49));
    QPushButton* down = MakeButton(&window, "Down", "DOWN", QRect(px, py + 54, 49, 49));
    QLabel* centre = MakeLabel(&window, "Centre", "Joystick", QRect(px, py, 49, 49));
    centre->setAlignment(Qt::AlignCenter);
    centre->setFrameShape(QFrame::Panel);
    std::vector<QGroupBox*> groups;
    const char* const keys[3][2] = {{"Iris Close", "Iris Open"}, {"Focus Near", "Focus Far"}, {"Zoom In", "Zoom Out"}};
    for (int i = 0; i < 3; ++i) {
        auto* group = new QGroupBox(QString("Group %1").arg(i), &window);
        group->setGeometry(292 + i * 65, 176, 62, 136);
        MakeButton(group, "Upper", keys[i][0], QRect(6, 24, 49, 49));
        MakeButton(group, "Lower", keys[i][1], QRect(6, 80, 49, 49));
        groups.push_back(group);
    }
    FitWindowToTexts(&window);

    // Left and right keep their gaps of 5 to the panel however wide the panel has become.
    EXPECT_EQ(centre->x() - left->x() - left->width(), 5);
    EXPECT_EQ(right->x() - centre->x() - centre->width(), 5);
    EXPECT_EQ(up->x(), centre->x());
    EXPECT_EQ(up->width(), centre->width());
    // The down key takes the panel's x and width but keeps its own y and height.
    EXPECT_EQ(down->geometry(), QRect(centre->x(), py + 54, centre->width(), 49));
    // Each group starts 3 after the end of the one before it, as made.
    for (int i = 1; i < 3; ++i) EXPECT_EQ(groups[i]->x(), groups[i - 1]->x() + groups[i - 1]->width() + 3);
    EXPECT_GT(groups[0]->width(), 62);
    EXPECT_GE(window.width(), groups[2]->x() + groups[2]->width());
}

// A keypad whose key in one column needs more room: the whole column widens
// and every row keeps its equal gaps.
TEST(TextRoom, AKeypadColumnWidensAsOneAndItsRowsKeepTheirGaps) {
    QDialog window;
    window.resize(200, 200);
    QPushButton* keys[3][3];
    const char* const captions[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"Monitor", "0", "Camera"}};
    // Keys are 49 wide and 60 apart, which leaves gaps of 11; the rows are 46 apart.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            keys[row][col] = MakeButton(&window, captions[row][col], captions[row][col],
                                        QRect(6 + col * 60, 6 + row * 46, 49, 41));
    FitWindowToTexts(&window);
    for (int col = 0; col < 3; ++col)
        for (int row = 1; row < 3; ++row) EXPECT_EQ(keys[row][col]->geometry().left(), keys[0][col]->x());
    for (int row = 0; row < 3; ++row) {
        // Every key in column 0 is as wide as "Monitor", and every row keeps its gaps of 11.
        EXPECT_EQ(keys[row][0]->width(), keys[2][0]->width());
        EXPECT_EQ(keys[row][1]->x() - keys[row][0]->x() - keys[row][0]->width(), 11);
        EXPECT_EQ(keys[row][2]->x() - keys[row][1]->x() - keys[row][1]->width(), 11);
    }
    EXPECT_GE(keys[2][0]->width(), TextWidthNeeded(keys[2][0]));
    EXPECT_GE(keys[2][2]->width(), TextWidthNeeded(keys[2][2]));
}

// A field that moves with its column: the caption beside it widens, so the
// two keep the gap they were made with.
TEST(TextRoom, ACaptionWhoseFieldMovedWithItsColumnKeepsItsGap) {
    QDialog window;
    window.resize(300, 100);
    QLabel* name = MakeLabel(&window, "Name", "A much longer operator name", QRect(8, 8, 40, 20));
    MakeEdit(&window, "NameEdit", QRect(50, 8, 100, 20));
    // "Id" spans 8 to 38 and its field starts at 50, which leaves a gap of 12.
    QLabel* other = MakeLabel(&window, "Other", "Id", QRect(8, 40, 30, 20));
    QLineEdit* otherEdit = MakeEdit(&window, "OtherEdit", QRect(50, 40, 100, 20));
    FitWindowToTexts(&window);
    EXPECT_GE(otherEdit->x(), TextRight(name) + kLabelGap);
    EXPECT_EQ(other->x(), 8);
    // The field moved with the widened column, so the "Id" label widens from x 8 to keep the gap
    // of 12 instead of leaving a wider gap.
    EXPECT_EQ(otherEdit->x() - other->x() - other->width(), 12);
}

}  // namespace
