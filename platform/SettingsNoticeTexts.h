#pragma once
// What the program tells of a settings file it cannot write, in the three
// window languages: the notice while it runs (the changes are kept and
// saved later) and the report at close (the changes are lost), with their
// caption. Which language is shown, the layer that knows the window
// language decides (core/SettingsNotices).

#include <QString>

#include "platform/FileErrors.h"

namespace platform {

// The running notice for the file's path and why (an errno or a code of
// platform/FileErrors.h).
LanguageTexts NotSavedNoticeTexts(const QString& path, int err);
// The close's report of changes lost.
LanguageTexts LostAtCloseTexts(const QString& path, int err);
// The caption of both.
LanguageTexts WarningCaptionTexts();

}  // namespace platform
