#pragma once
// The settings file opened for one operation, created empty first when it is
// missing. An operation that must leave a missing file missing (a read that
// takes the defaults, the language switch) opens a plain IniFile instead.

#include "platform/IniFile.h"

namespace platform {

class SettingsFile : public IniFile {
public:
    explicit SettingsFile(const QString& path);
};

}  // namespace platform
