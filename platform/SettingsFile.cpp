/*
 * Ensures the file exists inside the base initializer, so IniFile always opens an existing path.
 */
#include "platform/SettingsFile.h"

namespace platform {

namespace {

const QString& Created(const QString& path) {
    IniFile::EnsureExists(path);
    return path;
}

}  // namespace

SettingsFile::SettingsFile(const QString& path) : IniFile(Created(path)) {}

}  // namespace platform
