/*
 * Tests reading values back from the wall: single bar and list reads, page reads that fill
 * controls and gather "name:value" lines into ConfigFileList, the source read over a selection,
 * "读取所有" with stops and a fatal error midway, and the row layouts switched by ReadEnable and
 * SetBoard. SimulatedWallBoard answers requests on the wall line with 7, 8 or 9-byte frames from
 * the values, ranges and silent answers it is given, and records each request. The fixture starts
 * the program with a command delay of 40 and a one-cell selection; tests then press buttons or
 * trigger menu actions and inspect controls, App state, the setting INI file and the run's
 * recorded events.
 */
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AppState.h"
#include "core/BoardParameters.h"
#include "core/FatalError.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/windows/CleanRun.h"
#include "tests/support/windows/MainWindowTest.h"
#include "windows/Program.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Control;
using testsupport::Hex;
using testsupport::PtyPair;
using testsupport::SimulatedWallBoard;

QStringList Lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// commandByte is the index of the command within a request: 4 for 7-byte frames and 6 for 9-byte
// frames, as used below.
std::vector<std::string> RequestCommands(const SimulatedWallBoard& board, int commandByte) {
    std::vector<std::string> out;
    for (const QByteArray& r : board.Requests()) out.push_back(Hex(r.mid(commandByte, 1)));
    return out;
}

class ReadBackWindow : public testsupport::MainWindowTest {
protected:
    // Start must follow the base SetUp; the delay and selection are set after it so they override
    // what the program loaded.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        RealPollWaits();
        core::App().Setting.CmdDelayTime10Ms = 40;
        Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    }
    // Presses "停止读取" from inside the read, as the operator's click would
    // arrive while pending events run.
    void StopWhenPollsRun() {
        // A zero-delay timer runs only when the event loop processes events, so the stop arrives
        // while the read is polling rather than before it starts.
        QTimer::singleShot(0, Form1, [] { Form1->suiButton97->click(); });
    }
};

TEST_F(ReadBackWindow, ReadButtonShowsTheValueAndTheState) {
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x41, 50);
    // Read requests use B2 and ask with value 01.
    Control<QPushButton>("suiButton15")->click();
    EXPECT_EQ(Form1->suiScrollBar1->value(), 50);
    EXPECT_EQ(Form1->suiEdit1->text(), "50");
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 成功");
    EXPECT_EQ(core::App().LastReadValue, 50);
    EXPECT_EQ(core::App().LastReadOk, 1);
    EXPECT_EQ(Seams().sleeper.waits.back(), 40) << "a bar read ends with CmdDelayTime10Ms ms";
    ASSERT_EQ(board.Requests().size(), 1u);
    EXPECT_EQ(Hex(board.Requests()[0]), "FB B2 11 11 41 01 AE");

    // No reply: the controls keep their values.
    board.SetAnswer(0, 0, 0x41, SimulatedWallBoard::Answer::Silent);
    core::App().Setting.CmdDelayTime10Ms = 3;
    core::App().Setting.Language = 1;
    Control<QPushButton>("suiButton15")->click();
    EXPECT_EQ(Form1->suiScrollBar1->value(), 50);
    EXPECT_EQ(Form1->StatusText(3), "Read State: Failure");
    EXPECT_EQ(core::App().LastReadValue, -1);
    EXPECT_EQ(core::App().LastReadOk, 0);

    // Zero polls: fails at once, the request still goes out.
    core::App().Setting.CmdDelayTime10Ms = 0;
    board.SetAnswer(0, 0, 0x41, SimulatedWallBoard::Answer::Value);
    Seams().sleeper.waits.clear();
    EXPECT_FALSE(Form1->ButtonRead(0x41, Form1->suiScrollBar1, Form1->suiEdit1));
    EXPECT_EQ(Seams().sleeper.waits, std::vector<int>{0});
    EXPECT_TRUE(board.WaitForRequests(3));
}

