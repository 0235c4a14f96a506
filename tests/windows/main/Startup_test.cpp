/*
 * Tests the main program's start and close through ProgramRun, with a temporary folder holding
 * Setting.ini and a pseudo-terminal as the serial port of COM1. The shown notices, messages and
 * link dialogs are collected in run.events, and bytes the program sends are read back from the
 * terminal. The tests cover an empty folder, a settings file that is a pipe, the power-on frame,
 * failing links and their dialogs, the keys written on close, out-of-range settings, menu
 * visibility, the creation of the child windows, and which page and panel show. Some tests call
 * run.Activate before checking what the visible window shows.
 */
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>
#include <QCheckBox>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm4.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Returns an empty string when the file cannot be opened.
QString ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Startup, EmptyFolderCreatesSettingsOpensOnlyLinkOneAndSendsNothing) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    ProgramRun run(folder);
    EXPECT_TRUE(QFile::exists(folder.SettingIniPath()));
    EXPECT_TRUE(core::YbCommDevice(1).Active());
    // Links 2 to 5 are given no device in an empty folder, so none of them is open.
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(core::YbCommDevice(n).Active()) << n;
    EXPECT_TRUE(run.events.isEmpty()) << run.events.join("\n").toStdString();
    run.Activate();
    // Waiting 150 ms with nothing arriving shows the start sends no frame unless Began is set.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), "");
    EXPECT_EQ(Form1->StatusText(0), "串口: COM1");
    // Built-in texts lose their trailing blanks.
    EXPECT_EQ(Form1->StatusText(1), "波特率:9600");
    EXPECT_EQ(Form1->StatusText(2), "串口状态: 打开");
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");
    EXPECT_EQ(Form1->ListBox1->count(), 16);
    EXPECT_EQ(Form1->ListBox1->item(15)->text(), "模式16");
    // With no settings the grid has three rows and three columns.
    EXPECT_EQ(core::App().Setting.Row, 3);
    EXPECT_EQ(Form1->StringGrid1->rowCount(), 3);
    EXPECT_EQ(Form1->StringGrid1->columnCount(), 3);
    // CellText takes the column first. Column 2, row 1 is labelled "2:3", that is row 2, column 3,
    // counting from one.
    EXPECT_EQ(Form1->StringGrid1->CellText(2, 1), "2:3  ");
}

// lstat is used so a symlink is not followed; only the path itself counts as a pipe.
bool IsPipe(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A pipe as "Setting.ini", there at start or put in place while the program
// runs: nothing waits for it, it is told once, and the start goes on with
// the defaults.
TEST(Startup, ASettingsFileThatIsAPipeNeverHangsTheProgramAndIsToldOnce) {
    // In the first case the pipe is there before start. In the second, the settings file starts as
    // a regular file pointing COM1 at the terminal and is swapped for a pipe after activation.
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at start" : "while running");
        TestFolder folder;
        PtyPair wall;
        const QByteArray path = QFile::encodeName(folder.SettingIniPath());
        if (atStart)
            ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
        else
            folder.PointComAt(1, wall.SlavePath());
        ProgramRun run(folder);
        run.Activate();
        if (!atStart) {
            // No notice may exist before the swap, so the single notice counted later comes from
            // the pipe.
            ASSERT_TRUE(run.events.isEmpty()) << run.events.join('\n').toStdString();
            ASSERT_TRUE(QFile::remove(folder.SettingIniPath()));
            ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
            // The click gives the running program a reason to reach the settings file after the
            // swap.
            Form1->suiCheckBox1->click();
        }
        // In both cases the grid keeps the default three rows.
        EXPECT_EQ(core::App().Setting.Row, 3);
        EXPECT_EQ(Form1->StringGrid1->rowCount(), 3);
        // Even after this second change, still exactly one event must exist, so the pipe is
        // reported only once.
        Form1->N18->trigger();   // English: a change, kept in memory
        EXPECT_EQ(core::App().Setting.Language, 1);
        ASSERT_EQ(run.events.size(), 1) << run.events.join('\n').toStdString();
        // The program reports the canonical path, so the expected text resolves symlinks in the
        // folder path too.
        const QString shown = QFileInfo(folder.Path()).canonicalFilePath() + "/Setting.ini";
        EXPECT_TRUE(run.events[0].startsWith("notice: ")) << run.events[0].toStdString();
        // Not read at start: both languages; read at start: the window language (Simplified Chinese then).
        if (atStart)
            EXPECT_TRUE(run.events[0].contains("Settings cannot be saved to " + shown + " (not a regular file).")) << run.events[0].toStdString();
        else
            EXPECT_TRUE(run.events[0].startsWith("notice: 设置无法保存到 " + shown + "（不是普通文件）。")) << run.events[0].toStdString();
        // Only the at-start notice carries the English text.
        EXPECT_EQ(run.events[0].contains("Settings cannot be saved"), atStart) << run.events[0].toStdString();
        EXPECT_TRUE(IsPipe(folder.SettingIniPath()));
    }
}

