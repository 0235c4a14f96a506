/*
 * Reads, makes and checks the Argon2id login values of [Access]. An account's value comes from the
 * settings file when its key exists, else from a compiled-in string. AccessValueWellFormed parses
 * that text and bounds its memory, passes and lanes before anything is hashed, so a value that
 * asks too much is refused cheaply. MakeAccessValue and AccessValueAccepts both build the hashed
 * bytes through BuildMessage, so the two must keep choosing the same layout or new values stop
 * verifying. SecretBytes and AppendText zero plaintext buffers, and SodiumReady initialises
 * libsodium once, on first use.
 */
#include "ui/AccessCredentials.h"

#include <sodium.h>

#include <array>

#include "platform/IniFile.h"

namespace ui {

namespace {

const char kSection[] = "Access";

// Made with `tessaline --login-hash`.
const char kBuiltInUserLogin[] =
    "$argon2id$v=19$m=65536,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig";
const char kBuiltInAdvancedLevel1[] =
    "$argon2id$v=19$m=65536,t=2,p=1$uj51ynyUM2kwF53hCgR0sg$AbBNYy8LeA+g8MEI/Z15rrp6PkuGve0/WFbypEyzYk8";
const char kBuiltInAdvancedFactory[] =
    "$argon2id$v=19$m=65536,t=2,p=1$7HH73HgOW1jzYCJRa2sfxw$PcxXp7jkyQiWMVue9WuB6djz2fxpr7ABDuGAIXSCHd0";
const char kBuiltInFactoryEntry[] =
    "$argon2id$v=19$m=65536,t=2,p=1$MFDi4DeRKfxItnJWVYOdkg$3z9qjdTnId4p+sz5RTVWHuy894QCItL041lyZX1m9QQ";

// Ties the header's literal bounds to four times libsodium's interactive limits; the build fails
// if those limits differ from the numbers written in the header.
static_assert(kMaxAccessMemoryKiB == 4 * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024));
static_assert(kMaxAccessPasses == 4 * crypto_pwhash_OPSLIMIT_INTERACTIVE);

// A decimal number after its name ("m=65536"), at most ten digits; -1 otherwise.
qint64 Parameter(const QByteArray& field, const char* name) {
    // For field "m=65536" and name "m=", the digits "65536" give 65536; "m=", "m=-1", "m=6a", a
    // wrong name or eleven digits give -1. Ten digits always fit a qint64, so toLongLong cannot
    // overflow.
    const QByteArray digits = field.startsWith(name) ? field.mid(qsizetype(qstrlen(name))) : QByteArray();
    if (digits.isEmpty() || digits.size() > 10) return -1;
    for (const char c : digits)
        if (c < '0' || c > '9') return -1;
    return digits.toLongLong();
}

bool SodiumReady() {
    // sodium_init runs once, at the first call; a failure is kept, and every later call then
    // returns false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Clears its bytes when it goes.
class SecretBytes {
public:
    SecretBytes() = default;
    // Zeroes the whole buffer before QByteArray releases it.
    ~SecretBytes() {
        if (!bytes_.isEmpty()) sodium_memzero(bytes_.data(), size_t(bytes_.size()));
    }
    // Copying is deleted so the secret bytes are not duplicated into a second SecretBytes.
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    void Append(const QByteArray& part) { bytes_.append(part); }
    void AppendLength(qsizetype length) {
        // Truncates to 32 bits and writes big-endian: length 5 gives bytes 00 00 00 05, length 300
        // gives 00 00 01 2C.
        const auto n = quint32(length);
        const char be[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        bytes_.append(be, 4);
    }
    const char* Data() const { return bytes_.constData(); }
    // Unsigned long long is the length type that crypto_pwhash_str and crypto_pwhash_str_verify
    // take.
    unsigned long long Size() const { return (unsigned long long)bytes_.size(); }

private:
    QByteArray bytes_;
};

// UTF-8 of the text, cleared when it goes.
void AppendText(SecretBytes& out, const QString& text, bool lengthPrefixed) {
    QByteArray utf8 = text.toUtf8();
    if (lengthPrefixed) out.AppendLength(utf8.size());
    out.Append(utf8);
    // The temporary UTF-8 buffer is zeroed once its bytes are in out.
    if (!utf8.isEmpty()) sodium_memzero(utf8.data(), size_t(utf8.size()));
}

// What is hashed: big-endian 32-bit length and UTF-8 of the name, then of
// the secret; without a name, the secret's UTF-8 alone.
void BuildMessage(SecretBytes& out, bool named, const QString& name, const QString& secret) {
    // The length prefixes keep the name and secret apart: name "ab" with secret "c" and name "a"
    // with secret "bc" hash to different bytes.
    if (named) {
        AppendText(out, name, true);
        AppendText(out, secret, true);
    } else {
        AppendText(out, secret, false);
    }
}

}  // namespace

QString AccessKey(Account account) {
    switch (account) {
        case Account::UserLogin: return "UserLogin";
        case Account::AdvancedLevel1: return "AdvancedLevel1";
        case Account::AdvancedFactory: return "AdvancedFactory";
        case Account::FactoryEntry: return "FactoryEntry";
    }
    return {};
}

bool HasUserName(Account account) { return account != Account::FactoryEntry; }

QByteArray BuiltInAccessValue(Account account) {
    switch (account) {
        case Account::UserLogin: return kBuiltInUserLogin;
        case Account::AdvancedLevel1: return kBuiltInAdvancedLevel1;
        case Account::AdvancedFactory: return kBuiltInAdvancedFactory;
        case Account::FactoryEntry: return kBuiltInFactoryEntry;
    }
    return {};
}

QByteArray AccessValue(const platform::IniFile& ini, Account account) {
    const QString key = AccessKey(account);
    // A present key wins even when it is empty or garbled; the check then reports it malformed
    // instead of falling back to the built-in value.
    if (!ini.ValueExists(kSection, key)) return BuiltInAccessValue(account);
    return ini.ReadString(kSection, key, QString()).toUtf8();
}

QByteArray MakeAccessValue(const QString& name, const QString& secret, HashCost cost) {
    // Empty when libsodium could not be initialised or hashing failed; the command treats empty as
    // failure.
    if (!SodiumReady()) return {};
    SecretBytes message;
    // The name's emptiness picks the layout here, while AccessValueAccepts uses the account, so a
    // FactoryEntry value must be made with an empty name and the other accounts with a non-empty
    // one.
    BuildMessage(message, !name.isEmpty(), name, secret);
    const bool minimal = cost == HashCost::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), message.Data(), message.Size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    // Copies up to the terminating NUL that crypto_pwhash_str writes into out.
    return QByteArray(out.data());
}

bool AccessValueWellFormed(const QByteArray& value) {
    // The verifier reads a NUL-terminated text of fewer than STRBYTES bytes.
    if (value.isEmpty() || value.size() >= qsizetype(crypto_pwhash_STRBYTES) || value.contains('\0')) return false;
    // "", "argon2id", "v=19", "m=..,t=..,p=..", salt, hash
    const QList<QByteArray> parts = value.split('$');
    // Splitting "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" on '$' gives six parts, the first empty
    // because of the leading '$'.
    if (parts.size() != 6 || !parts[0].isEmpty() || parts[1] != "argon2id" || parts[2] != "v=19" ||
        parts[4].isEmpty() || parts[5].isEmpty())
        return false;
    const QList<QByteArray> cost = parts[3].split(',');
    if (cost.size() != 3) return false;
    const qint64 memoryKiB = Parameter(cost[0], "m="), passes = Parameter(cost[1], "t="),
                 lanes = Parameter(cost[2], "p=");
    // With the header's bounds, m may be 1 to 262144 KiB, t 1 to 8 and p only 1: "m=65536,t=2,p=1"
    // passes, "m=65536,t=2,p=4" fails.
    if (memoryKiB <= 0 || quint64(memoryKiB) > kMaxAccessMemoryKiB || passes <= 0 ||
        quint64(passes) > kMaxAccessPasses || lanes <= 0 || quint64(lanes) != kAccessLanes)
        return false;
    // The rest as the verifier reads it (salt, hash, their lengths); this decodes only.
    return SodiumReady() && crypto_pwhash_str_needs_rehash(value.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                           crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool AccessValueAccepts(const QByteArray& value, Account account, const QString& name, const QString& secret) {
    // The form check comes first so an oversized cost never reaches crypto_pwhash_str_verify; it
    // also calls SodiumReady, so libsodium is initialised before the verify call.
    if (!AccessValueWellFormed(value)) return false;
    SecretBytes message;
    // The account, not the typed name, picks the layout, so any name typed for FactoryEntry is
    // ignored.
    BuildMessage(message, HasUserName(account), name, secret);
    return crypto_pwhash_str_verify(value.constData(), message.Data(), message.Size()) == 0;
}

AccessCheck CheckAccess(const QString& settingIniPath, Account account, const QString& name, const QString& secret) {
    QByteArray value;
    {
        // The ini object goes out of scope before the slow hash runs.
        const platform::IniFile ini(settingIniPath);
        value = AccessValue(ini, account);
    }
    // Checked here as well as inside AccessValueAccepts, so that a malformed value can be told
    // apart from a refusal.
    if (!AccessValueWellFormed(value)) return AccessCheck::MalformedValue;
    return AccessValueAccepts(value, account, name, secret) ? AccessCheck::Accepted : AccessCheck::Refused;
}

}  // namespace ui
