/*
 * Builds each notice in all three languages at once. Each text gets the path with native
 * separators and the reason translated into its own language; the caller picks which language to
 * show.
 */
#include "platform/SettingsNoticeTexts.h"

#include <QDir>

namespace platform {

LanguageTexts NotSavedNoticeTexts(const QString& path, int err) {
    const LanguageTexts reason = ReasonOf(err);
    const QString shown = QDir::toNativeSeparators(path);
    // arg with two values replaces %1 with the path and %2 with the reason in one pass, so a path
    // containing %2 is not filled again.
    return {QStringLiteral("设置无法保存到 %1（%2）。程序继续运行；更改的设置保留在内存中，"
                           "文件可以写入时再保存，在此之前退出程序则会丢失。")
                .arg(shown, reason.simplified),
            QStringLiteral("Settings cannot be saved to %1 (%2). The program keeps working; changed settings "
                           "are kept in memory and saved once the file can be written, but are lost if the "
                           "program closes before then.")
                .arg(shown, reason.english),
            QStringLiteral("設定無法儲存到 %1（%2）。程式繼續執行；變更的設定保留在記憶體中，"
                           "檔案可以寫入時再儲存，在此之前結束程式則會遺失。")
                .arg(shown, reason.traditional)};
}

// Has the same form as the running notice, but says the changes are already lost.
LanguageTexts LostAtCloseTexts(const QString& path, int err) {
    const LanguageTexts reason = ReasonOf(err);
    const QString shown = QDir::toNativeSeparators(path);
    return {QStringLiteral("更改的设置无法保存到 %1（%2），程序关闭后这些更改已丢失。")
                .arg(shown, reason.simplified),
            QStringLiteral("Changed settings could not be saved to %1 (%2); they are lost as the program closes.")
                .arg(shown, reason.english),
            QStringLiteral("變更的設定無法儲存到 %1（%2），程式關閉後這些變更已遺失。")
                .arg(shown, reason.traditional)};
}

LanguageTexts WarningCaptionTexts() {
    // The same word in both scripts.
    return {QStringLiteral("警告"), QStringLiteral("Warning"), QStringLiteral("警告")};
}

}  // namespace platform
