#include "wall/PopRoom.h"

#include <QFile>
#include <gtest/gtest.h>

#include "core/StartupSettings.h"
#include "platform/IniFile.h"
#include "platform/RecordingSeams.h"
#include "tests/support/TestFolder.h"
#include "tests/support/wall/FakeRoamView.h"
#include "tests/wall/PopWindowsTestSupport.h"

namespace {

using namespace poptest;

class PopRoom : public ::testing::Test {
protected:
    void SetUp() override { core::App() = core::AppState(); }
    void TearDown() override { core::App() = core::AppState(); }
    core::AppState& s = core::App();
};

struct Placed {
    int index;
    core::PopWindowEntry record;
};
struct DropCase {
    const char* name;
    std::vector<core::PopWindowEntry> used;   // records 0 .. ListLeng - 1
    std::vector<int> kept;                    // which of them stay, in order
    std::vector<Placed> past;                 // records past ListLeng
};
using Drop = int (*)(core::AppState&, platform::IniFile&);
using JudgedKeys = std::set<int> (*)(const core::AppState&);

// The table of a case, stored, dropped from in one operation: the kept
// records moved down in order, in memory and in the file, none past
// ListLeng, one disk write (none and the file as it was when nothing goes),
// and the lookups of the judged keys as before.
void ExpectDrop(const DropCase& c, Drop drop, JudgedKeys judged) {
    SCOPED_TRACE(c.name);
    testsupport::TestFolder folder;
    core::AppState& s = core::App();
    s = core::AppState();
    s.ListLeng = int(c.used.size());
    std::copy(c.used.begin(), c.used.end(), s.PopWindows.begin());
    for (const Placed& p : c.past) s.PopWindows[p.index] = p.record;
    StoreTable(folder.SettingIniPath(), s);
    const std::set<int> keys = judged(s);
    const std::vector<std::string> before = Answers(s, keys);
    const QByteArray fileBefore = folder.SettingIniText().toUtf8();
    const quint64 writes = platform::IniFile::CountersFor(folder.SettingIniPath()).writes;

    int dropped;
    {
        platform::IniFile ini(folder.SettingIniPath());
        dropped = drop(s, ini);
    }
    const int kept = int(c.kept.size());
    EXPECT_EQ(dropped, int(c.used.size()) - kept);
    EXPECT_EQ(s.ListLeng, kept);
    EXPECT_EQ(Answers(s, keys), before);
    EXPECT_EQ(judged(s), keys);
    for (int i = 0; i < core::kPopWindowCount; ++i) {
        std::string expected = RecordText(core::PopWindowEntry{});
        if (i < kept) expected = RecordText(c.used[size_t(c.kept[size_t(i)])]);
        for (const Placed& p : c.past)
            if (p.index == i) expected = RecordText(p.record);
        ASSERT_EQ(RecordText(s.PopWindows[i]), expected) << i;
    }
    for (int i = 0; i < kept; ++i)
        EXPECT_EQ(StoredRecordText(folder.SettingIniPath(), i), RecordText(s.PopWindows[i])) << i;
    EXPECT_EQ(HighestStoredRecord(folder.SettingIniPath()), kept - 1);
    EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes, writes + (dropped ? 1 : 0));
    if (!dropped) {
        EXPECT_EQ(folder.SettingIniText().toUtf8(), fileBefore);
    }
}

// The keys whose lookup a frame or the roaming window depends on: every
// open record's, and every screen's whose covering window is open.
std::set<int> KeysInUse(const core::AppState& s) {
    std::set<int> keys;
    for (const core::PopWindowEntry& p : s.PopWindows) {
        if (p.Enable) keys.insert(p.PopStart << 8 | p.PopEnd);
        if (p.PopStart != p.PopEnd || wall::GetPopIndex(s, p.PopStart, p.PopEnd) < 0) continue;
        const core::PopWindowEntry& screen = s.PopWindows[wall::GetPopIndex(s, p.PopStart, p.PopEnd)];
        if (wall::IsOldPop(s, screen.PopCoorS, screen.PopCoorE)) keys.insert(p.PopStart << 8 | p.PopEnd);
    }
    return keys;
}

// A screen's record, covered last by the window ownerS..ownerE (00 too).
core::PopWindowEntry ScreenRecord(uint8_t code, uint8_t ownerS, uint8_t ownerE, core::RoamRect r = {}) {
    core::PopWindowEntry p = Record(false, code, code, r);
    p.PopCoorS = ownerS;
    p.PopCoorE = ownerE;
    return p;
}

