#pragma once
// The caption of the warnings the program gives of its own, in the window
// language (0 Simplified Chinese, 1 English, 2 Traditional Chinese; other
// values English).

#include <QString>

namespace core {

QString WarningCaption(int language);

// The notice that a settings file cannot be written takes its caption in the
// window language of the moment it is given.
void UseWindowLanguageForFileNotices();

}  // namespace core
