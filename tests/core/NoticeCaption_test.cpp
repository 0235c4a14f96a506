/*
 * Checks that the notice raised when a settings file cannot be written follows the window language
 * current at each failure. Each case makes a new plain file and asks for Setting.ini under it as
 * though it were a folder, so the write fails. The recorded notice's text, with the native form of
 * the path, and its caption are then compared.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/NoticeCaption.h"
#include "platform/IniFile.h"
#include "platform/RecordingSeams.h"
#include "tests/support/QtPrint.h"

namespace {

// The notice that a settings file cannot be written, with the window
// language of that moment: its text, reason and caption in that language alone.
TEST(NoticeCaption, AnUnwritableSettingsFileIsReportedInTheWindowLanguage) {
    const QString simplified = "设置无法保存到 %1（路径中有一部分不是文件夹）。程序继续运行；更改的设置保留在内存中，"
                               "文件可以写入时再保存，在此之前退出程序则会丢失。";
    const QString english = "Settings cannot be saved to %1 (part of the path is not a folder). The program keeps "
                            "working; changed settings are kept in memory and saved once the file can be written, "
                            "but are lost if the program closes before then.";
    const QString traditional = "設定無法儲存到 %1（路徑中有一部分不是資料夾）。程式繼續執行；變更的設定保留在記憶體中，"
                                "檔案可以寫入時再儲存，在此之前結束程式則會遺失。";
    // Language 3 gets the English wording. The last case goes back to 0 to show that the wording
    // follows a later change too.
    const struct {
        int language;
        const QString& text;
        const char* caption;
    } cases[] = {{0, simplified, "警告"}, {1, english, "Warning"}, {2, traditional, "警告"},
                 {3, english, "Warning"}, {0, simplified, "警告"}};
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
        // One notice per failed write: after the nth case exactly n notices have been recorded.
        ASSERT_EQ(seams.messages.notices.size(), size_t(n)) << c.language;
        const QString shown = QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath() + "/Setting.ini");
        EXPECT_EQ(seams.messages.notices.back().text, c.text.arg(shown)) << c.language;
        EXPECT_EQ(seams.messages.notices.back().caption, c.caption) << c.language;
    }
    // Resets the notice wording and the shared AppState, so later tests start without this test's
    // language settings.
    platform::IniFile::SetNoticeWording({});
    core::App() = core::AppState();
}

}  // namespace
