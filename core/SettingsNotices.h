#pragma once
// What the program tells of a settings file it cannot write, in the window
// language (0 Simplified Chinese, 1 English, 2 Traditional Chinese; other
// values English): the notice while it runs, and at close the changes that
// are lost, on standard error and in a box (the exit status then says so).
// The texts themselves are in platform/SettingsNoticeTexts.

#include <QString>
#include <cstdio>

namespace core {

// The caption of the warnings the program gives of its own.
QString WarningCaption(int language);

// The running notice: its text, reason and caption in the window language
// of the moment it is given. Installed once the settings were read.
void UseWindowLanguageForFileNotices();

// The close's report; err: an errno or a code of platform/FileErrors.h.
QString SettingsNotSavedText(int language, const QString& path, int err);

// At close: what is not yet saved is saved once more (one bounded wait for
// another program's lock); each file whose changes still cannot be saved is
// told on err and in a message box (none once a stop signal came). True
// when one was told.
bool SaveOrTellUnsavedSettings(std::FILE* err = stderr);

}  // namespace core
