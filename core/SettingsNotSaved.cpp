/*
 * Words the close-time report of unsaved settings and gives it for each file that a last save
 * attempt still could not write.
 */
#include "core/SettingsNotSaved.h"

#include <QDir>

#include "core/AppState.h"
#include "core/NoticeCaption.h"
#include "core/WindowLanguage.h"
#include "platform/FileErrors.h"
#include "platform/IniFile.h"
#include "platform/Seams.h"

namespace core {

QString SettingsNotSavedText(int language, const QString& path, int err) {
    const platform::LanguageTexts reason = platform::ReasonOf(err);
    static const QString simplified = QStringLiteral("更改的设置无法保存到 %1（%2），程序关闭后这些更改已丢失。");
    static const QString english =
        QStringLiteral("Changed settings could not be saved to %1 (%2); they are lost as the program closes.");
    static const QString traditional = QStringLiteral("變更的設定無法儲存到 %1（%2），程式關閉後這些變更已遺失。");
    // The sentence takes the path with native separators as %1 and the reason, picked by the same
    // language, as %2.
    return InWindowLanguage(language, simplified, english, traditional)
        .arg(QDir::toNativeSeparators(path),
             InWindowLanguage(language, reason.simplified, reason.english, reason.traditional));
}

bool SaveOrTellUnsavedSettings(std::FILE* err) {
    // SaveUnsaved tries once more and returns the files that still failed; an empty list means
    // nothing is told and the result is false.
    const std::vector<platform::IniFile::Unsaved> unsaved = platform::IniFile::SaveUnsaved();
    const int language = App().Setting.Language;
    for (const platform::IniFile::Unsaved& u : unsaved) {
        const QString text = SettingsNotSavedText(language, u.path, u.err);
        // Standard error first: a log keeps it whatever becomes of the box.
        std::fprintf(err, "%s\n", text.toUtf8().constData());
        std::fflush(err);
        // One box per failed file, each shown after its line on err.
        platform::messages().Show(text, WarningCaption(language), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    }
    return !unsaved.empty();
}

}  // namespace core