// Each CmdForm value gives a different frame layout. Values 0 and 3 give seven bytes, 1 adds a
// zero byte before the final AE, and 2 adds two zero bytes after FB B0 00 00.
TEST(Startup, BeganSendsOnePowerOnFrameToEveryBoardPerLayout) {
    struct Case {
        const char* cmdForm;
        const char* frame;
    } cases[] = {
        {"0", "FB B0 00 00 10 01 AE"},
        {"3", "FB B0 00 00 10 01 AE"},
        {"1", "FB B0 00 00 10 01 00 AE"},
        {"2", "FB B0 00 00 00 00 10 01 AE"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        PtyPair wall;
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("SETTING", "Began", "1");
        folder.SetKey("SETTING", "CmdForm", c.cmdForm);
        ProgramRun run(folder);
        // Sent during the main window's creation, before it is shown.
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_EQ(Hex(wall.ReadUntilSilence(150)), c.frame) << c.cmdForm;
        EXPECT_TRUE(Form1->windowState() & Qt::WindowMinimized) << "AutoPowerOn starts minimised";
    }
}

// COM1 and COM2 point at paths that do not exist, and COM3 at a working terminal.
TEST(Startup, FailedLinkShowsItsTextThenItsDialogAndConfirmedSettingsAreWritten) {
    TestFolder folder;
    PtyPair link3;
    folder.PointComAt(1, folder.FilePath("no-such-device"));
    folder.PointComAt(2, folder.FilePath("also-missing"));
    folder.PointComAt(3, link3.SlavePath());
    folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
    folder.SetKey("YbCommDevice3 Com Set", "PortNo", "3");
    // The false argument holds back the start, so the dialog answers can be queued before
    // run.Start.
    ProgramRun run(folder, {}, false);
    // The first failing link's dialog is confirmed with baud 12 and parity 2. The second link's
    // dialog is cancelled.
    run.dialogAnswers.push_back([](platform::SerialLink& link) {
        link.SetBaud(12);
        link.SetParity(2);
        return true;
    });
    run.dialogAnswers.push_back([](platform::SerialLink&) { return false; });
    run.Start();
    // Each failed link yields a message naming its port, followed at once by its dialog, in link
    // order.
    ASSERT_EQ(run.events.size(), 4) << run.events.join("\n").toStdString();
    EXPECT_TRUE(run.events[0].startsWith("message: ") && run.events[0].contains("COM1")) << run.events[0].toStdString();
    EXPECT_EQ(run.events[1], "dialog: link 1");
    EXPECT_TRUE(run.events[2].startsWith("message: ") && run.events[2].contains("COM2")) << run.events[2].toStdString();
    EXPECT_EQ(run.events[3], "dialog: link 2");
    EXPECT_FALSE(core::YbCommDevice(1).Active()) << "not reopened after the dialog";
    EXPECT_TRUE(core::YbCommDevice(3).Active());
    EXPECT_FALSE(core::YbCommDevice(4).Active());
    const QString text = ReadFile(folder.SettingIniPath());
    // A confirmed dialog writes the whole port section with CRLF line ends, defaults included.
    EXPECT_TRUE(text.contains("[YbCommDevice1 Com Set]\r\nPortNo=1\r\nBaud=12\r\nParity=2\r\nByteSize=8\r\nStopBits=0\r\n"
                              "FlowControl=0\r\nAutoAnswer=0\r\nInBufSize=8192\r\nOutBufSize=8192\r\n"))
        << text.toStdString();
    // The cancelled link's section still holds only PortNo, followed directly by the next section.
    EXPECT_TRUE(text.contains("[YbCommDevice2 Com Set]\r\nPortNo=2\r\n[")) << "cancelled: nothing written";
}

TEST(Startup, ClosingWritesExactlyTwoKeys) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    ProgramRun run(folder);
    run.Activate();
    const QString before = ReadFile(folder.SettingIniPath());
    core::App().ListLeng = 3;
    core::App().MatrixRollOnOff = true;
    // Row is changed only in memory, so closing must not save it.
    core::App().Setting.Row = 7;  // changed but not written by its window: not saved
    Form1->FormClose();
    // Closing appends exactly the two sections, in this order, after the file's earlier text.
    EXPECT_EQ(ReadFile(folder.SettingIniPath()), before + "[WallPopList]\r\nListLeng=3\r\n[MatrixRoll]\r\nOnOff=1\r\n");
}

