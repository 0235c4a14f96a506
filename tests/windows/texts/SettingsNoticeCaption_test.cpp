#include <QCheckBox>
#include <QFile>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::ProgramRun;
using testsupport::TestFolder;

// The program in a folder where "Setting.ini" cannot be written: after a
// language is chosen, the notice that a change (a ticked box) could not be
// stored carries its caption in that language.
TEST(SettingsNoticeCaption, FollowsTheWindowLanguage) {
    const struct {
        int language;
        const char* caption;
    } cases[] = {{0, "警告"}, {1, "Warning"}, {2, "警告"}};
    for (const auto& c : cases) {
        TestFolder folder;
        // A regular file used as the program's folder: nothing can be created under it, by root neither.
        const QString plain = folder.FilePath("plain");
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ProgramRun run(folder, [&] { core::App().ExeDir = plain; });
        ASSERT_TRUE(run.seams.messages.notices.empty());
        Form1->SetLanguage(c.language);
        Form1->suiCheckBox1->click();
        ASSERT_EQ(run.seams.messages.notices.size(), 1u) << c.language;
        EXPECT_EQ(run.seams.messages.notices[0].caption, c.caption) << c.language;
    }
}

}  // namespace
