// The shipped language file beside the program: the language menu switches
// the main window and the other windows to its English and Traditional
// Chinese texts, and back to the built-in texts.

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "tests/windows/texts/TextTableCheck.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::RowShownText;

// Sample picks one row of a window's language table: the window number given to
// ui::WindowTextTableOf and ui::TextWindow, the row's key, and the object name of its control.
// Both key and object are needed, because one key can name more than one control.
struct Sample {
    int window;
    const char* key;
    const char* object;
};

// Menus, tabs, buttons, labels, list items and window titles of the main
// window and of four other windows.
constexpr Sample kSamples[] = {
    {1, "10001", "N1"},           {1, "10009", "N7"},           {1, "10059", "TabSheet1"},
    {1, "10054", "BitBtn8"},      {1, "10070", "Label26"},      {1, "10074", "suiComboBox10"},
    {1, "10203", "suiButton15"},  {1, "350001", "N63"},         {9, "90001", "suiForm1"},
    {9, "90002", "suiCheckBox1"}, {9, "90017", "suiComboBox2"}, {24, "240001", "suiForm1"},
    {24, "240005", "N3"},     {26, "260005", "ComboBox6"},  {26, "260028", "BitBtn3"},
    {27, "270001", "BitBtn1"},    {27, "270004", "CheckBox2"},
};

// Scans the whole table of the sample's window and returns the first row whose key and object both
// match, or nullptr when none does; the callers report that case through ASSERT_NE.
const ui::TextRow* RowOf(const Sample& s) {
    for (const ui::TextRow& row : ui::WindowTextTableOf(s.window)->rows)
        if (QString(row.key) == s.key && QString(row.object) == s.object) return &row;
    return nullptr;
}

class ShippedLanguageSwitch : public ::testing::Test {
protected:
    // The language file must be in the test folder before ProgramRun is created, so that the
    // program finds it beside itself when it starts; the ASSERT ends the set-up at once if the
    // file cannot be placed.
    void SetUp() override {
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        run = std::make_unique<testsupport::ProgramRun>(folder);
        run->Activate();
    }

    // Every sample shows the section's text, which differs from its built-in text.
    void ExpectSection(const char* section) {
        // The expected texts are read from the shipped file here, apart from the program. The
        // built-in text is passed as the default, so a key missing from the section yields the
        // built-in text and EXPECT_NE fails for it.
        platform::IniFile file(testsupport::ShippedLanguageFile());
        for (const Sample& s : kSamples) {
            const ui::TextRow* row = RowOf(s);
            ASSERT_NE(row, nullptr) << s.key << " " << s.object;
            const QString builtIn = ui::LanguageFile::BuiltIn(QString::fromUtf8(row->builtIn));
            const QString expected = file.ReadString(section, s.key, builtIn);
            EXPECT_NE(expected, builtIn) << section << " " << s.key;
            EXPECT_EQ(RowShownText(s.window, *row), expected) << section << " Form" << s.window << " " << s.key;
        }
    }

    // N17, N18 and N64 are the built-in, English and Traditional Chinese items of the language
    // menu; exactly one of them should be checked after each switch.
    void ExpectMarks(bool chinese, bool english, bool taiwan) {
        EXPECT_EQ(Form1->N17->isChecked(), chinese);
        EXPECT_EQ(Form1->N18->isChecked(), english);
        EXPECT_EQ(Form1->N64->isChecked(), taiwan);
    }

    testsupport::TestFolder folder;
    std::unique_ptr<testsupport::ProgramRun> run;
};

TEST_F(ShippedLanguageSwitch, EnglishThenTraditionalChineseThenTheBuiltInTexts) {
    // A fresh run starts on the built-in texts.
    ExpectMarks(true, false, false);

    Form1->N18->trigger();
    ExpectSection("ENGLISH");
    ExpectMarks(false, true, false);
    // List items are not in kSamples, so the first and the sixteenth plan are checked here by
    // hand.
    EXPECT_EQ(Form1->ListBox1->item(0)->text(), "Plan 1");
    EXPECT_EQ(Form1->ListBox1->item(15)->text(), "Plan 16");

    Form1->N64->trigger();
    ExpectSection("TAIWAN");
    ExpectMarks(false, false, true);
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");

    Form1->N17->trigger();
    ExpectMarks(true, false, false);
    // After the switch back, every sample must show its built-in text again, not the text left by
    // the last section.
    for (const Sample& s : kSamples) {
        const ui::TextRow* row = RowOf(s);
        EXPECT_EQ(RowShownText(s.window, *row), ui::LanguageFile::BuiltIn(QString::fromUtf8(row->builtIn))) << s.key;
    }
    EXPECT_EQ(Form1->ListBox1->item(0)->text(), "模式1");
}

}  // namespace
