#pragma once
// The caption of the warnings the program gives of its own, in the window
// language (0 Simplified Chinese, 1 English, 2 Traditional Chinese; other
// values English).

#include <QString>

namespace core {

QString WarningCaption(int language);

// The notice that a settings file cannot be written: its text, reason and
// caption in the window language of the moment it is given. Installed once
// the settings were read.
void UseWindowLanguageForFileNotices();

}  // namespace core