// Every value is out of range or unreadable. The start must still produce a grid clamped to one
// row and thirty columns, and ListLeng capped at 1024.
TEST(Startup, HostileSettingsStartWithAUsableGrid) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    for (auto [sec, key, value] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"SETTING", "Row", "0"}, {"SETTING", "Col", "99"}, {"System", "BoardSel", "200"},
             {"WallPopList", "ListLeng", "5000"}, {"Unit1", "Source5", "77"}, {"SETTING", "CmdDelayTime10Ms", "-9"},
             {"Matrix", "Matrix_AV_DelayTime", "-1"}, {"SETTING", "Language", "text"}, {"Wall", "Wall_Mode", "99"},
             {"Unit1", "suiComboBox2", "44"}, {"SETTING", "CmdForm", "77"}})
        folder.SetKey(sec, key, value);
    ProgramRun run(folder);
    run.Activate();
    EXPECT_EQ(Form1->StringGrid1->rowCount(), 1);
    EXPECT_EQ(Form1->StringGrid1->columnCount(), 30);
    EXPECT_EQ(Form1->StringGrid1->CellText(5, 0), "1:6  ");
    EXPECT_EQ(Form1->StringGrid1->CellText(29, 0), "1:30  ");
    // A selection reaching the last of the thirty columns is accepted as it stands.
    Form1->StringGrid1->SetSelection({2, 0, 29, 0});
    EXPECT_EQ(Form1->Selection().Right, 29);
    EXPECT_EQ(core::App().ListLeng, 1024);
}

TEST(Startup, CameraAndDisplayMenusFollowTheMatrixProtocols) {
    struct Case {
        const char* av;
        const char* vga;
        bool camera, login;
    } cases[] = {{"0", "0", false, false}, {"16", "0", true, false}, {"0", "52", true, false}, {"88", "3", false, true}};
    for (const Case& c : cases) {
        TestFolder folder;
        PtyPair wall;
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("Matrix", "AV_Company", c.av);
        folder.SetKey("Matrix", "VGA_Company", c.vga);
        ProgramRun run(folder);
        EXPECT_EQ(Form1->N26->isVisible(), c.camera) << c.av;
        EXPECT_EQ(Form1->N63->isVisible(), c.camera) << c.av;
        EXPECT_EQ(Form1->PanasonicLogin1->isVisible(), c.login) << c.av;
        EXPECT_EQ(Form1->PanasonicLogout1->isVisible(), c.login) << c.av;
    }
}

}  // namespace

