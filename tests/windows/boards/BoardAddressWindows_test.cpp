/*
 * Tests for the board address window (Form28) and the automatic-ID window (Form39). Each test
 * starts a whole program run whose COM1 is a pseudo-terminal. Program writes the board model,
 * command layout and wall size into a test settings folder before ProgramRun starts, so the
 * windows are built from those keys. Frames are read back as hex, and closing either window is
 * expected to send kLeave. Rest then checks that nothing follows. The sleeper and message seams
 * record waits and dialogs, and queued answers reply to the dialogs.
 */
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/boards/TForm28.h"
#include "windows/boards/TForm39.h"
#include "windows/main/TForm1.h"
#include "windows/wall/TForm4.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// The frame expected whenever Form28 or Form39 is closed in these tests, whichever model is set.
const char kLeave[] = "F0 B5 00 00 00 00 03 00 00 00 00 00 00 00 BE";

// Members are built in order: folder and wall exist before the constructor body points COM1 at the
// slave end and writes the keys. run is made last so the program reads those keys at start, and it
// is destroyed first.
struct Program {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    // With only a model given, the run uses CmdForm 0 and a 3 by 3 wall.
    Program(int model, int cmdForm = 0, int rows = 3, int cols = 3) {
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("System", "BoardSel", QString::number(model));
        folder.SetKey("SETTING", "CmdForm", QString::number(cmdForm));
        folder.SetKey("SETTING", "Row", QString::number(rows));
        folder.SetKey("SETTING", "Col", QString::number(cols));
        run = std::make_unique<ProgramRun>(folder);
    }
    // Sent reads exactly the given number of bytes, and Rest reads until the link has been silent
    // for 100 ms.
    std::string Sent(int bytes) { return Hex(wall.ReadCount(bytes)); }
    std::string Rest() { return Hex(wall.ReadUntilSilence(100)); }
};

