#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/NoticeCaption.h"
#include "platform/IniFile.h"
#include "platform/RecordingSeams.h"
#include "tests/support/QtPrint.h"

namespace {

// The caption of the notice that a settings file cannot be written, with
// the window language of that moment.
TEST(NoticeCaption, AnUnwritableSettingsFileIsReportedInTheWindowLanguage) {
    const struct {
        int language;
        const char* caption;
    } cases[] = {{0, "警告"}, {1, "Warning"}, {2, "警告"}, {3, "Warning"}, {0, "警告"}};
    platform::ScopedSeams seams;
    core::UseWindowLanguageForFileNotices();
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        core::App().Setting.Language = c.language;
        // A regular file used as the folder: nothing can be created under it, by root neither.
        const QString folder = dir.filePath(QString("plain%1").arg(n++));
        QFile plain(folder);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        {
            platform::IniFile ini(folder + "/Setting.ini");
            ini.WriteInteger("SETTING", "Language", c.language);
        }
        ASSERT_EQ(seams.messages.notices.size(), size_t(n)) << c.language;
        EXPECT_EQ(seams.messages.notices.back().caption, c.caption) << c.language;
        EXPECT_TRUE(seams.messages.notices.back().text.contains("Settings cannot be saved")) << c.language;
    }
    platform::IniFile::SetNoticeCaption({});
    core::App() = core::AppState();
}

}  // namespace
