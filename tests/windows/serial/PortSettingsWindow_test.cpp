/*
 * Drives the port settings window over five pseudo-terminals that stand in for COM1 to COM5. Each
 * test starts the program on a FiveLinks folder, opens the window through Form1->N7Click and
 * clicks its boxes and buttons. It then reads the outcome back as short strings: open links, port
 * numbers, checked boxes of rows 2 to 6, enabled buttons of rows 1 to 6 and the five matrix flags.
 * Row dialogs are answered in order by the lambdas queued in run.dialogAnswers, and run.events
 * records the messages and dialogs.
 */
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/SerialLink.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/serial/TForm27.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// A missing or unreadable file gives an empty string, so before-and-after comparisons still work.
QString ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Five pseudo-terminals standing in for COM1..COM5; links 2..5 configured
// on them so that every link is open after start-up.
struct FiveLinks {
    TestFolder folder;
    // Indexed by COM number; slot 0 stays empty.
    std::array<std::unique_ptr<PtyPair>, 6> pty;
    // With false, links 2 to 5 get no port key, so the save test sees exactly what Save adds to
    // the file.
    explicit FiveLinks(bool configureMatrixLinks = true) {
        for (int n = 1; n <= 5; ++n) {
            pty[n] = std::make_unique<PtyPair>();
            folder.PointComAt(n, pty[n]->SlavePath());
            if (n > 1 && configureMatrixLinks)
                folder.SetKey(QString("YbCommDevice%1 Com Set").arg(n), "PortNo", QString::number(n));
        }
    }
};

// Which links are open and their port numbers, "12345" / "1.3.5" style.
std::string OpenLinks() {
    std::string s;
    // For example, "12..." means links 1 and 2 are open and links 3 to 5 are closed.
    for (int n = 1; n <= 5; ++n) s += core::YbCommDevice(n).Active() ? char('0' + n) : '.';
    return s;
}
std::string Ports() {
    std::string s;
    // One digit per link, with 0 for no port, as in "12000"; only single-digit port numbers read
    // correctly.
    for (int n = 1; n <= 5; ++n) s += char('0' + core::YbCommDevice(n).PortNo());
    return s;
}
std::string Boxes() {
    std::string s;
    // Rows 2 to 6 are the shared, AV, VGA, DVI and YUV boxes, in the order Flags uses.
    for (int row = 2; row <= 6; ++row) s += Form27->RowBox(row)->isChecked() ? 'x' : '.';
    return s;
}
std::string Buttons() {
    std::string s;
    for (int row = 1; row <= 6; ++row) s += Form27->RowButton(row)->isEnabled() ? 'e' : '-';
    return s;
}
std::string Flags() {
    const core::LinkFlags& f = core::App().Links;
    std::string s;
    for (int v : {f.MatrixUseComOnly, f.AVMatrixUseComOnly, f.VGAMatrixUseComOnly, f.DVIMatrixUseComOnly,
                  f.YUVMatrixUseComOnly})
        s += char('0' + v);
    return s;
}