// On model 5, N65 opens Form28 with the ID panel hidden. suiButton1 and suiButton2 each send the
// value of their own list. The frame grows with CmdForm: 8 bytes for layout 1, 9 for layout 2, and
// 7 for layouts 0 and 3, which share a form.
TEST(BoardAddressWindow, EachRowSendsItsOwnValueWithItsCode) {
    struct Case {
        int cmdForm;
        const char *horizontal, *vertical;   // upper list at "5", lower list at "12"
    } cases[] = {
        {0, "FB B1 00 00 CF 05 AE", "FB B1 00 00 CE 0C AE"},
        {1, "FB B1 00 00 CF 05 00 AE", "FB B1 00 00 CE 0C 00 AE"},
        {2, "FB B1 00 00 00 00 CF 05 AE", "FB B1 00 00 00 00 CE 0C AE"},
        {3, "FB B1 00 00 CF 05 AE", "FB B1 00 00 CE 0C AE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmdForm);
        // A new Program for each case destroys the previous run first, so each layout starts from
        // freshly written settings.
        Program p(5, c.cmdForm);
        Form1->N65Click();
        ASSERT_TRUE(Form28->isVisible());
        EXPECT_TRUE(Form28->pl_dunra->isHidden());
        // Index 4 holds "5" and index 11 holds "12", the values named in the case list's comment.
        Form28->suiComboBox2->setCurrentIndex(4);
        Form28->suiComboBox1->setCurrentIndex(11);
        QTest::mouseClick(Form28->suiButton1, Qt::LeftButton);
        const int n = c.cmdForm == 1 ? 8 : c.cmdForm == 2 ? 9 : 7;
        EXPECT_EQ(p.Sent(n), c.horizontal);
        QTest::mouseClick(Form28->suiButton2, Qt::LeftButton);
        EXPECT_EQ(p.Sent(n), c.vertical);
        // Closing sends Leave on every model.
        Form28->close();
        EXPECT_EQ(p.Sent(15), kLeave);
        EXPECT_EQ(p.Rest(), "");
    }
}

// On model 3, showing Form28 reveals pl_dunra and sends a frame at once. Typing 70000 into
// MaskEdit1 sets RandomCode. suiButton3, and then suiButton4 with the two lists at 1 and 2, each
// send a frame.
TEST(BoardAddressWindow, IdPanelOnModelThree) {
    Program p(3, 0, 4, 6);
    // The wall size window's lists give the size (rows 4, columns 6).
    Form28->show();
    EXPECT_FALSE(Form28->pl_dunra->isHidden());
    EXPECT_EQ(p.Sent(15), "F0 B5 00 00 00 00 04 04 06 00 00 00 00 00 BE");
    QTest::keyClicks(Form28->MaskEdit1, "70000");
    EXPECT_EQ(Form28->RandomCode, 70000);
    QTest::mouseClick(Form28->suiButton3, Qt::LeftButton);
    EXPECT_EQ(p.Sent(15), "F0 B5 01 01 07 00 00 00 00 00 00 00 00 00 BE");
    Form28->suiComboBox3->setCurrentIndex(1);
    Form28->suiComboBox4->setCurrentIndex(2);
    QTest::mouseClick(Form28->suiButton4, Qt::LeftButton);
    EXPECT_EQ(p.Sent(15), "F0 B5 01 01 07 00 01 02 03 00 00 00 00 00 BE");
    // reject(), the slot that Escape reaches, also sends kLeave.
    Form28->reject();   // Escape closes too
    EXPECT_EQ(p.Sent(15), kLeave);
    EXPECT_EQ(p.Rest(), "");
}

// On model 3, N65 opens Form39 rather than Form28, sizes its grid from Row 2 and Col 3, and sends
// its entry frame.
TEST(AutomaticIdWindow, ShowSizesTheGridAndEntersIdMode) {
    Program p(3, 0, 2, 3);
    Form1->N65Click();
    ASSERT_TRUE(Form39->isVisible());
    EXPECT_FALSE(Form28->isVisible());
    EXPECT_EQ(Form39->StringGrid1->rowCount(), 2);
    EXPECT_EQ(Form39->StringGrid1->columnCount(), 3);
    EXPECT_EQ(p.Sent(15), "F0 B5 00 00 00 00 04 02 03 00 00 00 00 00 BE");
    Form39->close();
    EXPECT_EQ(p.Sent(15), kLeave);
}

// Six distinct codes give no dialog. btnAuto sends one frame per cell in row-major order, each
// followed by a 100 ms wait, and every cell stays blue.
TEST(AutomaticIdWindow, DistinctCodesGetTheirPositionsInWallOrder) {
    Program p(3, 2, 2, 3);
    Form39->show();
    // Discards the frame sent by show() so the following reads start at the btnAuto frames.
    p.Sent(15);
    const char* codes[2][3] = {{"00001", "00002", "00003"}, {"00004", "00005", "05301"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) Form39->SetCellText(r, c, codes[r][c]);
    std::vector<std::string> sentBeforeEachWait;
    // onSleep runs at each wait, so each entry is the frame written just before that wait. This
    // proves that frame and wait alternate.
    p.run->seams.sleeper.onSleep = [&](int) { sentBeforeEachWait.push_back(p.Sent(15)); };
    QTest::mouseClick(Form39->btnAuto, Qt::LeftButton);
    EXPECT_EQ(p.run->seams.sleeper.waits, std::vector<int>(6, 100));
    EXPECT_EQ(sentBeforeEachWait, std::vector<std::string>({
                                      "F0 B5 00 00 00 01 01 01 01 00 00 00 00 00 BE",
                                      "F0 B5 00 00 00 02 01 01 02 00 00 00 00 00 BE",
                                      "F0 B5 00 00 00 03 01 01 03 00 00 00 00 00 BE",
                                      "F0 B5 00 00 00 04 01 02 01 00 00 00 00 00 BE",
                                      "F0 B5 00 00 00 05 01 02 02 00 00 00 00 00 BE",
                                      "F0 B5 01 04 0B 05 01 02 03 00 00 00 00 00 BE",
                                  }));
    EXPECT_TRUE(p.run->seams.messages.shown.empty());
    // No duplicate: every cell stays blue.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Form39->IdCellColours[r][c], TForm39::kBlue);
    EXPECT_EQ(p.Rest(), "");
}

// 65537 is 65536 + 1, so its low 16 bits equal those of 00001, and the two cells are duplicates.
// The empty cells form a later group. One confirmation dialog appears. Ok sends one frame and
// Cancel sends nothing; neither waits. The duplicate cells turn red in both cases.
TEST(AutomaticIdWindow, ADuplicateAsksAndRenewsTheCodeOnlyOnOk) {
    struct Case {
        platform::MsgAnswer answer;
        const char* sent;
    } cases[] = {
        {platform::MsgAnswer::Ok, "F0 B5 00 00 00 01 00 00 00 00 00 00 00 00 BE"},
        {platform::MsgAnswer::Cancel, ""},
    };
    for (const Case& c : cases) {
        Program p(3, 0, 2, 2);
        Form39->show();
        p.Sent(15);
        // 00001 and 65537 share their low 16 bits; the empty cells form a later group.
        Form39->SetCellText(0, 0, "00001");
        Form39->SetCellText(1, 1, "65537");
        // The answer is queued before the click so the recorded dialog returns it instead of
        // blocking.
        p.run->seams.messages.answers.push_back(c.answer);
        QTest::mouseClick(Form39->btnAuto, Qt::LeftButton);
        ASSERT_EQ(p.run->seams.messages.shown.size(), 1u);
        EXPECT_EQ(p.run->seams.messages.shown[0].text, "重新计算随机ID.");
        EXPECT_EQ(p.run->seams.messages.shown[0].caption, "确认重设");
        EXPECT_EQ(p.run->seams.messages.shown[0].buttons, platform::MsgButtons::OkCancel);
        EXPECT_EQ(p.Rest(), c.sent);
        EXPECT_TRUE(p.run->seams.sleeper.waits.empty());
        EXPECT_EQ(Form39->IdCellColours[0][0], TForm39::kRed);
        EXPECT_EQ(Form39->IdCellColours[0][1], TForm39::kBlue);
        EXPECT_EQ(Form39->IdCellColours[1][0], TForm39::kBlue);
        EXPECT_EQ(Form39->IdCellColours[1][1], TForm39::kRed);
    }
}

// At construction the 1 by 2 size marks cell (0, 1) blue and cell (1, 0) black. Row is then raised
// to 2 before show(), so four empty cells share code 0, form one group and all turn red. Ok sends
// a single frame.
TEST(AutomaticIdWindow, EmptyCellsAreDuplicatesAndCellsBeyondTheStartSizeAreBlack) {
    Program p(3, 0, 1, 2);
    EXPECT_EQ(Form39->IdCellColours[0][1], TForm39::kBlue);
    EXPECT_EQ(Form39->IdCellColours[1][0], TForm39::kBlack);
    // Changed in app state rather than in the file, and picked up by the show() that follows.
    core::App().Setting.Row = 2;
    Form39->show();
    p.Sent(15);
    p.run->seams.messages.answers.push_back(platform::MsgAnswer::Ok);
    QTest::mouseClick(Form39->btnAuto, Qt::LeftButton);
    // Four empty cells, all code 0: one group, the whole wall red.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(Form39->IdCellColours[r][c], TForm39::kRed) << r << c;
    EXPECT_EQ(p.Rest(), "F0 B5 00 00 00 00 00 00 00 00 00 00 00 00 BE");
}

}  // namespace
