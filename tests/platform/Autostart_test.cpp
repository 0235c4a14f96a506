/*
 * Tests platform::Autostart: EntryText builds a desktop entry whose Exec line holds the program
 * path quoted and escaped, Enable writes that text to EntryPath under the given directory, and
 * Disable removes it. Failures come back as false with a message in the error string, not as
 * exceptions.
 */
#include "platform/Autostart.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ReadAll(const QString& path) {
    QFile f(path);
    // An unopenable file reads as empty, so it never equals any entry text.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TEST(Autostart, EntryQuotesBlankDollarBackslashAndPercent) {
    struct Case {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tessaline", R"(Exec="/usr/bin/tessaline")"},
        {"/opt/My Wall/$HOME/tessaline", R"(Exec="/opt/My Wall/\\$HOME/tessaline")"},
        {"/opt/a\"b`c/x", R"(Exec="/opt/a\\"b\\`c/x")"},
        {"/opt/back\\slash/100%/x", R"(Exec="/opt/back\\\\slash/100%%/x")"},
    };
    for (const Case& c : cases) {
        QString text = platform::Autostart::EntryText(QString::fromUtf8(c.path));
        // The trailing newline pins the whole Exec line, e.g. "$HOME" must appear as "\\$HOME" and
        // "100%" as "100%%".
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.exec) + "\n")) << c.path << "\n" << text.toStdString();
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=WALL\n"));
        EXPECT_TRUE(text.endsWith("X-GNOME-Autostart-enabled=true\n"));
    }
}

TEST(Autostart, EnableWritesAndDisableDeletes) {
    QTemporaryDir dir;
    platform::Autostart autostart(dir.path() + "/config/autostart");
    QString error;
    ASSERT_TRUE(autostart.Enable("/opt/My Wall/$x/tessaline", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(autostart.EntryPath()), platform::Autostart::EntryText("/opt/My Wall/$x/tessaline"));
    ASSERT_TRUE(autostart.Disable(&error));
    EXPECT_FALSE(QFile::exists(autostart.EntryPath()));
    // Disabling with no entry present still succeeds.
    EXPECT_TRUE(autostart.Disable(&error)) << "a missing entry is fine";
}

TEST(Autostart, FailuresAreReportedNotThrown) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file stands where a directory is needed, so Enable cannot create it.
    platform::Autostart underFile(dir.path() + "/file/autostart");
    QString error;
    EXPECT_FALSE(underFile.Enable("/usr/bin/tessaline", &error));
    EXPECT_FALSE(error.isEmpty());

    platform::Autostart ok(dir.path() + "/autostart");
    // A newline in the path is refused, and no entry file is left behind.
    EXPECT_FALSE(ok.Enable("/usr/bin/tess\naline", &error));
    EXPECT_FALSE(QFile::exists(ok.EntryPath()));
}

}  // namespace