// Each case writes the five stored flags, starts with all links open, opens the window and clicks
// at most one box. Showing applies the stored flags' rules, and a click applies the clicked box's
// rule. For example, checking DVI (row 5) checks only that box and enables the row 1 and row 5
// buttons. It also closes links 2, 3 and 5 with port 0, while link 4 keeps port 4.
TEST(PortSettingsWindow, RulesOnTheLinks) {
    struct Case {
        const char* what;
        const char* stored;   // flags in "Setting.ini": shared, AV, VGA, DVI, YUV
        int clickRow;         // 0: none, just show
        const char *boxes, *buttons, *flags, *open, *ports;
    } cases[] = {
        {"showing with nothing stored changes nothing", "00000", 0, ".....", "e-----", "00000", "12345", "12345"},
        {"checking AV closes links 3 to 5", "00000", 3, ".x...", "e-e---", "01000", "12...", "12000"},
        {"checking DVI closes 2, 3 and 5", "00000", 5, "...x.", "e---e-", "00010", "1..4.", "10040"},
        {"the file with the shared and AV flags shows only the shared box", "11000", 0, "x....", "ee----", "10000",
         "12...", "12000"},
        {"AV while the shared box is checked: link 2 closed first", "10000", 3, ".x...", "e-e---", "01000", "1....",
         "10000"},
        // Showing checks VGA and YUV, whose rules close link 2 and link 4.
        {"the shared box while VGA and YUV are checked", "00101", 2, "x....", "ee----", "10000", "1....", "10000"},
        {"unchecking the shared box closes link 2", "10000", 2, ".....", "e-----", "00000", "1....", "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FiveLinks links;
        const char* keys[5] = {"MatrixUseComOnly", "AVMatrixUseComOnly", "VGAMatrixUseComOnly", "DVIMatrixUseComOnly",
                               "YUVMatrixUseComOnly"};
        // Each character of stored becomes one key's value, "0" or "1".
        for (int i = 0; i < 5; ++i) links.folder.SetKey("YbCommDevice", keys[i], QString(QChar(c.stored[i])));
        ProgramRun run(links.folder);
        ASSERT_EQ(OpenLinks(), "12345");
        Form1->N7Click();
        ASSERT_TRUE(Form27->isVisible());
        if (c.clickRow) Form27->RowBox(c.clickRow)->click();
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(OpenLinks(), c.open);
        EXPECT_EQ(Ports(), c.ports);
        // No rule may show a message or open a dialog.
        EXPECT_TRUE(run.events.isEmpty()) << run.events.join("\n").toStdString();
    }
}

// Cancel hides the window without writing the file, yet the clicked AV flag stays set in memory.
// The next show reloads the file and clears it.
TEST(PortSettingsWindow, CancelKeepsClickedFlagsUntilTheNextShow) {
    FiveLinks links;
    ProgramRun run(links.folder);
    Form1->N7Click();
    Form27->CheckBox2->click();
    const QString before = ReadFile(links.folder.SettingIniPath());
    QTest::mouseClick(Form27->BitBtn5, Qt::LeftButton);
    EXPECT_FALSE(Form27->isVisible());
    EXPECT_EQ(Flags(), "01000");
    EXPECT_EQ(ReadFile(links.folder.SettingIniPath()), before);
    // The next show reloads the file, whose AV flag is 0: AV's rule closes link 2.
    Form1->N7Click();
    EXPECT_EQ(Flags(), "00000");
    EXPECT_EQ(Boxes(), ".....");
    EXPECT_EQ(Ports(), "10000");
}

// After VGA is checked, the button clicked next opens link 3's dialog, answered with port 3. Save
// reopens link 1 and opens link 3. The file gains link 3's nine port keys, the zero port numbers
// of links 2, 4 and 5 and the five flags, all with CRLF endings. The status bar shows link 1 in
// the set language.
TEST(PortSettingsWindow, SaveWritesPortsThenFlagsReopensAndShowsTheStatus) {
    struct Case {
        int language;
        const char *t0, *t1, *t2;
    } cases[] = {
        {1, "Serial: COM1", "Baud: 9600", "Com Satus: Open"},
        {0, "串口: COM1", "波特率: 9600", "串口状态: 打开"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        FiveLinks links(false);
        links.folder.SetKey("SETTING", "Language", QString::number(c.language));
        ProgramRun run(links.folder);
        const QString before = ReadFile(links.folder.SettingIniPath());
        Form1->N7Click();
        Form27->CheckBox3->click();   // VGA: its link gets a port from its dialog
        run.dialogAnswers.push_back([](platform::SerialLink& link) {
            link.SetPortNo(3);
            return true;
        });
        QTest::mouseClick(Form27->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(run.events.join("|").toStdString(), "dialog: link 3");
        // Link 1 was closed meanwhile: Save opens it again.
        core::YbCommDevice(1).SetActive(false);
        QTest::mouseClick(Form27->BitBtn6, Qt::LeftButton);
        EXPECT_FALSE(Form27->isVisible());
        EXPECT_EQ(OpenLinks(), "1.3..");
        EXPECT_EQ(ReadFile(links.folder.SettingIniPath()),
                  before +
                      "[YbCommDevice3 Com Set]\r\nPortNo=3\r\nBaud=6\r\nParity=0\r\nByteSize=8\r\nStopBits=0\r\n"
                      "FlowControl=0\r\nAutoAnswer=0\r\nInBufSize=8192\r\nOutBufSize=8192\r\n"
                      "[YbCommDevice2 Com Set]\r\nPortNo=0\r\n[YbCommDevice4 Com Set]\r\nPortNo=0\r\n"
                      "[YbCommDevice5 Com Set]\r\nPortNo=0\r\n"
                      "[YbCommDevice]\r\nMatrixUseComOnly=0\r\nAVMatrixUseComOnly=0\r\nVGAMatrixUseComOnly=1\r\n"
                      "DVIMatrixUseComOnly=0\r\nYUVMatrixUseComOnly=0\r\n");
        EXPECT_EQ(Form1->StatusText(0), c.t0);
        EXPECT_EQ(Form1->StatusText(1), c.t1);
        EXPECT_EQ(Form1->StatusText(2), c.t2);
    }
}

// COM1 points at a path that does not exist, so link 1 cannot open on Save. A message comes first,
// then link 1's dialog, and the status bar reports failure.
TEST(PortSettingsWindow, SaveWithAWallLinkThatFailsShowsItsErrorThenItsDialog) {
    TestFolder folder;
    folder.PointComAt(1, folder.FilePath("missing-device"));
    folder.SetKey("SETTING", "Language", "1");
    ProgramRun run(folder);
    run.events.clear();
    core::YbCommDevice(1).SetBaud(20);   // out of range: the baud text is the prefix alone
    Form1->N7Click();
    QTest::mouseClick(Form27->BitBtn6, Qt::LeftButton);
    ASSERT_EQ(run.events.size(), 2) << run.events.join("\n").toStdString();
    EXPECT_TRUE(run.events[0].startsWith("message: "));
    EXPECT_EQ(run.events[1], "dialog: link 1");
    EXPECT_EQ(Form1->StatusText(0), "Serial: COM1");
    EXPECT_EQ(Form1->StatusText(1), "Baud: ");
    EXPECT_EQ(Form1->StatusText(2), "Com Satus: failure");
}

// A dialog answered false leaves the file as it was. The second dialog sets port 2 and baud 12 and
// answers true, which writes link 2's section with all nine keys.
TEST(PortSettingsWindow, RowDialogWritesTheNineKeysOfItsLinkOnlyOnOk) {
    FiveLinks links;
    ProgramRun run(links.folder);
    Form1->N7Click();
    Form27->CheckBox2->click();   // AV: row 3's button, link 2
    run.dialogAnswers.push_back([](platform::SerialLink&) { return false; });
    const QString before = ReadFile(links.folder.SettingIniPath());
    QTest::mouseClick(Form27->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ReadFile(links.folder.SettingIniPath()), before);
    run.dialogAnswers.push_back([](platform::SerialLink& link) {
        link.SetPortNo(2);
        link.SetBaud(12);
        return true;
    });
    QTest::mouseClick(Form27->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(run.events.join("|").toStdString(), "dialog: link 2|dialog: link 2");
    EXPECT_TRUE(ReadFile(links.folder.SettingIniPath())
                    .contains("[YbCommDevice2 Com Set]\r\nPortNo=2\r\nBaud=12\r\nParity=0\r\nByteSize=8\r\n"
                              "StopBits=0\r\nFlowControl=0\r\nAutoAnswer=0\r\nInBufSize=8192\r\nOutBufSize=8192\r\n"));
}

}  // namespace
