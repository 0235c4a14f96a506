#pragma once
// Credentials of the logins. Each account is one salted Argon2id value
// (crypto_pwhash_str); a typed text is checked against it in constant time,
// whole and case-sensitive. An owner replaces a built-in value with key
// <AccessKey> of section [Access] of "Setting.ini"; the program only reads
// that section. A stored value that is not a valid one accepts nothing, and
// so does one that asks a check for far more than `--login-hash` gives it.

#include <QByteArray>
#include <QString>

namespace platform {
class IniFile;
}

namespace ui {

enum class Account { UserLogin, AdvancedLevel1, AdvancedFactory, FactoryEntry };

// Key of the account in [Access]: "UserLogin", "AdvancedLevel1",
// "AdvancedFactory" or "FactoryEntry".
QString AccessKey(Account account);

// Whether the account has a user name (all but the factory entry).
bool HasUserName(Account account);

// The compiled-in value of the account.
QByteArray BuiltInAccessValue(Account account);

// The stored value when the key is present (whatever it holds), else the
// built-in one.
QByteArray AccessValue(const platform::IniFile& ini, Account account);

// Cost of a new value. Minimal is for tests only.
enum class HashCost { Interactive, Minimal };

// A new value to store, with a fresh random salt. A non-empty name is hashed
// together with the secret (each length-prefixed); an empty name gives the
// value of the secret alone (the factory entry). Empty on failure.
QByteArray MakeAccessValue(const QString& name, const QString& secret, HashCost cost = HashCost::Interactive);

// The most a value may ask of one check: four times the memory and the
// passes of a value made with HashCost::Interactive, and one lane.
constexpr quint64 kMaxAccessMemoryKiB = 4 * 65536;
constexpr quint64 kMaxAccessPasses = 4 * 2;
constexpr quint64 kAccessLanes = 1;

// Whether value has the form "$argon2id$v=19$m=M,t=T,p=1$salt$hash" with M
// and T within the bounds above. Reads the text only; hashes nothing.
bool AccessValueWellFormed(const QByteArray& value);

// Whether value accepts the typed name and secret for that account (the
// name is ignored for the factory entry). The cost is read from the value;
// a value that is not well formed accepts nothing, without hashing.
bool AccessValueAccepts(const QByteArray& value, Account account, const QString& name, const QString& secret);

enum class AccessCheck {
    Accepted,
    Refused,
    MalformedValue,   // the value in force is not well formed: nothing was hashed
};

// Checks against the value in force for the settings file at that path
// (the file is neither created nor written).
AccessCheck CheckAccess(const QString& settingIniPath, Account account, const QString& name, const QString& secret);

}  // namespace ui
