#pragma once
// A temporary folder that stands in for the executable's folder, removed
// with the object.

#include <QString>

#include "tests/support/QtPrint.h"
#include <QTemporaryDir>

namespace testsupport {

class TestFolder {
public:
    // Disk: the system's temporary folder. Memory: a folder on /dev/shm
    // where the machine has one (else as Disk), for long sequences of
    // settings operations whose subject is not the disk: a file's sync
    // there costs nothing.
    enum class Storage { Disk, Memory };
    explicit TestFolder(Storage storage = Storage::Disk);
    bool Ok() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    QString SettingIniPath() const { return FilePath(QStringLiteral("Setting.ini")); }
    // The whole text of "Setting.ini"; empty when there is none.
    QString SettingIniText() const;
    // Points COM n of this folder's "Setting.ini" at a device (a pty's slave).
    void PointComAt(int portNo, const QString& devicePath) const;
    // Writes one key of this folder's "Setting.ini".
    void SetKey(const QString& section, const QString& key, const QString& value) const;

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
