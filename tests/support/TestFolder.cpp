/*
 * Makes a temporary folder, on /dev/shm for Memory storage when that folder is writable, and edits
 * its Setting.ini through the program's own settings classes.
 */
#include "tests/support/TestFolder.h"

#include <QFile>
#include <QFileInfo>

#include "platform/IniSerialPortMap.h"
#include "platform/SettingsFile.h"

#include <gtest/gtest.h>

namespace testsupport {

TestFolder::TestFolder(Storage storage) {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    // Otherwise dir_ keeps its default, a folder under the system's temporary path.
    if (storage == Storage::Memory && shm.isDir() && shm.isWritable())
        dir_ = QTemporaryDir(QStringLiteral("/dev/shm/tessaline-test-XXXXXX"));
    // Records a test failure without stopping the test; callers check Ok().
    if (!dir_.isValid()) ADD_FAILURE() << "no temporary folder: " << dir_.errorString().toStdString();
}

void TestFolder::PointComAt(int portNo, const QString& devicePath) const {
    platform::IniSerialPortMap(SettingIniPath()).SetDevicePath(portNo, devicePath);
}

QString TestFolder::SettingIniText() const {
    QFile f(SettingIniPath());
    // Empty when the file cannot be opened, including when it does not exist yet.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TestFolder::SetKey(const QString& section, const QString& key, const QString& value) const {
    platform::SettingsFile ini(SettingIniPath());
    ini.WriteString(section, key, value);
}

}  // namespace testsupport