TEST_F(ReadBackWindow, EightByteRepliesSetTheLimitsBeforeThePosition) {
    core::App().Setting.CmdForm = 1;
    SimulatedWallBoard board(wall, 8);
    board.SetRange(0, 0, 0x65, 300, 0, 1000);
    board.SetRange(0, 0, 0x80, 150, 0, 200);
    board.SetValue(0, 0, 0x41, 299);
    board.SetValue(0, 0, 0xBC, 7);

    // 8-byte replies carry limits too; they are applied first, so 300 fits within 0..1000.
    ASSERT_TRUE(Form1->ButtonRead(0x65, Form1->suiScrollBar15, Form1->suiEdit11));
    EXPECT_EQ(Form1->suiScrollBar15->minimum(), 0);
    EXPECT_EQ(Form1->suiScrollBar15->maximum(), 1000);
    EXPECT_EQ(Form1->suiScrollBar15->value(), 300);
    EXPECT_EQ(Form1->suiEdit11->text(), "300");

    ASSERT_TRUE(Form1->ButtonRead(0x80, Form1->suiScrollBar8, Form1->suiEdit20));
    EXPECT_EQ(Form1->suiScrollBar8->maximum(), 200);
    EXPECT_EQ(Form1->suiScrollBar8->value(), 150);

    // The value is the bar's position, within its limits.
    ASSERT_TRUE(Form1->ButtonRead(0x41, Form1->suiScrollBar1, Form1->suiEdit1));
    EXPECT_EQ(Form1->suiScrollBar1->value(), 100);
    EXPECT_EQ(Form1->suiEdit1->text(), "100");
    EXPECT_EQ(core::App().LastReadValue, 100);

    // A list value beyond its items selects nothing.
    Form1->ComboBox2->setCurrentIndex(1);
    ASSERT_TRUE(Form1->ButtonRead1(0xBC, Form1->ComboBox2));
    EXPECT_EQ(Form1->ComboBox2->currentIndex(), -1);
    EXPECT_EQ(core::App().LastReadValue, 7);
    EXPECT_EQ(Hex(board.Requests()[0]), "FB B2 11 11 65 01 00 AE");
}

TEST_F(ReadBackWindow, NineByteListReadAndTheMainSourcesOfATwoByTwoSelection) {
    core::App().Setting.CmdForm = 2;
    SimulatedWallBoard board(wall, 9);
    board.SetValue(0, 0, 0x45, 2);
    ASSERT_TRUE(Control<QPushButton>("suiButton26") != nullptr);
    // The list read sets index 2 from the 9-byte reply.
    Control<QPushButton>("suiButton26")->click();
    EXPECT_EQ(Form1->suiComboBox10->currentIndex(), 2);

    // Screens (0,1) and (1,0) answer, the others stay silent.
    board.SetValue(0, 1, 0x30, 14);
    board.SetValue(1, 0, 0x30, 0);
    core::App().Setting.CmdDelayTime10Ms = 15;
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    // One source request per screen of the 2x2 selection, each carrying that screen's row and
    // column; only answered screens get a name in their cell, a ScreenSource entry and a SourceN
    // key in the INI file.
    Form1->N55->trigger();
    EXPECT_EQ(RequestCommands(board, 6), (std::vector<std::string>{"45", "30", "30", "30", "30"}));
    const auto requests = board.Requests();
    EXPECT_EQ(Hex(requests[1]), "FB B2 01 01 01 01 30 01 AE");
    EXPECT_EQ(Hex(requests[2]), "FB B2 01 02 01 02 30 01 AE");
    EXPECT_EQ(Hex(requests[3]), "FB B2 02 01 02 01 30 01 AE");
    EXPECT_EQ(Hex(requests[4]), "FB B2 02 02 02 02 30 01 AE");
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 0), "1:1  ");
    EXPECT_EQ(Form1->StringGrid1->CellText(1, 0), "1:2  DVI");
    EXPECT_EQ(Form1->StringGrid1->CellText(0, 1), "2:1  AV");
    EXPECT_EQ(Form1->StringGrid1->CellText(1, 1), "2:2  ");
    EXPECT_EQ(core::App().ScreenSource[1], 10);
    EXPECT_EQ(core::App().ScreenSource[3], 2);
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source1", -1), 10);
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source3", -1), 2);
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source0", -1), -1);
    // One silent screen is enough for the failure status; the end message still appears.
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败") << "not every screen answered";
    EXPECT_EQ(run->events, QStringList{"message: 读取结束!"});
}

