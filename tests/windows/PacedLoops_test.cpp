// Every paced loop a window starts checks before each send, as a recall
// does: once the program's end has ended paced steps (the main window's
// close has begun) it sends nothing, not even its first frame. Run while
// the program runs, each sends.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/AppState.h"
#include "platform/ProgramEnd.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "wall/WallPower.h"
#include "windows/boards/TForm39.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/wall/TForm21.h"

namespace {

using testsupport::Hex;

// Each loop runs twice, each time with a fresh folder, wall line and program. With the close begun
// it must send nothing and make no pause; while running it must send something.
TEST(PacedLoops, NoneSendsOnceTheProgramsEndEndedItsSteps) {
    const struct {
        const char* name;
        std::function<void()> prepare, run;
    } loops[] = {
        {"a power-on screen by screen",
         [] {
             // A delay of 1 keeps the pauses between screens short in the running pass.
             core::App().Setting.PowerDelayTime10Ms = 1;
             // Selects across both columns of the 1 x 2 wall the folder sets up, so there is more
             // than one screen to power on.
             Form1->StringGrid1->SetSelection({0, 0, 1, 0});
         },
         [] { wall::PowerOnSelection(); }},
        {"a parameter file applied", [] { Form1->ConfigFileList->addItems({"CmdVidoHue:1", "CmdVidoHue:2"}); },
         [] { Form1->suiButton131Click(); }},
        {"the automatic ID's positions",
         [] {
             // Two IDs give the automatic-ID loop positions to send.
             Form39->SetCellText(0, 0, "00001");
             Form39->SetCellText(0, 1, "00002");
         },
         [] { Form39->btnAutoClick(); }},
        {"a free splice",
         [] {
             QLineEdit* edits[6] = {Form21->Edit1, Form21->Edit2, Form21->Edit3,
                                    Form21->Edit4, Form21->Edit5, Form21->Edit6};
             const char* texts[6] = {"3200", "1800", "1600", "0", "800", "1800"};
             for (int i = 0; i < 6; ++i) edits[i]->setText(texts[i]);
         },
         [] { Form21->BitBtn1Click(); }},
        {"a sub-window over an open one, which it closes first",
         [] {
             // The first click opens a sub-window for the two-cell selection. The selection then
             // shrinks so that the loop's click opens another one over it.
             Form1->StringGrid1->SetSelection({0, 0, 1, 0});
             Form1->suiButton2->click();
             Form1->StringGrid1->SetSelection({0, 0, 0, 0});
         },
         [] { Form1->suiButton2->click(); }},
    };
    for (const auto& loop : loops) {
        for (const bool closing : {false, true}) {
            SCOPED_TRACE(std::string(loop.name) + (closing ? ", the close begun" : ", running"));
            testsupport::TestFolder folder;
            testsupport::PtyPair wall;
            folder.PointComAt(1, wall.SlavePath());
            folder.SetKey("SETTING", "Row", "1");
            folder.SetKey("SETTING", "Col", "2");
            testsupport::ProgramRun run(folder);
            loop.prepare();
            // Drains what the start and the preparation sent, so that only the loop's own frames
            // are read afterwards.
            wall.ReadUntilSilence(100);
            // Clears the pauses recorded so far, so the closing pass checks only the loop's
            // pauses.
            run.seams.sleeper.waits.clear();
            // The close begins before the loop, so even its first check, before its first send,
            // finds the paced steps ended.
            if (closing) platform::ProgramEnd::CloseBegins();
            loop.run();
            const std::string sent = Hex(wall.ReadUntilSilence(100));
            if (closing) {
                EXPECT_EQ(sent, "");
                EXPECT_TRUE(run.seams.sleeper.waits.empty());
            } else {
                EXPECT_NE(sent, "");
            }
            // Called on both passes, so the next pass does not start with the close already begun.
            platform::ProgramEnd::BeginRun();
        }
    }
}

}  // namespace
