/*
 * Tests the parameter-file buttons of the main window: saving the list of "name:value" lines to a
 * .cfg file, loading a file back into the list, and applying the lines to the wall over a
 * pseudo-terminal. Each test builds a Program, which prepares a test folder whose COM port 1 is
 * the slave side of a PtyPair and then starts the program through ProgramRun. The file chooser,
 * message boxes and sleeper are scripted through the run's seams: answers are pushed before a
 * click, and what was asked, shown or waited is inspected after it.
 */
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// A file that cannot be opened yields an empty array, so a missing file shows up as a failed
// comparison in the caller rather than here.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper on failure; the calling test goes on,
// and its later byte checks then fail.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Copies the items of ConfigFileList in order, so a whole list can be compared in one expectation.
QStringList ListLines() {
    QStringList lines;
    for (int i = 0; i < Form1->ConfigFileList->count(); ++i) lines << Form1->ConfigFileList->item(i)->text();
    return lines;
}

// Member order matters: folder and wall exist before the constructor body points COM 1 at the pty
// and writes the keys, and run is created last so the program starts with them; destruction runs
// the other way, ending the program before the line and folder go.
struct Program {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    // cmdForm and language land in the SETTING section as decimal strings; the defaults of 0 give
    // the 7-byte frames and Chinese texts seen in the other tests.
    explicit Program(int cmdForm = 0, int language = 0) {
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("SETTING", "CmdForm", QString::number(cmdForm));
        folder.SetKey("SETTING", "Language", QString::number(language));
        run = std::make_unique<ProgramRun>(folder);
    }
    platform::ScopedSeams& seams() { return run->seams; }
};

TEST(ParameterFiles, SavedLoadedAndAppliedByteForByte) {
    Program p(1);
    const QStringList lines = {"CmdVidoBrightness:50", "CmdVidoHue:300", "CmdPIPSource:4"};
    Form1->ConfigFileList->addItems(lines);

    // 保存: the chooser starts with "myFile"; ".cfg" is added.
    p.seams().files.saveAnswers.push_back(p.folder.FilePath("params"));
    // The queued answer has no extension, so the expected file is params.cfg; the chooser was
    // offered "myFile" and one "Config (*.cfg)" filter.
    Form1->suiButton129Click();
    EXPECT_EQ(p.seams().files.saveFileNames, QStringList({"myFile"}));
    EXPECT_EQ(p.seams().files.filters, QStringList({"Config (*.cfg)"}));
    // Each item is followed by CRLF, including the last one.
    const QByteArray file = "CmdVidoBrightness:50\r\nCmdVidoHue:300\r\nCmdPIPSource:4\r\n";
    EXPECT_EQ(ReadBytes(p.folder.FilePath("params.cfg")), file);

    // 导出: the list is replaced by the file's lines.
    Form1->ConfigFileList->clear();
    Form1->ConfigFileList->addItem("old line");
    p.seams().files.openAnswers.push_back(p.folder.FilePath("params.cfg"));
    // "old line" must vanish: the load replaces the list, it does not append to it.
    Form1->suiButton130Click();
    EXPECT_EQ(ListLines(), lines);

    // 应用: one write per line to the selection, each followed by a 10 ms wait.
    Form1->StringGrid1->SetSelection({1, 0, 2, 1});
    std::vector<std::string> sentBeforeEachWait;
    // Each wait reads exactly one 8-byte frame, tying every frame to the wait that follows it; 300
    // goes out as 2C 01 and 4 as 04 00, low byte first.
    p.seams().sleeper.onSleep = [&](int) { sentBeforeEachWait.push_back(Hex(p.wall.ReadCount(8))); };
    Form1->suiButton131Click();
    EXPECT_EQ(p.seams().sleeper.waits, std::vector<int>({10, 10, 10}));
    EXPECT_EQ(sentBeforeEachWait, std::vector<std::string>({"FB B1 12 23 41 32 00 AE", "FB B1 12 23 43 2C 01 AE",
                                                            "FB B1 12 23 61 04 00 AE"}));
    // After the three frames the line stays silent for 100 ms.
    EXPECT_EQ(Hex(p.wall.ReadUntilSilence(100)), "");
    EXPECT_TRUE(p.seams().messages.shown.empty());

    // Saving the loaded lines again writes the same bytes, to a name that
    // already ends in ".cfg", after the operator agreed to replace it.
    p.seams().files.saveAnswers.push_back(p.folder.FilePath("params.cfg"));
    // No answer is queued for the replace prompt this time, yet the file is written; only one
    // YesNo box appears and no "params.cfg.cfg" is made.
    Form1->suiButton129Click();
    ASSERT_EQ(p.seams().messages.shown.size(), 1u);
    EXPECT_EQ(p.seams().messages.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ReadBytes(p.folder.FilePath("params.cfg")), file);
    EXPECT_FALSE(QFile::exists(p.folder.FilePath("params.cfg.cfg")));
}