TEST_F(ReadBackWindow, PageReadGathersParameterLinesOfTheSuccessfulReads) {
    SimulatedWallBoard board(wall, 7);
    const uint8_t commands[6] = {0x41, 0x40, 0x44, 0x42, 0x45, 0x43};
    for (int i = 0; i < 6; ++i) board.SetValue(0, 0, commands[i], 10 + i);
    // The silent 0x42 read gets no line; 0x45 answers 14, which is beyond the list, yet its line
    // is kept.
    board.SetAnswer(0, 0, 0x42, SimulatedWallBoard::Answer::Silent);
    Form1->PageControl1->setCurrentIndex(0);
    core::App().Setting.CmdDelayTime10Ms = 20;
    Form1->N49->trigger();
    EXPECT_EQ(RequestCommands(board, 4), (std::vector<std::string>{"41", "40", "44", "42", "45", "43"}));
    EXPECT_EQ(Lines(Form1->ConfigFileList), (QStringList{"CmdVidoBrightness:10", "CmdVidoContrast:11",
                                                         "CmdVidoSharpness:12", "CmdVido3DNR:14", "CmdVidoHue:15"}));
    EXPECT_EQ(Form1->suiComboBox10->currentIndex(), -1) << "14 is beyond the list's four items";
    EXPECT_EQ(Form1->suiScrollBar6->value(), 15);
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    EXPECT_EQ(run->events, QStringList{"message: 读取结束!"});

    // Pages without reads succeed at once.
    for (int page : {4, 6, 9}) EXPECT_TRUE(Form1->PageRead(page)) << page;
    EXPECT_EQ(board.Requests().size(), 6u);
}

TEST_F(ReadBackWindow, EveryParameterOfAPageReadHasItsControlOnThatPage) {
    int reads = 0;
    // For each page and parameter read there, the target must exist on that page: bars with bar
    // and edit and no list, others with a list.
    for (int page = 0; page < int(Form1->TabSheets.size()); ++page)
        for (const core::BoardParameter& p : core::BoardParameters()) {
            if (!p.ReadOn(page)) continue;
            ++reads;
            const PageReadTarget* target = Form1->PageReadTargetOf(page, p.Code);
            ASSERT_NE(target, nullptr) << "page " << page << " code " << int(p.Code);
            QWidget* control = target->list;
            if (p.Kind == core::ParameterKind::Bar) {
                EXPECT_TRUE(target->bar && target->edit && !target->list) << int(p.Code);
                control = target->bar;
            }
            ASSERT_NE(control, nullptr) << int(p.Code);
            EXPECT_TRUE(Form1->TabSheets[page]->isAncestorOf(control)) << "page " << page << " code " << int(p.Code);
        }
    // 6 + 7 + 4 + 3 + 22 + 6 + 7 = 55 reads over all pages.
    EXPECT_EQ(reads, 6 + 7 + 4 + 3 + 22 + 6 + 7);
}

TEST_F(ReadBackWindow, RoamingPageReadAsksForThePositionAndSizeByteAndStoresNoLineForIt) {
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x65, 11);
    board.SetValue(0, 0, 0x66, 12);
    board.SetValue(0, 0, 0x67, 13);
    board.SetValue(0, 0, 0x68, 14);
    board.SetValue(0, 0, 0x61, 14);    // DVI
    board.SetValue(0, 0, 0x63, 0x23);  // size 40 %, position 左下
    core::App().BoardSel = 6;
    Form1->suiComboBox1->addItems({"VGA1", "VGA2", "AV1", "AV2", "AV3", "AV4", "DVI1", "HDMI1"});
    // Six reads, but 0x63 fills two lists and gets no line, so five lines.
    EXPECT_TRUE(Form1->PageRead(7));
    EXPECT_EQ(RequestCommands(board, 4), (std::vector<std::string>{"65", "66", "67", "68", "61", "63"}));
    EXPECT_EQ(Lines(Form1->ConfigFileList), (QStringList{"CmdPIPHPos:11", "CmdPIPVPos:12", "CmdPIPHSize:13",
                                                         "CmdPIPVSize:14", "CmdPIPSource:14"}));
    EXPECT_EQ(Form1->suiComboBox1->currentIndex(), 6);
    EXPECT_EQ(Form1->suiComboBox3->currentText(), "40%");
    EXPECT_EQ(Form1->suiComboBox2->currentText(), "左下");

    // A board number beyond the table leaves the source list; a size beyond
    // the list leaves the size list.
    board.SetValue(0, 0, 0x61, 200);
    board.SetValue(0, 0, 0x63, 0x5C);
    Control<QPushButton>("suiButton92")->click();
    EXPECT_EQ(Form1->suiComboBox1->currentIndex(), 6);
    Control<QPushButton>("suiButton91")->click();
    EXPECT_EQ(Form1->suiComboBox3->currentText(), "40%");
    EXPECT_EQ(Form1->suiComboBox2->currentText(), "左上");
}

