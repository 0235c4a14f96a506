// Why settings could not be saved, as the close tells it: the reasons a
// settings file meets in the window language, any other in the system's words.
#include "core/SettingsNotSaved.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/FileErrors.h"
#include "platform/IniFile.h"
#include "tests/support/QtPrint.h"

namespace {

QString SystemWords(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

TEST(SettingsNotSaved, TheReasonsASettingsFileMeetsAreToldInTheWindowLanguage) {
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

}  // namespace
