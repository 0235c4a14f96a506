/*
 * Drives the matrix input-names window through the whole program. Each test starts a run on a
 * settings folder holding the chosen [Matrix] keys and a language, opens the matrix settings
 * window, and opens the names window from one of that window's per-type buttons. The names window
 * lists one entry per input and shows the selected entry's name in Edit1. BitBtn1 writes Edit1 to
 * <type>_InputName<index> under [Matrix], and BitBtn2 closes the window. Key reads the stored
 * value back.
 */
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/matrix/MatrixTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm10.h"
#include "windows/matrix/TForm22.h"

namespace {

using matrixtest::Numbered;
using core::App;
using testsupport::Items;
using testsupport::ProgramRun;
using testsupport::TestFolder;

struct Program {
    TestFolder folder;
    std::unique_ptr<ProgramRun> run;
    // The keys are written before ProgramRun is built because the run reads the folder when it
    // starts. The constructor then opens the matrix settings window with N9Click.
    explicit Program(std::initializer_list<std::pair<const char*, const char*>> matrix, const char* language = "0") {
        for (auto [key, value] : matrix) folder.SetKey("Matrix", key, value);
        folder.SetKey("SETTING", "Language", language);
        run = std::make_unique<ProgramRun>(folder);
        Form1->N9Click();
    }
    QString Key(const char* key) const {
        platform::IniFile ini(folder.SettingIniPath());
        // "<missing>" tells an absent key apart from a key stored empty.
        return ini.ReadString("Matrix", key, "<missing>");
    }
};

TEST(InputNamesWindow, UnnamedInputsReadTheDefaultNameOfTheLanguage) {
    // Language 1 and language 0 each name an unnamed input with their own prefix followed by the
    // input's number, counted from 1.
    const struct {
        const char* language;
        const char* prefix;
    } cases[] = {{"1", "MatrixInput"}, {"0", "矩阵输入"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Program p({{"Matrix_AV_InputMax", "16"}}, c.language);
        QTest::mouseClick(Form10->BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(Form22->isVisible());
        EXPECT_EQ(Form22->GroupBox1->title(), "AV");
        EXPECT_EQ(Items(Form22->ComboBox1), Numbered(c.prefix, 16));
        EXPECT_EQ(Form22->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(Form22->Edit1->text(), QString(c.prefix) + "1");
    }
}

TEST(InputNamesWindow, RenamingWritesTheTypesKeyAtTheInputsIndex) {
    Program p({{"Matrix_YUV_InputMax", "4"}, {"Matrix_VGA_InputMax", "2"}});
    QTest::mouseClick(Form10->suiButton1, Qt::LeftButton);
    EXPECT_EQ(Form22->GroupBox1->title(), "YPbPr");
    Form22->ComboBox1->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it itself. That runs the window's
    // handler, which loads entry 2's name into Edit1.
    emit Form22->ComboBox1->activated(2);
    EXPECT_EQ(Form22->Edit1->text(), "矩阵输入3");
    Form22->Edit1->setText("Camera 3");
    QTest::mouseClick(Form22->BitBtn1, Qt::LeftButton);
    // The key uses the zero-based index, so entry 2 is stored as YUV_InputName2 even though its
    // default name ends in 3.
    EXPECT_EQ(p.Key("YUV_InputName2"), "Camera 3");
    EXPECT_EQ(Form22->ComboBox1->itemText(2), "Camera 3");
    EXPECT_EQ(Form22->ComboBox1->currentIndex(), 2);
    EXPECT_TRUE(Form22->isVisible());
    // The other openers name their own type.
    QTest::mouseClick(Form10->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(Form22->GroupBox1->title(), "VGA");
    EXPECT_EQ(Items(Form22->ComboBox1), (QStringList{"矩阵输入1", "矩阵输入2"}));
    QTest::mouseClick(Form10->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(Form22->GroupBox1->title(), "DVI");
    Form22->Edit1->setText("Desk");
    QTest::mouseClick(Form22->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(p.Key("DVI_InputName0"), "Desk");
    QTest::mouseClick(Form22->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form22->isVisible());
}

TEST(InputNamesWindow, AStoredEmptyNameWinsOverTheDefault) {
    // After entry 0 is stored empty, reopening shows it empty instead of its default name. Entry
    // 1, which has no key, still gets its default, and entry 2 shows its stored name.
    Program p({{"Matrix_AV_InputMax", "3"}, {"AV_InputName2", "Studio"}});
    QTest::mouseClick(Form10->BitBtn3, Qt::LeftButton);
    Form22->Edit1->clear();
    QTest::mouseClick(Form22->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(p.Key("AV_InputName0"), "");
    QTest::mouseClick(Form10->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Items(Form22->ComboBox1), (QStringList{"", "矩阵输入2", "Studio"}));
}

TEST(InputNamesWindow, OpeningCreatesNoFileAndTheStoreDoes) {
    Program p({{"Matrix_AV_InputMax", "2"}});
    // With the file removed, opening the window reads the defaults without creating the file. The
    // store then creates it and writes the default name that was shown.
    ASSERT_TRUE(QFile::remove(p.folder.SettingIniPath()));
    QTest::mouseClick(Form10->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Items(Form22->ComboBox1), (QStringList{"矩阵输入1", "矩阵输入2"}));
    EXPECT_FALSE(QFile::exists(p.folder.SettingIniPath()));
    QTest::mouseClick(Form22->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(p.Key("AV_InputName0"), "矩阵输入1");
}

TEST(InputNamesWindow, TheLanguageSwitchClosesTheWindow) {
    Program p({});
    QTest::mouseClick(Form10->BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(Form22->isVisible());
    Form1->SetLanguage(1);
    EXPECT_FALSE(Form22->isVisible());
}

}  // namespace