TEST_F(ReadBackWindow, LightEnginePageRemembersEveryColourEvenAfterAFailedRead) {
    SimulatedWallBoard board(wall, 7);
    core::App().Setting.CmdDelayTime10Ms = 15;
    board.SetValue(0, 0, 0x70, 1);
    // Each colour code answers its offset from 0xD0, e.g. 0xE2 answers 0x12, giving
    // "CmdDlpColorWx:18".
    for (int code = 0xD0; code <= 0xE4; ++code) board.SetValue(0, 0, uint8_t(code), code - 0xD0);
    board.SetAnswer(0, 0, 0xD0, SimulatedWallBoard::Answer::Silent);  // red x
    // 22 requests: 0x70 first, then the 21 colour codes from white x to yellow gain.
    EXPECT_FALSE(Form1->PageRead(5));
    ASSERT_EQ(board.Requests().size(), 22u);
    EXPECT_EQ(Hex(board.Requests()[1]), "FB B2 11 11 E2 01 AE") << "white first";
    EXPECT_EQ(Hex(board.Requests()[21]), "FB B2 11 11 E1 01 AE") << "yellow gain last";
    const auto& v = core::App().DlpColorValues;
    EXPECT_EQ(v[6][0], 0x12) << "white x";
    // The silent red x stores the bar's position left by the white x read, 0x12.
    EXPECT_EQ(v[0][0], 0x12) << "red x failed: the bar's position is remembered";
    EXPECT_EQ(v[0][1], 1) << "red y";
    EXPECT_EQ(v[5][2], 0x11) << "yellow gain";
    EXPECT_EQ(v[4][1], 0x0D) << "magenta y";
    const QStringList lines = Lines(Form1->ConfigFileList);
    // 1 line for 0x70 plus 21 colour reads minus the failed one gives 21.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "CmdImageOrientaionFLip:1");
    EXPECT_EQ(lines[1], "CmdDlpColorWx:18");
    EXPECT_EQ(lines[2], "CmdDlpColorGx:3") << "no line for the failed read";
    EXPECT_EQ(lines[20], "CmdDlpColorYg:17");
}

TEST_F(ReadBackWindow, CompletePipPageReadOpensTheWritesOfModels11And12) {
    core::App().BoardSel = 12;
    Form1->SetBoard();
    SimulatedWallBoard board(wall, 7);
    core::App().Setting.CmdDelayTime10Ms = 15;
    for (uint8_t c : {0x65, 0x66, 0x67}) board.SetValue(0, 0, c, 20);
    const std::array<QPushButton*, 4> writes = {Form1->suiButton72, Form1->suiButton76, Form1->suiButton98,
                                                Form1->suiButton102};
    // The page is greyed for the operator; the buttons' own state is what opens.
    auto usable = [](QPushButton* w) { return w->isEnabledTo(Form1->Panels[2]); };
    // With 0x68 unset the read fails and the writes stay disabled; once every read answers, all
    // four are enabled.
    EXPECT_FALSE(Form1->PageRead(2));
    for (QPushButton* w : writes) EXPECT_FALSE(usable(w)) << w->objectName().toStdString();
    board.SetValue(0, 0, 0x68, 20);
    EXPECT_TRUE(Form1->PageRead(2));
    for (QPushButton* w : writes) EXPECT_TRUE(usable(w)) << w->objectName().toStdString();
}

TEST_F(ReadBackWindow, StopDuringReadAllEndsAfterTheCurrentReadWithoutAMessage) {
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x41, 10);
    Form1->ConfigFileList->addItem("old");
    StopWhenPollsRun();
    // The stop lands during the first read: it completes and updates its bar, the list is cleared
    // without a new line, and no message is shown.
    Form1->Button1->click();  // AccessLevel 0: page 8 first
    EXPECT_EQ(board.Requests().size(), 1u);
    EXPECT_EQ(Form1->suiScrollBar10->value(), 10) << "the current read completes";
    EXPECT_EQ(Form1->ConfigFileList->count(), 0) << "cleared, and no line after the stop";
    EXPECT_TRUE(run->events.isEmpty());
}

