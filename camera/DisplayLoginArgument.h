#pragma once
// The display login argument: a setting written by whoever installs the wall,
// never by the program. [DisplayLogin] Argument holds the 12 characters as 24
// hexadecimal digits (either case), so the clear text never stands in the
// file; each decoded byte is printable ASCII (20..7E). The file's permissions
// protect it; the program reads it only when the login is sent, keeps it
// nowhere and never shows it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace camera {

extern const char kDisplayLoginSection[];  // "DisplayLogin"
extern const char kDisplayLoginKey[];      // "Argument"

// The 12 bytes of a stored value; nullopt for a value of another length, a
// non-hexadecimal digit or a decoded byte outside 20..7E.
std::optional<QByteArray> DecodeDisplayLoginArgument(const QString& value);

// The argument from the settings file at path; nullopt when the key is
// missing or malformed.
std::optional<QByteArray> ReadDisplayLoginArgument(const QString& settingIniPath);

}  // namespace camera
