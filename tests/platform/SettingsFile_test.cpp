/*
 * Checks platform::SettingsFile against files in a temporary folder. Opening one creates a missing
 * file empty and leaves an existing file's bytes as they were. Writes stay out of the file until
 * the object is destroyed, and then land as CRLF-ended sections in the order they were made.
 */
#include "platform/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Returns nullopt when the file can't be opened, so a missing file is told apart from an empty
// one.
std::optional<std::string> ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll().toStdString();
}

TEST(SettingsFile, AMissingFileIsCreatedEmptyAndAnExistingOneStaysAsItWas) {
    struct Case {
        std::optional<std::string> before;
        std::string after;
    } const cases[] = {
        {std::nullopt, ""},
        {"[SETTING]\r\nbegan = 1 \r\n; note\r\n", "[SETTING]\r\nbegan = 1 \r\n; note\r\n"},
    };
    // In the second case the key is written "began" with a trailing space yet read as "Began", so
    // the lookup must match it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.value_or("<none>"));
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        if (c.before) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before->data(), qint64(c.before->size()));
        }
        {
            // The inner scope destroys the object before the bytes are checked, so anything it
            // writes when it ends is included.
            const platform::SettingsFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Began", 0), c.before ? 1 : 0);
        }
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>(c.after));
    }
}

TEST(SettingsFile, WritesOfOneOperationReachTheFileWhenItEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    {
        platform::SettingsFile ini(path);
        ini.WriteInteger("System", "BoardSel", 9);
        ini.WriteBool("MatrixRoll", "OnOff", true);
        EXPECT_EQ(ReadBytes(path), std::optional<std::string>("")) << "created at once, written at the end";
    }
    // Each section header and key is followed by CRLF, and a true bool is stored as 1.
    EXPECT_EQ(ReadBytes(path), std::optional<std::string>("[System]\r\nBoardSel=9\r\n[MatrixRoll]\r\nOnOff=1\r\n"));
}

}  // namespace
