/*
 * Drives ApplyTextTable, TextRowTargets, TakesText and SetRowText against one hand-built window
 * that holds a control of each kind a table row can name. A language file with keys 1 to 12 under
 * [ENGLISH] turns each applied row into "E<key>", so each expectation shows which control took
 * which row and which were left as built. A second apply with language 0 shows the built-in and
 * fixed texts. The second test checks, case by case, whether a row's kind and item position fit
 * the one control its name finds.
 */
#include "windows/texts/WindowTextApplier.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"
#include "tests/ui/LanguageFixture.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"

namespace {

using ui::TextKind;
using ui::TextRow;

template <typename T>
T* Named(QWidget* parent, const char* name, T* object) {
    object->setObjectName(name);
    return object;
}

// A window with one control of every kind a row can name.
struct Window {
    Window() {
        label = Named(&form, "Label1", new QLabel("标签", &form));
        button = Named(&form, "BitBtn1", new QPushButton("确定", &form));
        box = Named(&form, "GroupBox1", new QGroupBox("组", &form));
        radios = Named(&form, "suiRadioGroup1", new QGroupBox("类型", &form));
        auto* group = new QButtonGroup(&form);   // the group's owner does not matter
        // The radio buttons are children of the group box the rows name, but they belong to an
        // unnamed QButtonGroup; the test later finds them through that group, and button 1 stays
        // checked to show that applying a text leaves the choice alone.
        for (int i = 0; i < 3; ++i) group->addButton(new QRadioButton(QString::number(i), radios), i);
        group->button(1)->setChecked(true);
        menu = Named(&form, "N1", new QMenu("菜单", &form));
        item = menu->addAction("项");
        item->setObjectName("N2");
        tabs = new QTabWidget(&form);
        // The page gets its name but no parent here; addTab reparents it into the tab widget, so
        // the Tab row for TabSheet2 is found below the form.
        page = Named(&form, "TabSheet2", new QWidget);
        tabs->addTab(new QWidget, "一");
        tabs->addTab(page, "二");
        list = Named(&form, "ComboBox1", new QComboBox(&form));
        list->addItems({"a", "b", "c"});
        // Index 2 is chosen and a handler counts currentIndexChanged, so the test can show that
        // renaming item 1 neither moves the choice nor emits a change.
        list->setCurrentIndex(2);
        form.setWindowTitle("窗口");
    }
    QWidget form;
    QLabel* label;
    QPushButton* button;
    QGroupBox* box;
    QGroupBox* radios;
    QMenu* menu;
    QAction* item;
    QTabWidget* tabs;
    QWidget* page;
    QComboBox* list;
};

// Keys 1 to 12 have entries in the test file; the last row has an empty key and kind Fixed, and
// the first apply leaves it out by taking only the first 12 rows.
constexpr TextRow kRows[] = {
    {"1", "suiForm1", TextKind::Title, 0, "标题"},
    {"2", "Label1", TextKind::Caption, 0, "标签 "},
    {"3", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"4", "GroupBox1", TextKind::Caption, 0, "组"},
    {"5", "suiRadioGroup1", TextKind::Caption, 0, "类型"},
    {"6", "suiRadioGroup1", TextKind::Item, 2, "音频"},
    {"7", "N1", TextKind::Caption, 0, "菜单"},
    {"8", "N2", TextKind::Caption, 0, "项"},
    {"9", "TabSheet2", TextKind::Tab, 0, "二"},
    {"10", "ComboBox1", TextKind::Item, 1, "乙"},
    {"11", "ComboBox1", TextKind::Item, 3, "丁"},   // a position the list does not hold
    {"12", "Missing", TextKind::Caption, 0, "无"},  // a control the window does not have
    {"", "Label1", TextKind::Fixed, 0, "固定"},
};

TEST(WindowTextApplier, EveryKindOfControl) {
    QTemporaryDir dir;
    QString file = "[ENGLISH]\n";
    // Writes 1=E1 up to 12=E12, so a row's applied text is "E" followed by its key.
    for (int k = 1; k <= 12; ++k) file += QString("%1=E%1\n").arg(k);
    testsupport::WriteLanguageFile(dir.path(), file);
    Window w;
    int changes = 0;
    QObject::connect(w.list, &QComboBox::currentIndexChanged, [&] { ++changes; });
    const ui::WindowTextTable table{40, kRows};
    // Language 1 reads the [ENGLISH] section; rows 11 and 12 have file entries too, yet change
    // nothing, because the list has no position 3 and no control is named Missing, and the list
    // still holds 3 items afterwards.
    ui::ApplyTextTable(&w.form, {40, std::span(kRows).first(12)}, ui::LanguageFile(dir.path(), 1));
    EXPECT_EQ(w.form.windowTitle(), "E1");
    EXPECT_EQ(w.label->text(), "E2");
    // The text is set as plain text, so markup in a translation would show literally.
    EXPECT_EQ(w.label->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.button->text(), "E3");
    EXPECT_EQ(w.box->title(), "E4");
    EXPECT_EQ(w.radios->title(), "E5");
    const QList<QAbstractButton*> buttons = w.form.findChild<QButtonGroup*>()->buttons();
    EXPECT_EQ(buttons[2]->text(), "E6");
    EXPECT_EQ(buttons[0]->text(), "0");
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_EQ(w.menu->title(), "E7");
    EXPECT_EQ(w.item->text(), "E8");
    EXPECT_EQ(w.tabs->tabText(1), "E9");
    EXPECT_EQ(w.tabs->tabText(0), "一");
    EXPECT_EQ(w.list->count(), 3);
    EXPECT_EQ(w.list->itemText(1), "E10");
    EXPECT_EQ(w.list->currentIndex(), 2);
    EXPECT_EQ(changes, 0);

    // Fixed texts read no file; built-in texts lose their trailing blanks.
    ui::ApplyTextTable(&w.form, table, ui::LanguageFile(dir.path(), 0));
    // Label1 has both a Caption row and the Fixed row; the Fixed row comes last in the full table
    // and its text is the one left on the label.
    EXPECT_EQ(w.label->text(), "固定");
    // Only trailing blanks go: the two blanks inside "确  定" are kept.
    EXPECT_EQ(w.button->text(), "确  定");
    EXPECT_EQ(w.list->itemText(1), "乙");
}

// Each case names a control that exists, so exactly one target is found; TakesText then decides by
// kind and position, refusing a Tab row on a label, an Item row past the 3 entries of the list or
// of the radio group, an Item row on a plain group box and a Caption row on a combo box.
TEST(WindowTextApplier, WhatARowCanName) {
    Window w;
    const struct {
        TextRow row;
        bool takes;
    } cases[] = {
        {{"1", "suiForm1", TextKind::Title, 0, ""}, true},
        {{"2", "Label1", TextKind::Tab, 0, ""}, false},
        {{"3", "TabSheet2", TextKind::Tab, 0, ""}, true},
        {{"4", "ComboBox1", TextKind::Item, 2, ""}, true},
        {{"5", "ComboBox1", TextKind::Item, 3, ""}, false},
        {{"6", "suiRadioGroup1", TextKind::Item, 2, ""}, true},
        {{"7", "suiRadioGroup1", TextKind::Item, 3, ""}, false},
        {{"8", "GroupBox1", TextKind::Item, 0, ""}, false},
        {{"9", "ComboBox1", TextKind::Caption, 0, ""}, false},
        {{"10", "N2", TextKind::Caption, 0, ""}, true},
    };
    for (const auto& c : cases) {
        // The Title row resolves to the form itself, even though the form carries no object name.
        const QList<QObject*> targets = ui::TextRowTargets(&w.form, c.row);
        ASSERT_EQ(targets.size(), 1) << c.row.key;
        EXPECT_EQ(ui::TakesText(targets.first(), c.row), c.takes) << c.row.key;
    }
    // An unmatched name gives no targets, and SetRowText then reports false.
    EXPECT_TRUE(ui::TextRowTargets(&w.form, {"11", "Missing", TextKind::Caption, 0, ""}).isEmpty());
    EXPECT_FALSE(ui::SetRowText(&w.form, {"11", "Missing", TextKind::Caption, 0, ""}, "x"));
    // A null window gives an empty list.
    EXPECT_TRUE(ui::TextRowTargets(nullptr, {"1", "suiForm1", TextKind::Title, 0, ""}).isEmpty());
}

}  // namespace
