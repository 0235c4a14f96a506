#include "wall/PopRoom.h"

#include <QFile>
#include <gtest/gtest.h>

#include "core/StartupSettings.h"
#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"
#include "tests/wall/PopWindowsTestSupport.h"

namespace {

using namespace poptest;

class PopRoom : public ::testing::Test {
protected:
    void SetUp() override { core::App() = core::AppState(); }
    void TearDown() override { core::App() = core::AppState(); }
    core::AppState& s = core::App();
};

TEST_F(PopRoom, DropsOnlyTheRecordsNoLookupReaches) {
    struct Placed {
        int index;
        core::PopWindowEntry record;
    };
    struct Case {
        const char* name;
        std::vector<core::PopWindowEntry> used;   // records 0 .. ListLeng - 1
        std::vector<int> kept;                    // which of them stay, in order
        std::vector<Placed> past;                 // records past ListLeng
    };
    const Case cases[] = {
        {"a window reopened, a screen's record reset under a one-screen window",
         {Record(false, 0x11, 0x11, {1, 1, 9, 9}, 0x11, 0x22), Record(false, 0x12, 0x12, {}, 0x11, 0x22),
          Record(false, 0x11, 0x22, {2, 2, 8, 8}), Record(false, 0x21, 0x21, {}, 0x11, 0x22),
          Record(false, 0x11, 0x22, {3, 3, 7, 7}), Record(true, 0x11, 0x11, {4, 4, 6, 6})},
         {1, 3, 4, 5},
         {}},
        {"an open record stays, also one a newer record hides",
         {Record(true, 0x11, 0x22, {1, 2, 3, 4}), Record(false, 0x11, 0x22, {5, 6, 7, 8}),
          Record(false, 0x11, 0x22, {9, 9, 9, 9}), Record(true, 0x33, 0x33)},
         {0, 2, 3},
         {}},
        {"closed records of 00-00 go (an unused record answers for them), an open one stays",
         {Record(false, 0, 0), Record(true, 0, 0, {1, 2, 3, 4}, 0x11, 0x22), Record(false, 0x11, 0x11),
          Record(false, 0, 0, {5, 6, 7, 8})},
         {1, 2},
         {}},
        {"a record past ListLeng stays where it is and hides the used ones of its key",
         {Record(false, 0x11, 0x11), Record(false, 0, 0, {1, 2, 3, 4}, 0x11, 0x22), Record(false, 0x12, 0x12)},
         {0, 2},
         {{1023, Record(false, 0, 0, {5, 6, 7, 8}, 0x12, 0x22)}}},
        {"nothing to drop", {Record(false, 0x11, 0x11), Record(true, 0x12, 0x12)}, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestFolder folder;
        s = core::AppState();
        s.ListLeng = int(c.used.size());
        std::copy(c.used.begin(), c.used.end(), s.PopWindows.begin());
        for (const Placed& p : c.past) s.PopWindows[p.index] = p.record;
        StoreTable(folder.SettingIniPath(), s);
        const std::set<int> keys = KeysHeld(s);
        const std::vector<std::string> before = Answers(s, keys);
        const QByteArray fileBefore = folder.SettingIniText().toUtf8();
        const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;

        int dropped;
        {
            platform::IniFile ini(folder.SettingIniPath());
            dropped = wall::DropUnreachedRecords(s, ini);
        }
        const int kept = int(c.kept.size());
        EXPECT_EQ(dropped, int(c.used.size()) - kept);
        EXPECT_EQ(s.ListLeng, kept);
        EXPECT_EQ(Answers(s, keys), before);
        for (int i = 0; i < core::kPopWindowCount; ++i) {
            std::string expected = RecordText(core::PopWindowEntry{});
            if (i < kept) expected = RecordText(c.used[size_t(c.kept[size_t(i)])]);
            for (const Placed& p : c.past)
                if (p.index == i) expected = RecordText(p.record);
            ASSERT_EQ(RecordText(s.PopWindows[i]), expected) << i;
        }
        // The file: the kept records at their new indexes, none past ListLeng, one write.
        for (int i = 0; i < kept; ++i)
            EXPECT_EQ(StoredRecordText(folder.SettingIniPath(), i), RecordText(s.PopWindows[i])) << i;
        EXPECT_EQ(HighestStoredRecord(folder.SettingIniPath()), kept - 1);
        EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes + (dropped ? 1 : 0));
        if (!dropped) {
            EXPECT_EQ(folder.SettingIniText().toUtf8(), fileBefore);
        }
    }
}

// The nine keys of record i, each value as given.
QByteArray RecordLines(int i, const std::array<const char*, 9>& values) {
    QByteArray lines;
    for (int f = 0; f < 9; ++f)
        lines += wall::PopKey(i, wall::kPopFields[f]).toUtf8() + '=' + QByteArray(values[size_t(f)]) + "\r\n";
    return lines;
}

TEST_F(PopRoom, TheFileKeepsEveryOtherLineAndNoRecordKeyPastListLeng) {
    testsupport::TestFolder folder;
    // Record 0 stays where it is (its spelling too), record 1 is hidden by
    // record 2, which moves down; the keys of records past ListLeng (left by
    // a run that ended before its close) go; other lines stay.
    const std::array<const char*, 9> first{"00", "17", "17", "1", "2", "3", "4", " 17 ", "34"};
    const std::array<const char*, 9> hidden{"0", "17", "34", "5", "6", "7", "8", "17", "34"};
    const std::array<const char*, 9> newer{"1", "17", "34", "9", "10", "11", "12", "17", "34"};
    const std::array<const char*, 9> stale{"1", "51", "51", "0", "0", "0", "0", "51", "51"};
    const QByteArray head = "; top\r\n[WallPopList]\r\nListLeng=3\r\n[WallPop]\r\n; the records\r\n";
    const QByteArray tail = "5Note=kept\r\n012Enable=1\r\n99999999999Enable=1\r\n[Wall]\r\nIntPIPHPos=3\r\n";
    {
        QFile f(folder.SettingIniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head + RecordLines(0, first) + RecordLines(1, hidden) + RecordLines(2, newer) + "7PopEnd=3\r\n" +
                RecordLines(3, stale) + tail);
    }
    {
        const platform::IniFile ini(folder.SettingIniPath());
        s.ListLeng = 3;
        core::LoadPopWindows(ini, s);
    }
    const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;
    {
        platform::IniFile ini(folder.SettingIniPath());
        EXPECT_EQ(wall::DropUnreachedRecords(s, ini), 1);
    }
    EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes + 1);
    EXPECT_EQ(s.ListLeng, 2);
    EXPECT_EQ(RecordText(s.PopWindows[1]), "1 11-22 9,10 11x12 11-22");
    // ListLeng itself is written at the close.
    EXPECT_EQ(folder.SettingIniText().toUtf8(), head + RecordLines(0, first) + RecordLines(1, newer) +
                                                    "5Note=kept\r\n012Enable=1\r\n[Wall]\r\nIntPIPHPos=3\r\n");
}

}  // namespace
