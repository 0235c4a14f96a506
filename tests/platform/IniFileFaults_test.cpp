// Saves that fail for want of memory, or stopped after a fatal error: the
// program goes on, and the file on disk stays as it was.
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

#include "platform/ProgramEnd.h"
#include "platform/RecordingSeams.h"
#include "tests/support/FileBytes.h"
#include "tests/support/IniProbes.h"
#include "tests/support/QtPrint.h"

namespace {

using platform::IniFile;
using testsupport::ReadAll;
using testsupport::WriteAll;
using testsupport::ScopedSaveProbe;

TEST(IniFileFaults, ASaveShortOfMemoryIsToldOnceAndTheFileStaysIntact) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    const QByteArray before = "[SETTING]\r\nRow=3\r\nCol=4\r\n";
    WriteAll(path, before);
    {
        ScopedSaveProbe probe([] { throw std::bad_alloc(); });
        {
            IniFile ini(path);
            ini.WriteInteger("SETTING", "Language", 1);   // the start writes its missing key
        }
        ASSERT_EQ(seams.messages.notices.size(), 1u);
        const QString text = seams.messages.notices[0].text;
        EXPECT_EQ(seams.messages.notices[0].caption, "警告 / Warning");
        EXPECT_TRUE(text.contains("Settings cannot be saved to ")) << text.toStdString();
        EXPECT_TRUE(text.contains("keeps working")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(ENOMEM)))) << text.toStdString();
        EXPECT_TRUE(seams.messages.shown.empty()) << "a notice, never a box that waits";

        // The program goes on from memory; the file is as it was, with nothing beside it.
        for (int i = 0; i < 3; ++i) {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Language", 0), 1);
            EXPECT_EQ(ini.ReadInteger("SETTING", "Row", 0), 3);
            ini.WriteInteger("SETTING", "Began", i);
        }
        EXPECT_EQ(seams.messages.notices.size(), 1u) << "told once";
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    }
    // With memory again, the next operation saves what memory holds.
    { IniFile ini(path); }
    EXPECT_EQ(ReadAll(path), "[SETTING]\r\nRow=3\r\nCol=4\r\nLanguage=1\r\nBegan=2\r\n");
    EXPECT_EQ(seams.messages.notices.size(), 1u);
}

// A save locks the file, creating a missing one to have something to lock;
// a save that fails leaves no file where there was none.
TEST(IniFileFaults, ASaveShortOfMemoryLeavesAMissingFileMissing) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    {
        ScopedSaveProbe probe([] { throw std::bad_alloc(); });
        { IniFile(path).WriteInteger("SETTING", "Language", 1); }
        EXPECT_EQ(seams.messages.notices.size(), 1u);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
    { IniFile ini(path); }
    EXPECT_EQ(ReadAll(path), "[SETTING]\r\nLanguage=1\r\n");
}

// Any other fault of a save cannot leave the destructor: it is thrown again
// from the main loop, whose guard ends the program with its text.
TEST(IniFileFaults, AnyOtherFaultOfASaveGoesOnToTheMainLoop) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    WriteAll(path, "[A]\r\nx=1\r\n");
    {
        ScopedSaveProbe probe([] { throw std::logic_error("document index broken"); });
        IniFile ini(path);
        ini.WriteInteger("A", "x", 2);
    }
    EXPECT_TRUE(seams.messages.notices.empty());
    EXPECT_EQ(ReadAll(path), "[A]\r\nx=1\r\n");
    QString thrown;
    try {
        QCoreApplication::sendPostedEvents();
    } catch (const std::logic_error& e) {
        thrown = e.what();
    }
    EXPECT_EQ(thrown, "document index broken");
    { IniFile ini(path); }
    EXPECT_EQ(ReadAll(path), "[A]\r\nx=2\r\n");
}

// After a fatal error nothing reaches the disk: no file is written or
// created, and nothing is told.
TEST(IniFileFaults, HeldWritesLeaveEveryFileAsItWas) {
    platform::ScopedSeams seams;
    QTemporaryDir dir;
    const QString path = dir.filePath("Setting.ini");
    const QString missing = dir.filePath("Other.ini");
    WriteAll(path, "[A]\r\nx=1\r\n");
    platform::ProgramEnd::FatalErrorCame();
    {
        IniFile ini(path);
        ini.WriteInteger("A", "x", 2);
        EXPECT_EQ(ini.ReadInteger("A", "x", 0), 2);
    }
    EXPECT_FALSE(IniFile::EnsureExists(missing));
    { IniFile ini(missing); ini.WriteInteger("A", "x", 3); }
    platform::ProgramEnd::BeginRun();
    EXPECT_EQ(ReadAll(path), "[A]\r\nx=1\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setting.ini"});
    EXPECT_TRUE(seams.messages.notices.empty());
    EXPECT_EQ(IniFile::CountersFor(path).writes, 0u);
}

}  // namespace