TEST_F(PopRoom, DropsOnlyTheRecordsNoLookupReaches) {
    const DropCase cases[] = {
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
    for (const DropCase& c : cases) ExpectDrop(c, wall::DropUnreachedRecords, KeysHeld);
}

TEST_F(PopRoom, StillShortTheClosedRecordsNoFrameNeedsGo) {
    const DropCase cases[] = {
        {"closed windows and the screens they covered last go; the screens of open windows stay",
         {Record(false, 0x11, 0x11, {}, 0x11, 0x22), Record(false, 0x12, 0x12, {}, 0x12, 0x13),
          Record(false, 0x11, 0x22, {1, 1, 9, 9}), Record(true, 0x12, 0x13, {2, 2, 8, 8}),
          Record(false, 0x13, 0x13, {}, 0x12, 0x13), Record(false, 0x21, 0x21, {3, 3, 7, 7}),
          Record(true, 0x22, 0x22, {4, 4, 6, 6})},
         {1, 3, 4, 6},
         {}},
        {"a closed record that hides an open one stays, and the screens it covered go",
         {Record(true, 0x11, 0x22, {1, 2, 3, 4}), Record(false, 0x11, 0x22, {5, 6, 7, 8}),
          Record(false, 0x11, 0x22, {9, 9, 9, 9}), Record(false, 0x11, 0x11, {}, 0x11, 0x22)},
         {0, 2},
         {}},
        {"a screen whose covering window was reopened and is open stays",
         {Record(false, 0x33, 0x33, {}, 0x33, 0x44), Record(false, 0x33, 0x44), Record(true, 0x33, 0x44)},
         {0, 2},
         {}},
        {"used 00-00 records go under the one past ListLeng, which stays",
         {ScreenRecord(0x00, 0x00, 0x11), Record(true, 0x00, 0x11), ScreenRecord(0x01, 0x00, 0x11)},
         {1, 2},
         {{1023, ScreenRecord(0x00, 0x00, 0x11, {5, 6, 7, 8})}}},
        {"only open windows and their screens", {Record(false, 0x11, 0x11, {}, 0x11, 0x12), Record(true, 0x11, 0x12)},
         {0, 1}, {}},
    };
    for (const DropCase& c : cases) ExpectDrop(c, wall::DropRecordsNoFrameNeeds, KeysInUse);
}

TEST_F(PopRoom, OnAFullTableScreen00sRecordGoesWhereALookupFindsIt) {
    // A wall past 15 rows and columns: screen 00's record is the last 00-00
    // record of a full table, covered last by the window 00..11 over it
    // and screen 01. Dropped, a lookup of 00-00 would find an unused record.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "its covering window open" : "its covering window closed");
        testsupport::TestFolder folder;
        platform::ScopedSeams seams;
        s = core::AppState();
        s.ListLeng = core::kPopWindowCount;
        // Closed windows, each a different one.
        for (int i = 0; i < 1021; ++i) s.PopWindows[i] = Record(false, uint8_t(0xA0 + i / 150), uint8_t(1 + i % 150));
        s.PopWindows[1021] = Record(open, 0x00, 0x11, {1, 2, 3, 4});
        const core::PopWindowEntry screen00 = ScreenRecord(0x00, 0x00, 0x11);
        s.PopWindows[1022] = screen00;
        s.PopWindows[1023] = ScreenRecord(0x01, 0x00, 0x11);
        StoreTable(folder.SettingIniPath(), s);

        platform::IniFile ini(folder.SettingIniPath());
        // Every lookup finds what it found, screen 00's record at record 1023.
        std::set<int> keys = KeysHeld(s);
        const std::vector<std::string> before = Answers(s, keys);
        EXPECT_EQ(wall::DropUnreachedRecords(s, ini), 1);
        EXPECT_EQ(s.ListLeng, 1023);
        EXPECT_EQ(RecordText(s.PopWindows[1023]), RecordText(open ? screen00 : core::PopWindowEntry{}));
        if (open) {
            EXPECT_EQ(Answers(s, keys), before);
        }
        // Then the closed windows.
        EXPECT_EQ(wall::DropRecordsNoFrameNeeds(s, ini), open ? 1021 : 1023);
        EXPECT_EQ(s.ListLeng, open ? 2 : 0);
        EXPECT_EQ(RecordText(s.PopWindows[1023]), RecordText(open ? screen00 : core::PopWindowEntry{}));
        EXPECT_EQ(HighestStoredRecord(folder.SettingIniPath()), s.ListLeng - 1);

        // A window over screens 00 and 01 closes the one that covered them
        // (a frame with a zero nibble goes nowhere; its pause stays).
        FakeRoamView view;
        wall::OpenNewPop(s, view, ini, 0x00, 0x01, {});
        EXPECT_EQ(seams.sleeper.waits, open ? std::vector<int>{100} : std::vector<int>{});
        std::vector<std::string> listed;
        for (int i : wall::PopList(s)) listed.push_back(Brief(s.PopWindows[i]));
        EXPECT_EQ(listed, std::vector<std::string>{"1 00-01 00-01"});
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
