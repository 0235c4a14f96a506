#pragma once
// Changed settings that still cannot be saved when the program closes: told
// on standard error and in a box, in the window language (0 Simplified
// Chinese, 1 English, 2 Traditional Chinese; other values English), naming
// the file and the reason; the exit status then says so.

#include <QString>
#include <cstdio>

#include "core/ExitStatus.h"

namespace core {

// err: an errno or a code of platform/FileErrors.h.
QString SettingsNotSavedText(int language, const QString& path, int err);

// At close: what is not yet saved is saved once more (one bounded wait for
// another program's lock); each file whose changes still cannot be saved is
// told on err and in a message box (none once a stop signal came). True
// when one was told.
bool SaveOrTellUnsavedSettings(std::FILE* err = stderr);

}  // namespace core