TEST_F(ReadBackWindow, StopDuringTheSourcesEndsAfterTheCurrentScreenWithTheMessage) {
    core::App().Setting.CmdDelayTime10Ms = 15;
    Form1->StringGrid1->SetSelection({0, 0, 1, 1});
    {
        SimulatedWallBoard board(wall, 7);
        StopWhenPollsRun();
        // Stopping the source read after its first screen shows the termination message.
        Form1->N55->trigger();
        EXPECT_EQ(board.Requests().size(), 1u);
        EXPECT_EQ(run->events, QStringList{"message: 您终止了读取!"});
    }
    // Within "读取所有": the pages are read, the stop comes with the first screen.
    run->events.clear();
    core::App().Setting.bManYou = 0;
    core::App().Setting.Language = 1;
    core::App().Setting.CmdDelayTime10Ms = 3;
    SimulatedWallBoard board(wall, 7);
    // Once a source request (command 0x30) has gone out, each following wait presses stop; the
    // page reads before it all finish.
    Seams().sleeper.onSleep = [this, &board](int) {
        testsupport::WaitUntilLineRests(wall);
        for (const QByteArray& r : board.Requests())
            if (uint8_t(r[4]) == 0x30) Form1->suiButton97->click();
    };
    Form1->Button1->click();
    EXPECT_EQ(RequestCommands(board, 4),
              (std::vector<std::string>{"41", "40", "44", "42", "80", "81", "52", "65", "66", "67", "68", "30"}));
    EXPECT_EQ(run->events, QStringList{"message: You terminated the read!"});
}

TEST_F(ReadBackWindow, ReadAllWithALoginReadsTheModelsPagesThenTheSources) {
    SimulatedWallBoard board(wall, 7);
    core::App().Setting.CmdDelayTime10Ms = 1;
    core::App().AccessLevel = 1;
    core::App().BoardSel = 10;
    core::App().Setting.bManYou = 1;
    Form1->ConfigFileList->addItem("old");
    // 16 page reads, 22 light-engine reads from 0x70, 6 roaming reads and one source request for
    // the one-cell selection.
    Form1->Button1->click();
    const auto commands = RequestCommands(board, 4);
    ASSERT_EQ(commands.size(), 16u + 22u + 6u + 1u);
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 16),
              (std::vector<std::string>{"41", "40", "44", "42", "45", "43", "80", "81", "52", "53", "9B", "9C", "9A",
                                        "B3", "B4", "BC"}));
    EXPECT_EQ(commands[16], "70");
    EXPECT_EQ(std::vector<std::string>(commands.begin() + 38, commands.end()),
              (std::vector<std::string>{"65", "66", "67", "68", "61", "63", "30"}));
    EXPECT_EQ(Form1->ConfigFileList->count(), 0);
    EXPECT_EQ(Form1->StatusText(3), "读取状态: 失败");
    EXPECT_EQ(run->events, QStringList{"message: 读取结束!"});
}

