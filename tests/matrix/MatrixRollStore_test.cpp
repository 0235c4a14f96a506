/*
 * Checks saving and loading the roll configuration through IniFile in a temporary Setting.ini.
 * Tests either write and read the raw file to compare exact text, or go through ReadRollConfig and
 * WriteRollConfig. The cases cover defaults for missing keys, the layout of written keys, a round
 * trip, clamping of stored values, keeping keys of groups past GroupCount, and saving a full
 * configuration in one disk write.
 */
#include "matrix/MatrixRollStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "platform/IniFile.h"

namespace {

using matrix::MatrixRollConfig;
using platform::IniFile;

class MatrixRollStore : public ::testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so each test gets its own QTemporaryDir and
    // starts without a Setting.ini.
    QString Path() const { return dir.filePath("Setting.ini"); }
    void WriteFile(const QByteArray& text) const {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray ReadFile() const {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A new IniFile is opened on each call, so the values come from the file as it is at that
    // moment.
    std::unique_ptr<MatrixRollConfig> Read() const {
        auto c = std::make_unique<MatrixRollConfig>();
        IniFile ini(Path());
        matrix::ReadRollConfig(ini, *c);
        return c;
    }
    void Write(const MatrixRollConfig& c) const {
        IniFile ini(Path());
        matrix::WriteRollConfig(ini, c);
    }
    QTemporaryDir dir;
};

TEST_F(MatrixRollStore, MissingKeysGiveTheDefaults) {
    // With no file at all, GroupCount is 1, spTime is 10, and group 0 is unmarked and empty.
    const auto c = Read();
    EXPECT_EQ(c->GroupCount, 1);
    EXPECT_EQ(c->spTime, 10);
    EXPECT_EQ(c->Groups[0].Enable, 0);
    EXPECT_EQ(c->Groups[0].Count, 0);
}

TEST_F(MatrixRollStore, WritesTheKeysInTheirOrderBelowGroupCountAndCount) {
    auto c = std::make_unique<MatrixRollConfig>();
    c->GroupCount = 2;
    c->spTime = 7;
    c->Groups[0].Enable = 1;
    c->Groups[0].Count = 2;
    c->Groups[0].Entries[0] = {1, 0, 0, 1, 5, 3, 4};
    c->Groups[0].Entries[1] = {0, 1, 2, -1, 255, 300, 9};
    c->Groups[0].Entries[2] = {1, 2, 1, 1, 1, 1, 1};   // beyond Count
    c->Groups[2].Enable = 1;                           // beyond GroupCount
    c->Groups[2].Count = 1;
    Write(*c);
    // Lines end in CRLF. [MatrixRoll] holds GroupCount and spTime, and each [MatrixRoll<i>] below
    // GroupCount holds Enable and Count. Then, for each entry below Count, come En, Name, Type,
    // Addr, In and Out, each suffixed with the entry's position. index is not written, values such
    // as Type -1 and In 300 are written as given, and entry 2 and group 2 are left out.
    EXPECT_EQ(ReadFile(),
              "[MatrixRoll]\r\nGroupCount=2\r\nspTime=7\r\n"
              "[MatrixRoll0]\r\nEnable=1\r\nCount=2\r\n"
              "SubRoll_En0=1\r\nSubRoll_Name0=0\r\nSubRoll_Type0=1\r\nSubRoll_Addr0=5\r\nSubRoll_In0=3\r\nSubRoll_Out0=4\r\n"
              "SubRoll_En1=0\r\nSubRoll_Name1=2\r\nSubRoll_Type1=-1\r\nSubRoll_Addr1=255\r\nSubRoll_In1=300\r\n"
              "SubRoll_Out1=9\r\n"
              "[MatrixRoll1]\r\nEnable=0\r\nCount=0\r\n");
}

TEST_F(MatrixRollStore, ReadsBackWhatWasWritten) {
    auto c = std::make_unique<MatrixRollConfig>();
    c->GroupCount = 3;
    c->spTime = 3600;
    c->Groups[2].Enable = 1;
    c->Groups[2].Count = 1;
    c->Groups[2].Entries[0] = {0, 0, 1, 2, 77, 12, 7};
    c->Groups[1].Count = 1;
    c->Groups[1].Entries[0] = {1, 0, 2, 0, 0, 4, 16};
    Write(*c);
    const auto back = Read();
    EXPECT_EQ(back->GroupCount, 3);
    EXPECT_EQ(back->spTime, 3600);
    EXPECT_EQ(back->Groups[1].Enable, 0);
    EXPECT_EQ(back->Groups[2].Enable, 1);
    const matrix::SubRollEntry& e = back->Groups[2].Entries[0];
    // index comes back as the entry's position, since it is not stored.
    EXPECT_EQ((std::vector<int>{e.En, e.index, e.Name, e.Type, e.Addr, e.In, e.Out}),
              (std::vector<int>{0, 0, 1, 2, 77, 12, 7}));
    EXPECT_EQ(back->Groups[1].Entries[0].Out, 16);
}

TEST_F(MatrixRollStore, StoredValuesAreHeldInsideTheTables) {
    struct Case {
        const char* file;
        int groupCount, spTime, count0;
    };
    // Values are held within these bounds: GroupCount 1..100, spTime 1..3600 and Count 0..100. So
    // GroupCount 500 becomes 100, spTime 0 becomes 1, 99999 becomes 3600, and Count -4 becomes 0.
    // Text or empty values fall back to the defaults 1 and 10.
    const Case cases[] = {
        {"[MatrixRoll]\r\nGroupCount=500\r\nspTime=0\r\n[MatrixRoll0]\r\nCount=101\r\n", 100, 1, 100},
        {"[MatrixRoll]\r\nGroupCount=0\r\nspTime=99999\r\n[MatrixRoll0]\r\nCount=-4\r\n", 1, 3600, 0},
        {"[MatrixRoll]\r\nGroupCount=-7\r\nspTime=-1\r\n[MatrixRoll0]\r\nCount=3\r\n", 1, 1, 3},
        {"[MatrixRoll]\r\nGroupCount=text\r\nspTime=\r\n", 1, 10, 0},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        const auto config = Read();
        EXPECT_EQ(config->GroupCount, c.groupCount) << c.file;
        EXPECT_EQ(config->spTime, c.spTime) << c.file;
        EXPECT_EQ(config->Groups[0].Count, c.count0) << c.file;
    }
}

TEST_F(MatrixRollStore, OnlyTheFirstHundredEntriesAreRead) {
    QByteArray text = "[MatrixRoll0]\r\nCount=150\r\n";
    // Key j holds In j+1, so after reading, Count 150 becomes 100 and entry 99 holds In 100 from
    // SubRoll_In99.
    for (int j = 0; j < 150; ++j) text += "SubRoll_In" + QByteArray::number(j) + "=" + QByteArray::number(j + 1) + "\r\n";
    WriteFile(text);
    const auto c = Read();
    EXPECT_EQ(c->Groups[0].Count, 100);
    EXPECT_EQ(c->Groups[0].Entries[99].In, 100);
}

TEST_F(MatrixRollStore, KeysOfGroupsNoLongerCountedStay) {
    WriteFile("[MatrixRoll]\r\nGroupCount=3\r\n[MatrixRoll2]\r\nEnable=1\r\nCount=1\r\nSubRoll_In0=8\r\n");
    auto c = Read();
    c->GroupCount = 2;
    Write(*c);
    // Writing with GroupCount 2 leaves section [MatrixRoll2] in the file unchanged.
    EXPECT_TRUE(ReadFile().contains("[MatrixRoll2]\r\nEnable=1\r\nCount=1\r\nSubRoll_In0=8\r\n"));
}

TEST_F(MatrixRollStore, AFullConfigurationIsOneDiskWrite) {
    auto c = std::make_unique<MatrixRollConfig>();
    c->GroupCount = matrix::kRollGroups;
    for (auto& g : c->Groups) {
        g.Count = matrix::kRollEntries;
        for (int j = 0; j < matrix::kRollEntries; ++j) g.Entries[j] = {1, j, 1, 2, 3, j + 1, 100 - j};
    }
    // The file is made to exist before the baseline is taken, so the counter is compared across
    // the single Write call.
    IniFile::EnsureExists(Path());
    const auto before = IniFile::CountersFor(Path()).writes;
    Write(*c);
    // Writing 100 groups of 100 entries each adds exactly one to the write counter.
    EXPECT_EQ(IniFile::CountersFor(Path()).writes, before + 1);
    const auto back = Read();
    EXPECT_EQ(back->Groups[99].Entries[99].In, 100);
    // Out is 100 - j, which gives 1 for entry 99, so this checks that the last key of the last
    // group was saved.
    EXPECT_EQ(back->Groups[99].Entries[99].Out, 1);
}

}  // namespace
