/*
 * Chooses the warning caption by window language and installs the settings-file notice wording
 * into IniFile.
 */
#include "core/NoticeCaption.h"

#include "core/AppState.h"
#include "core/WindowLanguage.h"
#include "platform/IniFile.h"

namespace core {

QString WarningCaption(int language) {
    // The same word in both scripts.
    static const QString chinese = QStringLiteral("警告"), english = QStringLiteral("Warning");
    return InWindowLanguage(language, chinese, english, chinese);
}

void UseWindowLanguageForFileNotices() {
    platform::IniFile::SetNoticeWording([](const QString& path, int err) {
        const int language = App().Setting.Language;
        const platform::LanguageTexts texts = platform::IniFile::NotSavedTexts(path, err);
        // The reason text from NotSavedTexts and the caption are both chosen by the language read
        // at this call, so a later language change shows in later notices.
        return platform::IniFile::Notice{InWindowLanguage(language, texts.simplified, texts.english, texts.traditional),
                                         WarningCaption(language)};
    });
}

}  // namespace core