// A fault thrown by an event's handler while a read of "读取所有" polls (a
// command delay of 3 s): the fatal error is told, and the read ends there,
// without another wait, request or box, in the pages and in the sources.
TEST_F(ReadBackWindow, AFatalErrorDuringReadAllEndsItWithoutAnotherWaitRequestOrBox) {
    // The reads "读取所有" asks for with bManYou 0 and AccessLevel 0, in order.
    const std::vector<std::string> pages = {"41", "40", "44", "42", "80", "81", "52", "65", "66", "67", "68"};
    std::vector<std::string> pagesAndSource = pages;
    pagesAndSource.push_back("30");
    // The last read asked gets no answer: it polls when the fault comes.
    const struct {
        const char* name;
        std::vector<std::string> asked;
    } cases[] = {
        {"during the third read of the first page", {"41", "40", "44"}},
        {"during the first screen of the sources", pagesAndSource},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a program and a line of its own: the halt lasts until
        // the next start, the line counts what it carried.
        run.reset();
        PtyPair line;
        folder.PointComAt(1, line.SlavePath());
        Start();
        core::App().Setting.CmdDelayTime10Ms = 300;
        core::App().Setting.bManYou = 0;  // pages 8 and 2
        Form1->StringGrid1->SetSelection({0, 0, 1, 1});
        SimulatedWallBoard board(line, 7);
        // The last command a case asks for stays silent; every other page command answers 1.
        const auto silent = uint8_t(std::stoi(c.asked.back(), nullptr, 16));
        for (const std::string& p : pages)
            if (const auto command = uint8_t(std::stoi(p, nullptr, 16)); command != silent)
                board.SetValue(0, 0, command, 1);

        bool thrown = false;
        std::vector<int> waitsAtFault;
        // Only 10 ms waits are poll waits; after the line rests the requests are current, and the
        // throw is armed once, when the silent request is the last one sent.
        Seams().sleeper.onSleep = [&](int ms) {
            if (ms != 10) return;
            testsupport::WaitUntilLineRests(line);
            const std::vector<QByteArray> requests = board.Requests();
            if (thrown || requests.empty() || uint8_t(requests.back()[4]) != silent) return;
            thrown = true;
            // Thrown from a queued event so it leaves an event handler run while the read polls;
            // the waits recorded at that moment are kept for comparison.
            QTimer::singleShot(0, qApp, [&] {
                waitsAtFault = Seams().sleeper.waits;
                throw std::runtime_error("page table torn");
            });
        };
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        // Error text goes to a temporary file; RunGuarded reports the fatal status instead of
        // ending the test run.
        const int status = core::RunGuarded([] { Form1->Button1->click(); }, err, &HaltProgram);
        std::fclose(err);
        // Cleared before StartCleanRun so no later wait calls a hook whose captures end with this
        // iteration.
        Seams().sleeper.onSleep = nullptr;
        testsupport::StartCleanRun();

        EXPECT_EQ(status, core::kFatalExitStatus);
        ASSERT_TRUE(thrown);
        EXPECT_EQ(Seams().sleeper.waits, waitsAtFault) << "no wait after the fault";
        EXPECT_EQ(RequestCommands(board, 4), c.asked) << "no request after the fault";
        const QString told = core::FatalErrorText(core::App().Setting.Language, "page table torn");
        EXPECT_EQ(run->events, QStringList{"message: " + told}) << "no box after the fatal one";
        run.reset();
    }
}

TEST_F(ReadBackWindow, ReadEnableSwitchesEveryRowBetweenTheTwoLayouts) {
    // 39 rows; ReadEnable(true) shows the read-only controls and the stacked layout.
    EXPECT_EQ(Form1->ReadBackRows.size(), 39u);
    Form1->ReadEnable(true);
    auto check = [](bool on) {
        for (const PageRow& row : Form1->ReadBackRows) {
            for (QWidget* w : row.ReadBackOnly) EXPECT_EQ(!w->isHidden(), on) << w->objectName().toStdString();
            // What stands beside the name label moves right by what the label
            // needs beyond its 62 pixels; a list widens for its widest item.
            int shift = 0;
            if (row.Label) {
                EXPECT_EQ(row.Label->pos(), on ? QPoint(0, 8) : QPoint(8, 19)) << row.Label->objectName().toStdString();
                EXPECT_EQ(bool(row.Label->alignment() & Qt::AlignHCenter), !on);
                shift = row.Label->width() - 62;
                EXPECT_GE(shift, 0);
            }
            if (row.Minus) {
                EXPECT_EQ(row.Minus->geometry(), on ? QRect(128, 25, 25, 22) : QRect(72 + shift, 12, 25, 25));
            }
            if (row.Plus) {
                EXPECT_EQ(row.Plus->geometry(), on ? QRect(128, 2, 25, 22) : QRect(112 + shift, 12, 25, 25));
            }
            if (row.List) {
                const QRect list = row.List->geometry();
                EXPECT_EQ(list.topLeft(), on ? QPoint(0, 26) : QPoint(72 + shift, 15)) << row.List->objectName().toStdString();
                EXPECT_GE(list.width(), on ? 91 : 57);
                EXPECT_EQ(list.height(), 22);
                // Only a shown list on a visible panel is checked against the panel's width.
                if (!row.List->isHidden() && row.Panel->isVisibleTo(Form1)) {
                    EXPECT_LE(list.right(), row.Panel->width()) << row.List->objectName().toStdString();
                }
            }
            if (row.FrameChanges) {
                EXPECT_EQ(row.Panel->frameShape(), on ? QFrame::NoFrame : QFrame::Panel);
            }
        }
        EXPECT_EQ(!Form1->Button1->isHidden(), on);
        EXPECT_EQ(!Form1->suiButton97->isHidden(), on);
        EXPECT_EQ(Form1->N49->isVisible(), on);
        EXPECT_EQ(Form1->N55->isVisible(), on);
    };
    check(true);
    Form1->ReadEnable(false);
    check(false);
    // A second ReadEnable(false) leaves the same layout.
    Form1->ReadEnable(false);
    check(false);
    EXPECT_EQ(Control<QFrame>("Panel5")->frameShape(), QFrame::Panel) << "降噪 changes its frame";
    EXPECT_EQ(Form1->Panel12->frameShape(), QFrame::NoFrame) << "框架开关 keeps its frame";
    // A row hidden for the model stays hidden.
    core::App().BoardSel = 11;
    core::App().Setting.bReadEn = 1;
    Form1->SetBoard();
    // SetBoard hides Panel13 for model 11, and turning read-back on does not show it again.
    EXPECT_TRUE(Form1->Panel13->isHidden());
    check(true);
    EXPECT_TRUE(Form1->Panel13->isHidden());
}

