#pragma once
// A temporary folder that stands in for the executable's folder, removed
// with the object.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TestFolder {
public:
    TestFolder();
    bool Ok() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    QString SettingIniPath() const { return FilePath(QStringLiteral("Setting.ini")); }

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