TEST(ParameterFiles, ReplacingAFileNeedsTheOperatorsYes) {
    Program p;
    WriteBytes(p.folder.FilePath("old.cfg"), "keep\r\n");
    Form1->ConfigFileList->addItem("CmdVidoHue:1");
    // The No is consumed by the replace prompt raised because old.cfg already exists.
    p.seams().messages.answers.push_back(platform::MsgAnswer::No);
    p.seams().files.saveAnswers.push_back(p.folder.FilePath("old"));   // stands for old.cfg
    Form1->suiButton129Click();
    ASSERT_EQ(p.seams().messages.shown.size(), 1u);
    // The prompt names the full path with ".cfg" already added.
    EXPECT_TRUE(p.seams().messages.shown[0].text.contains(p.folder.FilePath("old.cfg")));
    EXPECT_EQ(ReadBytes(p.folder.FilePath("old.cfg")), "keep\r\n");
    // Cancelling the chooser does nothing.
    Form1->suiButton129Click();
    // Both answer queues are now empty, so the open chooser is cancelled too; the box count stays
    // 1 and the list keeps its line.
    Form1->suiButton130Click();
    EXPECT_EQ(p.seams().messages.shown.size(), 1u);
    EXPECT_EQ(ListLines(), QStringList({"CmdVidoHue:1"}));
}

TEST(ParameterFiles, AFileThatCannotBeReadLeavesTheList) {
    Program p;
    Form1->ConfigFileList->addItem("CmdVidoHue:1");
    p.seams().files.openAnswers.push_back(p.folder.FilePath("missing.cfg"));
    // The open fails, one box names the file, and the list is left as it was.
    Form1->suiButton130Click();
    ASSERT_EQ(p.seams().messages.shown.size(), 1u);
    EXPECT_TRUE(p.seams().messages.shown[0].text.contains("missing.cfg"));
    EXPECT_EQ(ListLines(), QStringList({"CmdVidoHue:1"}));
    // Nor can one be written into a folder that is not there.
    p.seams().files.saveAnswers.push_back(p.folder.FilePath("no/such/folder/x"));
    // The failed write raises a second box.
    Form1->suiButton129Click();
    EXPECT_EQ(p.seams().messages.shown.size(), 2u);
}

TEST(ParameterFiles, UnknownNamesAreSkippedAndCounted) {
    struct Case {
        int language;
        const char *text, *caption;
    } cases[] = {
        {0, "2 行的参数名无法识别, 未发送.", "提示"},
        {1, "2 line(s) with an unknown parameter name were not sent.", "Tips"},
    };
    for (const Case& c : cases) {
        // A fresh Program per language, since Language is read from the settings at start.
        Program p(0, c.language);
        Form1->StringGrid1->SetSelection({0, 0, 0, 0});
        Form1->ConfigFileList->addItems({"Brightness:5", "CmdVidoHue:-5", "CmdVidoHue37"});
        Form1->suiButton131Click();
        // Of the three lines only one frame is sent, with one 10 ms wait after it; the box counts
        // the other two lines.
        EXPECT_EQ(Hex(p.wall.ReadUntilSilence(100)), "FB B1 11 11 43 05 AE");
        EXPECT_EQ(p.seams().sleeper.waits, std::vector<int>({10}));
        ASSERT_EQ(p.seams().messages.shown.size(), 1u);
        EXPECT_EQ(p.seams().messages.shown[0].text, c.text);
        EXPECT_EQ(p.seams().messages.shown[0].caption, c.caption);
    }
}

TEST(ParameterFiles, AnEmptyListSendsNothing) {
    Program p;
    // With no lines there is no wait, no box and no byte on the line.
    Form1->suiButton131Click();
    EXPECT_TRUE(p.seams().sleeper.waits.empty());
    EXPECT_TRUE(p.seams().messages.shown.empty());
    EXPECT_EQ(Hex(p.wall.ReadUntilSilence(100)), "");
}

}  // namespace