namespace {

// Checks that 36 top-level Form windows besides Form1 exist, each hidden and with its caption.
TEST(Startup, CreatesTheWindowsOnceWithTheirCaptions) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    ProgramRun run(folder);
    const std::pair<const char*, const char*> windows[] = {
        {"Form2", "关机"},           {"Form3", "系统初始化"},     {"Form4", "幕墙设置"},       {"Form5", "关于"},
        {"Form6", "色差调整"},       {"Form7", "系统保存"},       {"Form10", "矩阵设置"},      {"Form11", "标志设置"},
        {"Form12", "设计者"},        {"Form13", "高级功能"},      {"Form14", "输入控制"},      {"Form18", "ADC调整"},
        {"Form19", "矩阵输出选择"},  {"Form20", "重显率"},        {"Form21", "任意拼接控制窗口"}, {"Form22", "设置矩阵输入名"},
        {"Form23", "虚拟键盘"},      {"Form24", "串口信息显示窗口"}, {"Form26", "定时系统"},    {"Form27", "串口设置"},
        {"Form29", "工厂菜单入口"},  {"Form30", "颜色工具栏"},    {"Form31", "云台控制"},      {"Form8", "预案模式重命名"},
        {"Form9", "系统设置"},       {"Form16", "用户登录"},      {"Form28", "设置地址"},      {"Form25", "漫游控制窗口"},
        {"Form33", "温度控制"},      {"Form34", "矩阵输出选择"},  {"Form35", "矩阵轮询设置"},  {"Form17", "矩阵参数设置"},
        {"Form36", "字幕叠加"},      {"Form37", "色差修正"},      {"Form38", "虚拟键盘"},      {"Form39", "自动设置ID"},
    };
    // Windows are matched by object name, because some captions repeat: Form19 and Form34 share
    // one, as do Form23 and Form38.
    QStringList created;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith("Form") && w->objectName() != "Form1") created << w->objectName();
    EXPECT_EQ(created.size(), 36);
    for (auto [name, caption] : windows) {
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == name) w = t;
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->windowTitle(), caption) << name;
        EXPECT_FALSE(w->isVisible()) << name;
    }
}

TEST(Startup, OpensOnTheRoamingPageWhenRoamingIsOnElseOnPictureInPicture) {
    const struct {
        const char* bManYou;
        const char* page;
    } cases[] = {{"1", "TabSheet8"}, {"0", "TabSheet3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bManYou);
        TestFolder folder;
        PtyPair wall;
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("SETTING", "bManYou", c.bManYou);
        ProgramRun run(folder);
        run.Activate();
        EXPECT_EQ(Form1->PageControl1->currentWidget()->objectName(), c.page);
        const int page = Form1->PageControl1->currentIndex();
        // Panels is indexed by page, so the current page's panel must be shown.
        EXPECT_FALSE(Form1->Panels[page]->isHidden()) << "the page shows its panel";
    }
}

TEST(Startup, PagesShowOnlyTheirOwnPanel) {
    TestFolder folder;
    PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    folder.SetKey("SETTING", "bManYou", "0");
    ProgramRun run(folder);
    QTabWidget* pages = Form1->PageControl1;
    // With roaming off, only tabs 2 and 8 are visible at start.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pages->isTabVisible(i), i == 2 || i == 8) << i;
    // Page 9 has no entry among the nine panels, so changing to it leaves all of them hidden.
    for (int page = 0; page < 10; ++page) {
        Form1->PageControl1Change(page);
        for (int p = 0; p < 9; ++p) EXPECT_EQ(!Form1->Panels[p]->isHidden(), p == page) << page << "/" << p;
    }
}

}  // namespace
