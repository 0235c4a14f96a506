// The wall grid's display login and logout items (AV protocol 88): the wall
// link on COM1, the matrix link on COM2.
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AppState.h"
#include "core/Links.h"
#include "tests/matrix/MatrixTestSupport.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MatrixLinkTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm4.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// A made-up argument: "Xy7 q-Z~!0a:" in hexadecimal digits.
const char kStored[] = "58793720712d5A7E2130613A";
// Expected login bytes when the stored argument is kStored, compared as text against Hex output.
const char kLoginFrame[] = "02 43 4D 44 3A 58 79 37 20 71 2D 5A 7E 21 30 61 3A 03";

// SetUp sets the AV protocol to 88 and a 3 by 3 grid without starting the program, so a test can
// still change keys before calling Start.
class DisplayLogin : public testsupport::MatrixLinkTest {
protected:
    void SetUp() override {
        MatrixLinkTest::SetUp();
        folder.SetKey("Matrix", "AV_Company", "88");
        folder.SetKey("SETTING", "Row", "3");
        folder.SetKey("SETTING", "Col", "3");
    }
    void Start() { StartWithMatrixLink(); }
    // Waits recorded by the run's sleeper seam; tests read them and clear them between actions.
    std::vector<int>& Waits() { return run->seams.sleeper.waits; }
    std::vector<platform::RecordedMessage>& Messages() { return run->seams.messages.shown; }
    void Select(int top, int left, int bottom, int right) {
        Form1->StringGrid1->SetSelection(matrixtest::Rect(top, left, bottom, right));
    }
    // Setting.ini is read raw so a test can compare it before and after; a file that cannot be
    // opened gives an empty array.
    QByteArray SettingsFile() const {
        QFile f(folder.SettingIniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Both readers stop after 150 of silence and return hex text, empty when nothing arrived.
    std::string WallBytes() { return Hex(wall.ReadUntilSilence(150)); }
    std::string MatrixBytes() { return Hex(matrixLink.ReadUntilSilence(150)); }
    // The display number is placed in the frame exactly as given, so callers pass two digits.
    static std::string Logout(const char* digits) {
        return Hex(QByteArray("\x02" "CMD:H") + digits + "LG\x03");
    }
};

TEST_F(DisplayLogin, ItemsAreThirdAndFourthWithTheirCaptions) {
    Start();
    const QList<QAction*> items = Form1->PopupMenu1->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[2], Form1->PanasonicLogin1);
    EXPECT_EQ(items[3], Form1->PanasonicLogout1);
    EXPECT_EQ(Form1->PanasonicLogin1->text(), "Panasonic Login");
    EXPECT_EQ(Form1->PanasonicLogout1->text(), "Panasonic Logout");
}

// A 2 by 2 selection in a 3-column grid gives displays 01, 02, 04 and 05: numbers count every
// column of a row, row*3+col+1, with one wait of 60 recorded per frame.
TEST_F(DisplayLogin, LogoutWalksTheSelectionRowByRow) {
    Start();
    Select(0, 0, 1, 1);
    Form1->PanasonicLogout1->trigger();
    EXPECT_EQ(WallBytes(), Logout("01") + " " + Logout("02") + " " + Logout("04") + " " + Logout("05"));
    EXPECT_EQ(Waits(), (std::vector<int>{60, 60, 60, 60}));
    EXPECT_TRUE(Messages().empty());
    // Cleared so the single-cell check sees only its own wait.
    Waits().clear();
    Select(0, 0, 0, 0);
    Form1->PanasonicLogout1->trigger();
    EXPECT_EQ(WallBytes(), "02 43 4D 44 3A 48 30 31 4C 47 03");
    EXPECT_EQ(Waits(), (std::vector<int>{60}));
}

TEST_F(DisplayLogin, LogoutUsesTheWallSizeWindowsRowsAndColumns) {
    Start();
    // Two columns in the wall-size window, not yet confirmed: the third grid
    // column is not walked, and numbers count two screens a row.
    Form4->ComboBox2->setCurrentIndex(1);
    // The full 3 by 3 selection walks only columns 0 and 1 of its three rows, numbered
    // row*2+col+1, giving 01 to 06.
    Select(0, 0, 2, 2);
    Form1->PanasonicLogout1->trigger();
    EXPECT_EQ(WallBytes(), Logout("01") + " " + Logout("02") + " " + Logout("03") + " " + Logout("04") + " " +
                               Logout("05") + " " + Logout("06"));
    EXPECT_EQ(Waits().size(), 6u);
}

// With 30 columns, row 3 numbers run from 3*30+1 = 91 to 120, but only 91 to 99 give a frame and a
// wait.
TEST_F(DisplayLogin, LogoutSendsNoFrameAbove99) {
    folder.SetKey("SETTING", "Row", "30");
    folder.SetKey("SETTING", "Col", "30");
    Start();
    Select(3, 0, 3, 29);
    Form1->PanasonicLogout1->trigger();
    std::string expected;
    // Frames are joined with single spaces to match the Hex output of one continuous read.
    for (int n = 91; n <= 99; ++n) {
        if (!expected.empty()) expected += ' ';
        expected += Logout(QByteArray::number(n));
    }
    EXPECT_EQ(WallBytes(), expected);
    EXPECT_EQ(Waits(), std::vector<int>(9, 60));
}

// Each case sends one login and one logout from cell 0,0. The frames go to the matrix link when
// MatrixUseComOnly or AVMatrixUseComOnly is 1, and to the wall link only when both are 0.
// VGAMatrixUseComOnly stays 1 in every case, so it alone does not move them.
TEST_F(DisplayLogin, BothItemsFollowTheAvLinkRule) {
    folder.SetKey("DisplayLogin", "Argument", kStored);
    Start();
    Select(0, 0, 0, 0);
    const struct {
        int common, av;
        bool matrixLink;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const auto& c : cases) {
        core::App().Links.MatrixUseComOnly = c.common;
        core::App().Links.AVMatrixUseComOnly = c.av;
        core::App().Links.VGAMatrixUseComOnly = 1;
        Form1->PanasonicLogin1->trigger();
        Form1->PanasonicLogout1->trigger();
        const std::string frames = std::string(kLoginFrame) + " " + Logout("01");
        EXPECT_EQ(MatrixBytes(), c.matrixLink ? frames : "") << c.common << c.av;
        EXPECT_EQ(WallBytes(), c.matrixLink ? "" : frames) << c.common << c.av;
    }
}

TEST_F(DisplayLogin, NothingUnlessTheAvProtocolIs88) {
    folder.SetKey("DisplayLogin", "Argument", kStored);
    Start();
    Select(0, 0, 2, 2);
    // Each protocol is set in the app state after start, and both items are triggered under it.
    for (int protocol : {0, 5, 87, 89}) {
        core::App().Matrix[core::MatrixAV].Company = protocol;
        Form1->PanasonicLogin1->trigger();
        Form1->PanasonicLogout1->trigger();
    }
    EXPECT_EQ(WallBytes(), "");
    EXPECT_EQ(MatrixBytes(), "");
    EXPECT_TRUE(Waits().empty());
    EXPECT_TRUE(Messages().empty());
}

// Two selections, one not starting at the top-left cell, must both give the same single frame and
// no wait.
TEST_F(DisplayLogin, LoginIsOneFrameWithoutWaitWhateverTheSelection) {
    folder.SetKey("DisplayLogin", "Argument", kStored);
    Start();
    const QByteArray before = SettingsFile();
    for (int corner : {0, 2}) {
        Select(corner, corner, 2, 2);
        Form1->PanasonicLogin1->trigger();
        EXPECT_EQ(WallBytes(), kLoginFrame);
    }
    EXPECT_TRUE(Waits().empty());
    EXPECT_TRUE(Messages().empty());
    // The program never writes the key.
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(DisplayLogin, LoginNotSetUpSendsNothingAndNamesTheKeyOnly) {
    // Each value must be refused before any byte is sent.
    const char* const values[] = {
        nullptr,                        // missing
        "58793720712D5A7E2130613",      // 23 digits
        "58793720712D5A7E2130613A3A",   // 26 digits
        "58793720712D5A7E2130613Z",     // not hexadecimal
        "58793720712D5A7E2130610D",     // CR
        "03793720712D5A7E2130613A",     // ETX
    };
    for (const char* value : values) {
        // Each value gets its own folder, terminal and run, because the key is written into the
        // folder before the run is made.
        TestFolder own;
        PtyPair ownWall;
        own.PointComAt(1, ownWall.SlavePath());
        own.SetKey("Matrix", "AV_Company", "88");
        if (value) own.SetKey("DisplayLogin", "Argument", value);
        ProgramRun program(own);
        program.Activate();
        core::App().SerialMonitorOn = false;
        // Waits from startup are cleared so only ones recorded by the login item would be counted.
        program.seams.sleeper.waits.clear();
        QFile file(own.SettingIniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // One trigger in Chinese and one in English gives exactly two messages, in that order,
        // captioned 提示 and Tips.
        for (int language : {0, 1}) {
            core::App().Setting.Language = language;
            Form1->PanasonicLogin1->trigger();
        }
        EXPECT_EQ(Hex(ownWall.ReadUntilSilence(150)), "") << (value ? value : "missing");
        EXPECT_TRUE(program.seams.sleeper.waits.empty());
        const std::vector<platform::RecordedMessage>& shown = program.seams.messages.shown;
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].caption, "提示");
        EXPECT_EQ(shown[1].caption, "Tips");
        EXPECT_EQ(shown[1].text,
                  "The display login is not set up: set key Argument in section [DisplayLogin] of Setting.ini "
                  "(24 hexadecimal digits).");
        for (const platform::RecordedMessage& m : shown) {
            EXPECT_TRUE(m.text.contains("[DisplayLogin]")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains("Argument")) << m.text.toStdString();
            // The first six characters of a given value, in any letter case, must not appear in
            // either message, so the text names the key without echoing the stored argument.
            if (value) {
                EXPECT_FALSE(m.text.contains(QString(value).left(6), Qt::CaseInsensitive)) << m.text.toStdString();
            }
        }
        // Reopened to check the login item left Setting.ini unchanged.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

}  // namespace
