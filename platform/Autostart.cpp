/*
 * Manages the per-user autostart entry WALL.desktop, in a given folder or in the XDG config
 * autostart folder. Enable writes the entry text, with the program path quoted for Exec, through
 * QSaveFile, so a write that fails to commit leaves any previous entry in place. Disable deletes
 * the entry.
 */
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

Autostart::Autostart(QString folder) : folder_(folder.isEmpty() ? DefaultFolder() : std::move(folder)) {}

QString Autostart::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString Autostart::EntryPath() const { return folder_ + "/WALL.desktop"; }

// For the path /opt/a b$, the first pass gives "/opt/a b\$" and the second doubles the backslash
// to "/opt/a b\\$"; a % becomes %%.
QString Autostart::QuoteExec(const QString& exePath) {
    // The argument is always quoted; inside the quotes " ` $ and \ take a
    // backslash. The key file's own escaping then doubles every backslash,
    // and a literal % is written %% so it is not read as a field code.
    QString quoted = "\"";
    for (QChar ch : exePath) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    quoted += '"';
    QString escaped;
    for (QChar ch : quoted) {
        if (ch == '\\') escaped += "\\\\";
        else if (ch == '%') escaped += "%%";
        else escaped += ch;
    }
    return escaped;
}

QString Autostart::EntryText(const QString& exePath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=WALL\n"
           "Exec=" + QuoteExec(exePath) + "\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool Autostart::Enable(const QString& exePath, QString* error) const {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A line break would end the Exec line early and start a new key, so such paths are refused
    // before anything is written.
    if (exePath.contains('\n') || exePath.contains('\r') || exePath.contains(QChar(0)))
        return fail("The program path contains a line break and cannot start automatically: " + exePath);
    if (!QDir().mkpath(folder_)) return fail("Cannot create the folder " + folder_);
    QSaveFile file(EntryPath());
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString() + ": " + EntryPath());
    file.write(EntryText(exePath).toUtf8());
    if (!file.commit()) return fail(file.errorString() + ": " + EntryPath());
    return true;
}

bool Autostart::Disable(QString* error) const {
    QFile file(EntryPath());
    // A missing entry counts as success; only a failed removal of an existing entry reports a
    // reason.
    if (!file.exists() || file.remove()) return true;
    if (error) *error = file.errorString() + ": " + EntryPath();
    return false;
}

}  // namespace platform
