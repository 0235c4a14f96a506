#pragma once
// Starting the program with the operator's session: a per-user XDG autostart
// entry "WALL.desktop". Written when switched on, deleted when switched off,
// never read back.

#include <QString>

namespace platform {

class Autostart {
public:
    // folder: where the entry lives; empty means the user's autostart folder.
    explicit Autostart(QString folder = QString());

    static QString DefaultFolder();
    QString EntryPath() const;

    // Writes the entry atomically; false with a reason when it cannot.
    bool Enable(const QString& exePath, QString* error = nullptr) const;
    // Deletes the entry; a missing entry is fine.
    bool Disable(QString* error = nullptr) const;

    // The entry's text, and the program path quoted for its Exec key.
    static QString EntryText(const QString& exePath);
    static QString QuoteExec(const QString& exePath);

private:
    QString folder_;
};

}  // namespace platform
