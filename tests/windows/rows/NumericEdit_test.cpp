/*
 * Tests two edit helpers, with beeps recorded by the seams. The key filter lets digits, backspace
 * and keys that type nothing through, and beeps for other typed keys, Enter and paste. The change
 * filter ties an edit and a scroll bar both ways, clamping typed numbers into the bar's range.
 */
#include "windows/rows/NumericEdit.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/RecordingSeams.h"

namespace {

TEST(NumericEdit, KeyFilterTakesDigitsAndBackspaceAndBeepsForTheRest) {
    platform::ScopedSeams seams;
    QLineEdit edit;
    InstallEditKeyPress(&edit);
    QTest::keyClicks(&edit, "1a2 3-");
    EXPECT_EQ(edit.text(), "123");
    EXPECT_EQ(seams.beeper.beeps, 3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "1") << "keys that type nothing pass";
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "1");
    EXPECT_EQ(seams.beeper.beeps, 5) << "Enter and paste are dropped with a beep";
}

TEST(NumericEdit, ChangeFilterBindsTheEditToItsBar) {
    platform::ScopedSeams seams;
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(5, 100);
    QLineEdit edit;
    BindBarAndEdit(&bar, &edit);
    EXPECT_EQ(edit.text(), "5");
    struct Case {
        const char* typed;
        const char* shown;
        int position;
        int beeps;
    } cases[] = {{"12a", "12", 12, 0}, {"150", "100", 100, 1}, {"", "", 100, 1},   {"0123", "100", 100, 2},
                 {"3", "5", 5, 2},     {"x", "", 5, 2},         {"042", "42", 42, 2}};
    for (const Case& c : cases) {
        edit.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), c.shown) << c.typed;
        EXPECT_EQ(bar.value(), c.position) << c.typed;
        EXPECT_EQ(seams.beeper.beeps, c.beeps) << c.typed;
    }
    bar.setValue(77);
    EXPECT_EQ(edit.text(), "77");
}

}  // namespace
