/*
 * Picks each settings-file text from the three-language tables of platform/SettingsNoticeTexts by
 * the window language: the warning caption, the running notice installed into IniFile, and the
 * close-time report. SaveOrTellUnsavedSettings retries the unsaved files and tells each one still
 * failing on err and in a box.
 */
#include "core/SettingsNotices.h"

#include "core/AppState.h"
#include "core/WindowLanguage.h"
#include "platform/IniFile.h"
#include "platform/Seams.h"
#include "platform/SettingsNoticeTexts.h"

namespace core {

namespace {

// Caption, notice and report all go through this one choice, so the same language rule holds for
// each of them.
QString Chosen(int language, const platform::LanguageTexts& texts) {
    return InWindowLanguage(language, texts.simplified, texts.english, texts.traditional);
}

}  // namespace

QString WarningCaption(int language) { return Chosen(language, platform::WarningCaptionTexts()); }

void UseWindowLanguageForFileNotices() {
    platform::IniFile::SetNoticeWording([](const QString& path, int err) {
        // Read at each notice, not at install, so a language switched later is used.
        const int language = App().Setting.Language;
        return platform::IniFile::Notice{Chosen(language, platform::NotSavedNoticeTexts(path, err)),
                                         WarningCaption(language)};
    });
}

QString SettingsNotSavedText(int language, const QString& path, int err) {
    return Chosen(language, platform::LostAtCloseTexts(path, err));
}

bool SaveOrTellUnsavedSettings(std::FILE* err) {
    const std::vector<platform::IniFile::Unsaved> unsaved = platform::IniFile::SaveUnsaved();
    const int language = App().Setting.Language;
    for (const platform::IniFile::Unsaved& u : unsaved) {
        const QString text = SettingsNotSavedText(language, u.path, u.err);
        // Standard error first: a log keeps it whatever becomes of the box.
        std::fprintf(err, "%s\n", text.toUtf8().constData());
        // Flushed before the box, which waits for the user, so the line is written out first.
        std::fflush(err);
        platform::messages().Show(text, WarningCaption(language), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    }
    return !unsaved.empty();
}

}  // namespace core