TEST_F(ReadBackWindow, ModelRowsOfSetBoard) {
    core::App().AccessLevel = 1;
    core::App().BoardSel = 3;
    // Model 3 hides tabs 2, 7 and 9 and several rows, disables two groups and shortens two lists.
    Form1->SetBoard();
    for (int tab : {2, 7, 9}) EXPECT_FALSE(Form1->PageControl1->isTabVisible(tab)) << tab;
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->GroupBox4, Form1->Panel49, Form1->Panel59, Form1->Panel60,
                                                      Form1->Panel61, Form1->Panel62, Form1->Panel64, Form1->Panel65,
                                                      Form1->BitBtn16})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(Form1->Panel44->isEnabled());
    EXPECT_FALSE(Form1->GroupBox2->isEnabled());
    auto items = [](QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    };
    EXPECT_EQ(items(Form1->suiComboBox14), (QStringList{"Normal", "180"}));
    EXPECT_EQ(items(Form1->suiComboBox9), (QStringList{"Off", "On", "AUTO"}));
    // Index 2 exists only in model 3's list; after switching models the list falls back to 0.
    Form1->suiComboBox9->setCurrentIndex(2);

    core::App().BoardSel = 5;
    core::App().Setting.bManYou = 0;
    Form1->SetBoard();
    EXPECT_TRUE(Form1->PageControl1->isTabVisible(2));
    EXPECT_FALSE(Form1->PageControl1->isTabVisible(7));
    EXPECT_FALSE(Form1->PageControl1->isTabVisible(9)) << "其他控制 is for model 1";
    EXPECT_FALSE(Form1->GroupBox4->isHidden());
    EXPECT_FALSE(Form1->BitBtn16->isHidden());
    EXPECT_TRUE(Form1->Panel44->isEnabled());
    EXPECT_TRUE(Form1->GroupBox2->isEnabled());
    EXPECT_EQ(items(Form1->suiComboBox14), (QStringList{"Normal", "90", "180", "270"}));
    EXPECT_EQ(items(Form1->suiComboBox9), (QStringList{"Off", "On"}));
    EXPECT_EQ(Form1->suiComboBox9->currentIndex(), 0) << "the item chosen before is gone";
    EXPECT_FALSE(Form1->Panel12->isHidden());
    EXPECT_TRUE(Form1->Panel33->isHidden());
    EXPECT_FALSE(Form1->BitBtn5->isHidden());

    // With bManYou 1, tab 7 is shown instead of tab 2; none of these SetBoard calls sends a byte.
    core::App().Setting.bManYou = 1;
    Form1->SetBoard();
    EXPECT_FALSE(Form1->PageControl1->isTabVisible(2));
    EXPECT_TRUE(Form1->PageControl1->isTabVisible(7));
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
