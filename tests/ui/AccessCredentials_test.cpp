/*
 * Tests the access values that guard the accounts. MakeAccessValue salts and hashes a name and
 * secret into an argon2id text, and AccessValueAccepts checks typed texts against such a value.
 * CheckAccess reads the value for an account from a settings file and falls back to
 * BuiltInAccessValue when the key is absent. AccessValueWellFormed judges a value from its text
 * alone, so a value whose cost parameters are out of range is refused before any hashing.
 * HashCost::Minimal keeps every hash here cheap, and the test further down confirms it writes
 * m=8,t=1,p=1.
 */
#include "ui/AccessCredentials.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using ui::AccessCheck;
using ui::Account;
using ui::HashCost;

// Named accounts compare name and secret exactly, case and blanks included. A FactoryEntry value
// made with an empty name checks the secret only and ignores any typed name, but it is refused for
// a named account. The "boundary moved" case shows that name and secret are not simply joined: "a"
// + "bc d" gives the same characters as "ab" + "c d", yet it is refused.
TEST(AccessCredentials, ValueAcceptsExactlyTheTypedNameAndSecret) {
    const QByteArray named = ui::MakeAccessValue("ab", "c d", HashCost::Minimal);
    const QByteArray code = ui::MakeAccessValue("", "4711", HashCost::Minimal);
    ASSERT_TRUE(named.startsWith("$argon2id$"));
    ASSERT_TRUE(code.startsWith("$argon2id$"));
    struct Case {
        const char* what;
        // A reference is enough because the array lives only inside this test, alongside named and
        // code.
        const QByteArray& value;
        Account account;
        QString name, secret;
        bool accepted;
    } cases[] = {
        {"as made", named, Account::AdvancedLevel1, "ab", "c d", true},
        {"any named account", named, Account::UserLogin, "ab", "c d", true},
        {"wrong secret", named, Account::AdvancedLevel1, "ab", "c e", false},
        {"wrong name", named, Account::AdvancedLevel1, "aB", "c d", false},
        {"secret in upper case", named, Account::AdvancedLevel1, "ab", "C D", false},
        {"trailing blank", named, Account::AdvancedLevel1, "ab", "c d ", false},
        {"leading blank in the name", named, Account::AdvancedLevel1, " ab", "c d", false},
        {"boundary moved", named, Account::AdvancedLevel1, "a", "bc d", false},
        {"name and secret swapped", named, Account::AdvancedLevel1, "c d", "ab", false},
        {"empty", named, Account::AdvancedLevel1, "", "", false},
        {"code", code, Account::FactoryEntry, "", "4711", true},
        {"code, a name is ignored", code, Account::FactoryEntry, "x", "4711", true},
        {"code one digit short", code, Account::FactoryEntry, "", "471", false},
        {"code with a trailing blank", code, Account::FactoryEntry, "", "4711 ", false},
        {"code value for a named account", code, Account::UserLogin, "", "4711", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::AccessValueAccepts(c.value, c.account, c.name, c.secret), c.accepted) << c.what;
}

// Two calls with the same texts must differ, so each value carries a fresh salt and two values
// can't be matched by comparing their texts.
TEST(AccessCredentials, EveryValueHasItsOwnSalt) {
    EXPECT_NE(ui::MakeAccessValue("ab", "cd", HashCost::Minimal), ui::MakeAccessValue("ab", "cd", HashCost::Minimal));
}

TEST(AccessCredentials, StoredValueReplacesTheBuiltInOneAndAMalformedOneAcceptsNothing) {
    testsupport::TestFolder folder;
    const QString path = folder.SettingIniPath();
    folder.SetKey("Access", "UserLogin", ui::MakeAccessValue("owner", "s3cret", HashCost::Minimal));
    folder.SetKey("Access", "AdvancedLevel1", "$argon2id$v=19$m=8,t=1,p=1$broken");
    // An empty key still counts as present: AccessValue returns it as stored rather than the
    // built-in value, and it accepts nothing.
    folder.SetKey("Access", "AdvancedFactory", "");

    EXPECT_EQ(ui::CheckAccess(path, Account::UserLogin, "owner", "s3cret"), AccessCheck::Accepted);
    EXPECT_EQ(ui::CheckAccess(path, Account::UserLogin, "owner", "s3cret!"), AccessCheck::Refused);
    {
        const platform::IniFile ini(path);
        EXPECT_EQ(ui::AccessValue(ini, Account::AdvancedLevel1), QByteArray("$argon2id$v=19$m=8,t=1,p=1$broken"));
        EXPECT_EQ(ui::AccessValue(ini, Account::AdvancedFactory), QByteArray());
        // FactoryEntry has no key in the file, so the built-in value applies.
        EXPECT_EQ(ui::AccessValue(ini, Account::FactoryEntry), ui::BuiltInAccessValue(Account::FactoryEntry));
    }
    EXPECT_FALSE(ui::AccessValueAccepts("$argon2id$v=19$m=8,t=1,p=1$broken", Account::AdvancedLevel1, "", ""));
    EXPECT_FALSE(ui::AccessValueAccepts("", Account::AdvancedFactory, "", ""));
    // A value of 200 plain letters has no argon2id form and is refused.
    EXPECT_FALSE(ui::AccessValueAccepts(QByteArray(200, 'a'), Account::AdvancedFactory, "", ""));
}

// The parameters are bounded by their text alone: m at most 262144, t at most 8 and p exactly 1,
// in the order m, t, p. Numbers take no sign and no leading zeros, and only argon2id is allowed.
// An overlong number such as twenty nines is refused outright, and a value lacking its hash field,
// like "broken", is malformed too. Every malformed value also accepts nothing.
TEST(AccessCredentials, ValueAskingTooMuchOfACheckIsMalformed) {
    // Read from the text alone: none of these is hashed.
    const struct {
        const char* value;
        bool wellFormed;
    } cases[] = {
        {"$argon2id$v=19$m=65536,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", true},
        {"$argon2id$v=19$m=262144,t=8,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", true},
        {"$argon2id$v=19$m=262145,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=65536,t=9,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=65536,t=2,p=2$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=2097152,t=4000,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=00000000065536,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3", false},
        {"$argon2id$v=19$m=99999999999999999999,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9a", false},
        {"$argon2id$v=19$m=+65536,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$t=2,m=65536,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=65536,t=2$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2i$v=19$m=65536,t=2,p=1$a+z7oIGHC9NK30ThooyNJg$nnXJ7GKOmwV6jloi9Clhyr4kB8MwEFV9afig6UPB3ig", false},
        {"$argon2id$v=19$m=8,t=1,p=1$broken", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::AccessValueWellFormed(c.value), c.wellFormed) << c.value;
        if (!c.wellFormed) {
            EXPECT_FALSE(ui::AccessValueAccepts(c.value, Account::UserLogin, "tulip", "tulip"));
        }
    }
}

// A stored value raised to m=2097152 and t=4000 is reported as MalformedValue, so the costly check
// never runs, and the broken FactoryEntry value is reported the same way. Refused stays the result
// for texts that simply don't match.
TEST(AccessCredentials, StoredValueAskingTooMuchIsReportedMalformedBeforeAnyHashing) {
    testsupport::TestFolder folder;
    const QString path = folder.SettingIniPath();
    QByteArray costly = ui::MakeAccessValue("owner", "s3cret", HashCost::Minimal);
    costly.replace("m=8,t=1,p=1", "m=2097152,t=4000,p=1");
    // Confirms the replacement took hold, so the test can't pass on an unchanged cheap value.
    ASSERT_TRUE(costly.contains("$m=2097152,t=4000,p=1$"));
    folder.SetKey("Access", "UserLogin", costly);
    folder.SetKey("Access", "FactoryEntry", "$argon2id$v=19$m=8,t=1,p=1$broken");
    EXPECT_EQ(ui::CheckAccess(path, Account::UserLogin, "owner", "s3cret"), AccessCheck::MalformedValue);
    EXPECT_EQ(ui::CheckAccess(path, Account::FactoryEntry, "", ""), AccessCheck::MalformedValue);
    EXPECT_EQ(ui::CheckAccess(path, Account::AdvancedLevel1, "owner", "s3cret"), AccessCheck::Refused)
        << "the built-in value";
}

// Every built-in value is in argon2id form and refuses a wrong name and secret.
TEST(AccessCredentials, BuiltInValuesRejectWrongTextsAndCheckingWritesNothing) {
    testsupport::TestFolder folder;
    const QString path = folder.SettingIniPath();
    for (Account a : {Account::UserLogin, Account::AdvancedLevel1, Account::AdvancedFactory, Account::FactoryEntry}) {
        EXPECT_TRUE(ui::BuiltInAccessValue(a).startsWith("$argon2id$")) << ui::AccessKey(a).toStdString();
        EXPECT_EQ(ui::CheckAccess(path, a, "nobody", "0000"), AccessCheck::Refused) << ui::AccessKey(a).toStdString();
    }
    // CheckAccess only reads, so the settings file is never created.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
