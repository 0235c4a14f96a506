// Values the file already holds, as last read, are no loss when the file
// refuses a save: a key changed and changed back, a value in another
// spelling (an integer or a flag that a read gives unchanged; text only as
// a read gives it), a value the start corrected within its range. A key the
// file lacks, an ordinary write of another value, or a file another program
// saved with another value meanwhile makes a change. Either lands once the
// file may be written.
#include "platform/FileErrors.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RecordingSeams.h"
#include "tests/support/FileBytes.h"
#include "tests/support/IniProbes.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;
using testsupport::ReadAll;
using testsupport::WriteAll;

// Why the changes of that file could not be saved at close; 0: saved.
int UnsavedAtClose(const QString& path) {
    // SaveUnsaved reports files by canonical path, so the temporary path is resolved the same way
    // before entries are compared.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Each call tries the close's save of every file with kept changes and returns the ones still
    // refused, so calling it again after the refusal ends is what lands them.
    for (const IniFile::Unsaved& u : IniFile::SaveUnsaved())
        if (u.path == canonical) return u.err;
    // No entry for this file means it was saved or had no change to save.
    return 0;
}

// Another program saves the file: a new file, read-only as the old one,
// renamed over it.
void SavedByAnotherProgram(const QString& path, const char* bytes) {
    const QString fresh = path + ".new";
    WriteAll(fresh, bytes);
    // The new file is made read-only before the rename, so the refusal stays in place; the rename
    // itself needs only a writable directory.
    ASSERT_EQ(::chmod(QFile::encodeName(fresh).constData(), 0444), 0);
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

TEST(IniFileValuesTheFileHolds, AreNoLossWhenTheFileRefusesThemAndLandOnceItTakesThem) {
    enum class Refusal { ReadOnly, Held };
    using Steps = std::function<void(const QString& path)>;
    struct Case {
        const char* name;
        Refusal refusal;
        const char* before;
        Steps steps;
        // Notices expected after the steps, and still the same count after the file is freed and
        // written.
        int notices;
        bool lost;           // given back at close
        const char* landed;  // the file once it may be written
    } cases[] = {
        {"set and set back, read-only", Refusal::ReadOnly, "[Unit1]\r\nsuiCheckBox1 = 0\r\n",
         [](const QString& path) {
             IniFile ini(path);
             // Writing 1 and then 0 again brings the key back to what a read of the file gives, so
             // nothing is reported lost, yet the file ends up rewritten as "suiCheckBox1=0".
             ini.WriteInteger("Unit1", "suiCheckBox1", 1);
             ini.WriteInteger("Unit1", "suiCheckBox1", 0);
         },
         0, false, "[Unit1]\r\nsuiCheckBox1=0\r\n"},
        {"set and set back, held by another program", Refusal::Held, "[Unit1]\r\nsuiCheckBox1 = 0\r\n",
         [](const QString& path) {
             IniFile ini(path);
             ini.WriteInteger("Unit1", "suiCheckBox1", 1);
             ini.WriteInteger("Unit1", "suiCheckBox1", 0);
         },
         0, false, "[Unit1]\r\nsuiCheckBox1=0\r\n"},
        {"the file's value in another spelling", Refusal::ReadOnly, "[A]\r\nx = \"0\"\r\n",
         [](const QString& path) { IniFile(path).WriteInteger("A", "x", 0); }, 0, false, "[A]\r\nx=0\r\n"},
        {"an integer the file holds in another spelling, set and set back", Refusal::ReadOnly,
         "[Unit1]\r\nsuiCheckBox1=00\r\n",
         [](const QString& path) {
             IniFile ini(path);
             // "00" reads as 0, so 0 is what a read gives even though the spelling differs.
             ini.WriteInteger("Unit1", "suiCheckBox1", 1);
             ini.WriteInteger("Unit1", "suiCheckBox1", 0);
         },
         0, false, "[Unit1]\r\nsuiCheckBox1=0\r\n"},
        {"integers and a flag in other spellings", Refusal::Held, "[A]\r\nx=+7\r\ny=-007\r\nz=01\r\n",
         [](const QString& path) {
             IniFile ini(path);
             // "+7", "-007" and "01" read as 7, -7 and true, so none of these three writes is a
             // change.
             ini.WriteInteger("A", "x", 7);
             ini.WriteInteger("A", "y", -7);
             ini.WriteBool("A", "z", true);
         },
         0, false, "[A]\r\nx=7\r\ny=-7\r\nz=1\r\n"},
        {"text in another spelling", Refusal::ReadOnly, "[A]\r\nx=07\r\n",
         [](const QString& path) { IniFile(path).WriteString("A", "x", "7"); }, 1, true, "[A]\r\nx=7\r\n"},
        {"an integer the file holds as something else", Refusal::ReadOnly, "[A]\r\nx=seven\r\n",
         [](const QString& path) { IniFile(path).WriteInteger("A", "x", 0); }, 1, true, "[A]\r\nx=0\r\n"},
        {"a key the file lacks, set and set back to what a read gives", Refusal::ReadOnly, "[A]\r\nx=0\r\n",
         [](const QString& path) {
             IniFile ini(path);
             // A read of the missing key gives 0, but the file lacks it, so writing it is a
             // change: a notice, and the change is given back at close.
             ini.WriteInteger("A", "y", 1);
             ini.WriteInteger("A", "y", 0);
         },
         1, true, "[A]\r\nx=0\r\ny=0\r\n"},
        {"an ordinary write, then an as-read one of what a read gives", Refusal::ReadOnly, "[A]\r\nx=0\r\n",
         [](const QString& path) {
             IniFile ini(path);
             ini.WriteInteger("A", "y", 1);
             // The earlier ordinary write already made a change, and this as-read write does not
             // take it back.
             ini.WriteInteger("A", "y", 0, 0);
         },
         1, true, "[A]\r\nx=0\r\ny=0\r\n"},
        {"a value out of range, corrected within it", Refusal::ReadOnly, "[WallPopList]\r\nListLeng=99999\r\n",
         [](const QString& path) { IniFile(path).WriteInteger("WallPopList", "ListLeng", 1024, 0, 0, 1024); }, 0,
         false, "[WallPopList]\r\nListLeng=1024\r\n"},
        {"a value out of range, another value", Refusal::ReadOnly, "[WallPopList]\r\nListLeng=99999\r\n",
         [](const QString& path) { IniFile(path).WriteInteger("WallPopList", "ListLeng", 5, 0, 0, 1024); }, 1, true,
         "[WallPopList]\r\nListLeng=5\r\n"},
        {"another program saved the operator's value meanwhile", Refusal::ReadOnly, "[A]\r\nx=0\r\n",
         [](const QString& path) {
             { IniFile(path).WriteInteger("A", "x", 1); }
             // The other program saved the same value, so after the re-read nothing is lost,
             // though the refused save already gave one notice.
             SavedByAnotherProgram(path, "[A]\r\nx=1\r\n");
             { IniFile ini(path); }   // read again
         },
         1, false, "[A]\r\nx=1\r\n"},
        {"another program saved another value meanwhile", Refusal::ReadOnly, "[A]\r\nx=0\r\n",
         [](const QString& path) {
             {
                 IniFile ini(path);
                 ini.WriteInteger("A", "x", 1);
                 // The operator's 0 now differs from the 5 the other program saved, so after the
                 // re-read it is a change that is lost at close.
                 ini.WriteInteger("A", "x", 0);
             }
             SavedByAnotherProgram(path, "[A]\r\nx=5\r\n");
             { IniFile ini(path); }
         },
         1, true, "[A]\r\nx=0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh seams for each case, so notice counts start at zero.
        platform::ScopedSeams seams;
        int waits = 0;
        testsupport::ScopedLockWaitProbe probe([&] { ++waits; });
        QTemporaryDir dir;
        const QString path = dir.filePath("Setting.ini");
        const QByteArray native = QFile::encodeName(path);
        WriteAll(path, c.before);
        // -1 marks that no lock descriptor needs closing.
        int holder = -1;
        if (c.refusal == Refusal::ReadOnly) {
            ASSERT_EQ(::chmod(native.constData(), 0444), 0);
        } else {
            // An exclusive flock holds even on a descriptor opened read-only.
            holder = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(holder, 0);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        }

        c.steps(path);
        EXPECT_EQ(int(seams.messages.notices.size()), c.notices);
        const int refused = c.refusal == Refusal::ReadOnly ? platform::kReadOnly : platform::kHeldElsewhere;
        // While refused, a lost case reports the refusal's own error and every other case reports
        // 0.
        EXPECT_EQ(UnsavedAtClose(path), c.lost ? refused : 0);
        if (c.refusal == Refusal::Held) {
            EXPECT_EQ(waits, 0) << "no wait for another program's lock";
        }

        // Closing releases the lock; the chmod runs in both kinds of case, and setting 0644 on a
        // file that is already writable changes nothing.
        if (holder >= 0) ::close(holder);
        ASSERT_EQ(::chmod(native.constData(), 0644), 0);
        // Freed, the close's save succeeds, so the kept changes are written now.
        EXPECT_EQ(UnsavedAtClose(path), 0);
        EXPECT_EQ(ReadAll(path), c.landed);
        // Writing the kept changes gives no further notice.
        EXPECT_EQ(int(seams.messages.notices.size()), c.notices);
    }
}

}  // namespace
