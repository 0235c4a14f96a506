/*
 * Checks the logo caption window (Form11), the skin menu, the about window (Form5) and the credits
 * window (Form12) of a started program. Each test starts a Program from the access test support
 * and opens a window through a main-window handler. It then acts on the window's controls and
 * compares the window title, core::App().Setting and the SETTING section of the settings ini read
 * back from disk. FileBytes snapshots taken beforehand prove that cancelled or path-only actions
 * leave the ini file byte for byte unchanged.
 */
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/windows/AccessWindowsTestSupport.h"
#include "windows/about/TForm12.h"
#include "windows/about/TForm5.h"
#include "windows/settings/TForm11.h"

namespace {

using namespace accesstest;

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Stored(const Program& p, const char* section, const char* key) {
    platform::IniFile ini(p.folder.SettingIniPath());
    // "<missing>" keeps an absent key apart from a key stored with an empty value, which the
    // empty-caption check below relies on.
    return ini.ValueExists(section, key) ? ini.ReadString(section, key, "") : "<missing>";
}

TEST(LogoWindow, OkShowsAndStoresTheCaptionAtOnceAlsoWhenEmpty) {
    Program p;
    p.StartActive();
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");   // from the language application
    Form1->N10Click();
    EXPECT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form11->Edit1->text(), "");   // created before the language was applied
    EXPECT_TRUE(Form11->Edit2->isHidden());
    EXPECT_TRUE(Form11->BitBtn3->isHidden());

    Form11->Edit1->setText("东区 Wall 3");
    // OK applies the caption to the main window, the in-memory setting and the ini in one step.
    QTest::mouseClick(Form11->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Form1->windowTitle(), "东区 Wall 3");
    EXPECT_EQ(core::App().Setting.Caption, "东区 Wall 3");
    EXPECT_EQ(Stored(p, "SETTING", "Caption"), "东区 Wall 3");
    EXPECT_FALSE(Form11->isVisible());

    Form1->N10Click();
    EXPECT_EQ(Form11->Edit1->text(), "东区 Wall 3");   // the field keeps the last text
    Form11->Edit1->clear();
    // An emptied field is still stored and shown as an empty title, not skipped.
    QTest::mouseClick(Form11->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Form1->windowTitle(), "");
    EXPECT_EQ(Stored(p, "SETTING", "Caption"), "");
}

TEST(LogoWindow, CancelChangesNothing) {
    Program p;
    p.StartActive();
    const QByteArray before = FileBytes(p.folder.SettingIniPath());
    Form1->N10Click();
    QTest::keyClicks(Form11->Edit1, "new");
    QTest::mouseClick(Form11->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form11->isVisible());
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");
    EXPECT_EQ(core::App().Setting.Caption, "Tessaline");
    // Cancel discards the typed text, so the whole settings file must match the snapshot.
    EXPECT_EQ(FileBytes(p.folder.SettingIniPath()), before);
}

TEST(LogoWindow, HiddenChooserOnlyFillsThePathField) {
    Program p;
    p.StartActive();
    EXPECT_EQ(Form11->Edit2->text(), p.folder.Path() + "/bmp/default.bmp");
    // The file seam answers in order: a path for the first call, then an empty answer that stands
    // for a cancelled chooser.
    p.run->seams.files.openAnswers = {"/pictures/logo.bmp", ""};
    const QByteArray before = FileBytes(p.folder.SettingIniPath());
    Form11->suitempBitBtn3Click();
    EXPECT_EQ(Form11->Edit2->text(), "/pictures/logo.bmp");
    Form11->suitempBitBtn3Click();   // cancelled
    EXPECT_EQ(Form11->Edit2->text(), "/pictures/logo.bmp");
    // Choosing a picture only changes the edit; nothing is written to the settings file.
    EXPECT_EQ(FileBytes(p.folder.SettingIniPath()), before);
}

TEST(SkinItems, EachWritesItsNumberAndTheMarksStay) {
    Program p;
    p.folder.SetKey("SETTING", "Pifu", "7");
    p.StartActive();
    EXPECT_EQ(core::App().Setting.Pifu, 7);
    // The skin menu exists but is not shown.
    EXPECT_FALSE(Form1->N32->menuAction()->isVisible());
    ASSERT_EQ(Form1->N32->actions().size(), 16);
    const QString before = QString::fromUtf8(FileBytes(p.folder.SettingIniPath()));
    for (int i = 0; i < 16; ++i) {
        QAction* item = Form1->N32->actions()[i];
        // The sixteen items are named N33 to N48 in menu order.
        EXPECT_EQ(item->objectName(), QString("N%1").arg(33 + i));
        item->trigger();
        EXPECT_EQ(core::App().Setting.Pifu, i);
        EXPECT_EQ(Stored(p, "SETTING", "Pifu"), QString::number(i));
        std::string marks;
        for (QAction* a : Form1->N32->actions()) marks += a->isChecked() ? '1' : '0';
        // Whichever item is triggered, only the first item carries the check mark.
        EXPECT_EQ(marks, "1000000000000000") << i;
    }
    EXPECT_EQ(Form1->N32->actions()[0]->text(), "经典");
    EXPECT_EQ(Form1->N32->actions()[15]->text(), "水晶");
    // Nothing but the Pifu line changed.
    QString after = QString::fromUtf8(FileBytes(p.folder.SettingIniPath()));
    // The loop's last write was Pifu=15; putting the original 7 back must give the file as it was,
    // so no other line changed.
    EXPECT_EQ(after.replace("Pifu=15", "Pifu=7"), before);
}

TEST(AboutWindow, ShowsTheVersionAndAClickOnTheNameOrTheFrameClosesIt) {
    Program p;
    p.StartActive();
    EXPECT_EQ(Form5->Label2->text(), "V6.131TS");
    EXPECT_EQ(Form5->Label5->text(), "Tessaline");
    EXPECT_FALSE(Form5->Image1->pixmap().isNull());
    EXPECT_TRUE(Form5->Label3->isHidden());
    EXPECT_EQ(Form5->Label4->text(), "");
    for (QWidget* target : {static_cast<QWidget*>(Form5->Label5), static_cast<QWidget*>(Form5->GroupBox1)}) {
        Form1->u1Click();
        ASSERT_TRUE(Form5->isVisible());
        // The click lands near the bottom-left corner of the target, at x 4 and 4 px above its
        // bottom edge.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() - 4));
        EXPECT_FALSE(Form5->isVisible()) << target->objectName().toStdString();
    }
    Form1->u1Click();
    // The version label is not a close target, so the window stays open.
    QTest::mouseClick(Form5->Label2, Qt::LeftButton);   // the version text does nothing
    EXPECT_TRUE(Form5->isVisible());
}

TEST(CreditsWindow, FixedTexts) {
    Program p;
    p.StartActive();
    Form1->N11Click();
    EXPECT_TRUE(Form12->isVisible());
    EXPECT_EQ(Form12->windowTitle(), "设计者");
    EXPECT_EQ(Form12->GroupBox1->title(), kCreditsRightsNotice);
    EXPECT_EQ(Form12->Label1->text(), kCreditsTelephoneLine);
    EXPECT_EQ(Form12->Label2->text(), "https://tessaline.example/");
}

}  // namespace
