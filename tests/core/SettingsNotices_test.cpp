// What the program tells of a settings file it cannot write, in the window
// language: the notice while it runs, and why settings could not be saved
// as the close tells it (the reasons a settings file meets in the window
// language, any other in the system's words).
#include "core/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "platform/FileErrors.h"
#include "platform/IniFile.h"
#include "platform/RecordingSeams.h"
#include "tests/support/QtPrint.h"

namespace {

QString SystemWords(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

TEST(SettingsNotices, TheReasonsASettingsFileMeetsAreToldInTheWindowLanguage) {
    const QRegularExpression latin("[A-Za-z]");
    for (const int err : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EISDIR, EIO, ENOENT, ENOTDIR, ENAMETOOLONG, ELOOP, EFBIG,
                          platform::kHeldElsewhere, platform::kNotRegularFile,
                          platform::kReadOnly}) {
        SCOPED_TRACE(err);
        const platform::LanguageTexts reason = platform::ReasonOf(err);
        EXPECT_FALSE(reason.english.isEmpty());
        EXPECT_NE(reason.english, SystemWords(err));
        for (const QString& chinese : {reason.simplified, reason.traditional}) {
            EXPECT_FALSE(chinese.isEmpty());
            EXPECT_FALSE(chinese.contains(latin)) << chinese.toStdString();
        }
        EXPECT_NE(reason.simplified, reason.traditional);
    }

    // A folder in the file's place, in each window language.
    const QString path = "/srv/wall/Setting.ini";
    EXPECT_EQ(core::SettingsNotSavedText(0, path, EISDIR),
              "更改的设置无法保存到 /srv/wall/Setting.ini（是文件夹），程序关闭后这些更改已丢失。");
    EXPECT_EQ(core::SettingsNotSavedText(1, path, EISDIR),
              "Changed settings could not be saved to /srv/wall/Setting.ini (is a folder); they are lost as the "
              "program closes.");
    EXPECT_EQ(core::SettingsNotSavedText(2, path, EISDIR),
              "變更的設定無法儲存到 /srv/wall/Setting.ini（是資料夾），程式關閉後這些變更已遺失。");

    // Any other reason in the system's words, whatever the language.
    for (const int language : {0, 1, 2})
        EXPECT_TRUE(core::SettingsNotSavedText(language, path, EBUSY).contains(SystemWords(EBUSY))) << language;
}

// The notice that a settings file cannot be written, with the window
// language of that moment: its text, reason and caption in that language alone.
TEST(SettingsNotices, AnUnwritableSettingsFileIsReportedInTheWindowLanguage) {
    const QString simplified = "设置无法保存到 %1（路径中有一部分不是文件夹）。程序继续运行；更改的设置保留在内存中，"
                               "文件可以写入时再保存，在此之前退出程序则会丢失。";
    const QString english = "Settings cannot be saved to %1 (part of the path is not a folder). The program keeps "
                            "working; changed settings are kept in memory and saved once the file can be written, "
                            "but are lost if the program closes before then.";
    const QString traditional = "設定無法儲存到 %1（路徑中有一部分不是資料夾）。程式繼續執行；變更的設定保留在記憶體中，"
                                "檔案可以寫入時再儲存，在此之前結束程式則會遺失。";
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
        ASSERT_EQ(seams.messages.notices.size(), size_t(n)) << c.language;
        const QString shown = QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath() + "/Setting.ini");
        EXPECT_EQ(seams.messages.notices.back().text, c.text.arg(shown)) << c.language;
        EXPECT_EQ(seams.messages.notices.back().caption, c.caption) << c.language;
    }
    platform::IniFile::SetNoticeWording({});
    core::App() = core::AppState();
}

}  // namespace
