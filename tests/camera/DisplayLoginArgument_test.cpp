/*
 * Checks decoding of the stored hex value into the twelve-byte login argument, and reading it from
 * the settings file. A value decodes only when it is exactly 24 hex digits, in either case, whose
 * bytes are printable ASCII.
 */
#include "camera/DisplayLoginArgument.h"

#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"

namespace {

using testsupport::TestFolder;

// Made-up values; not any device's.
const char kStored[] = "58793720712D5A7E2130613A";
const QByteArray kDecoded = "Xy7 q-Z~!0a:";

TEST(DisplayLoginArgument, DecodesTwentyFourHexDigits) {
    EXPECT_EQ(camera::DecodeDisplayLoginArgument(kStored), kDecoded);
    EXPECT_EQ(camera::DecodeDisplayLoginArgument(QString(kStored).toLower()), kDecoded);
}

TEST(DisplayLoginArgument, RefusesMalformedValues) {
    // Every entry must give no value; the last two mix a blank or a sign into an otherwise
    // hex-looking value.
    const char* const bad[] = {
        "",
        "58793720712D5A7E2130613",     // 23 digits
        "58793720712D5A7E2130613A00",  // 26 digits
        "58793720712D5A7E2130613G",    // not hex
        "58793720712D5A7E 130613A",    // a blank
        "58793720712D5A7E2130610A",    // LF
        "58793720712D5A7E2130617F",    // DEL
        "58793720712D5A7E213061C3",    // beyond ASCII
        "0279372071 2D5A7E2130613",
        "+8793720712D5A7E2130613A",
    };
    for (const char* value : bad) EXPECT_FALSE(camera::DecodeDisplayLoginArgument(value)) << value;
}

TEST(DisplayLoginArgument, ReadsTheKeyAndNeverWritesTheFile) {
    TestFolder folder;
    EXPECT_FALSE(camera::ReadDisplayLoginArgument(folder.SettingIniPath()));
    // Reading a missing file must not create it.
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()));
    folder.SetKey("displaylogin", "ARGUMENT", kStored);
    QFile file(folder.SettingIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(camera::ReadDisplayLoginArgument(folder.SettingIniPath()), kDecoded);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The byte-for-byte comparison shows that the read left the file untouched.
    EXPECT_EQ(file.readAll(), before);
    // When a four-digit value is written under differently cased names, the read is refused.
    folder.SetKey("DisplayLogin", "Argument", "5879");
    EXPECT_FALSE(camera::ReadDisplayLoginArgument(folder.SettingIniPath()));
}

}  // namespace
