// Sub-windows opened, moved and closed on a 15 x 15 wall far past the 1024
// records of the table: every opening works and sends what it would on a
// table that never fills, every lookup finds what it found before records
// were dropped, and the file never holds a record past ListLeng.

#include <gtest/gtest.h>
#include <cstdio>
#include <map>

#include "core/StartupSettings.h"
#include "platform/IniFile.h"
#include "tests/core/WallLinkFixture.h"
#include "tests/support/Hex.h"
#include "tests/wall/PopWindowsTestSupport.h"
#include "wall/PipOpening.h"
#include "wall/PopRoom.h"

namespace {

using namespace poptest;
using testsupport::Hex;
using Key = std::pair<uint8_t, uint8_t>;

QString CodeText(uint8_t code) { return QString("%1").arg(code, 2, 16, QChar('0')).toUpper(); }

// What an opening's frames depend on: open, start-end, owner.
std::string Brief(bool open, uint8_t start, uint8_t end, uint8_t ownerS, uint8_t ownerE) {
    char text[24];
    std::snprintf(text, sizeof text, "%d %02X-%02X %02X-%02X", int(open), start, end, ownerS, ownerE);
    return text;
}

// The record table as the openings use it, with no end: nothing is ever
// dropped from it. Which windows an opening closes, in order, and what a
// lookup finds.
class EndlessTable {
public:
    std::vector<Key> Open(uint8_t start, uint8_t end) {
        std::vector<Key> closed;
        for (int r = wall::CodeRow(start); r <= wall::CodeRow(end); ++r)
            for (int c = wall::CodeCol(start); c <= wall::CodeCol(end); ++c) {
                const uint8_t code = uint8_t(r << 4 | c);
                const int screen = Find(code, code);
                if (screen < 0) {
                    // A one-screen window's record is its screen's.
                    if (start != end) Append({false, code, code, start, end});
                    continue;
                }
                const int owner = Find(recs_[size_t(screen)].ownerS, recs_[size_t(screen)].ownerE);
                if (owner >= 0 && recs_[size_t(owner)].open) {
                    const Key k{recs_[size_t(owner)].ownerS, recs_[size_t(owner)].ownerE};
                    closed.push_back(k);
                    Close(k.first, k.second);
                }
                if (owner >= 0) recs_[size_t(owner)].open = false;
                recs_[size_t(screen)] = {false, code, code, start, end};
            }
        const int old = Find(start, end);
        if (old >= 0 && recs_[size_t(old)].open) {
            Append({});   // counted all the same
        } else {
            Append({true, start, end, start, end});
        }
        return closed;
    }
    void Close(uint8_t start, uint8_t end) {
        const int i = Find(start, end);
        if (i >= 0) recs_[size_t(i)].open = false;
    }
    std::string Found(uint8_t start, uint8_t end) const {
        const int i = Find(start, end);
        return i < 0 ? "none" : Text(recs_[size_t(i)]);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const Rec& r : recs_)
            if (r.open) out.push_back(Text(r));
        return out;
    }
    size_t Size() const { return recs_.size(); }

private:
    struct Rec {
        bool open = false;
        uint8_t start = 0, end = 0, ownerS = 0, ownerE = 0;
    };
    static std::string Text(const Rec& r) { return Brief(r.open, r.start, r.end, r.ownerS, r.ownerE); }
    int Find(uint8_t start, uint8_t end) const {
        const auto at = latest_.find({start, end});
        return at == latest_.end() ? -1 : at->second;
    }
    void Append(const Rec& r) {
        latest_[{r.start, r.end}] = int(recs_.size());
        recs_.push_back(r);
    }
    std::vector<Rec> recs_;
    std::map<Key, int> latest_;   // the last record of each key
};

std::string Brief(const core::PopWindowEntry& p) { return Brief(p.Enable, p.PopStart, p.PopEnd, p.PopCoorS, p.PopCoorE); }

std::string CloseFrame(const Key& k) {
    return ("FB B1 " + CodeText(k.first) + " " + CodeText(k.second) + " 6D 00 AE").toStdString();
}

class PopRoomInUse : public testsupport::WallLinkFixture {
protected:
    void SetUp() override {
        WallLinkFixture::SetUp();
        seams.sleeper.onSleep = nullptr;
        choice.source = core::SrcVGA;
        // Every screen's key and every window's the openings use.
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 15; ++c) {
                const uint8_t code = uint8_t(r << 4 | c);
                keys.insert(code << 8 | code);
                if (r < 15 && c < 15) keys.insert(code << 8 | (code + 0x11));
            }
        keys.insert(0x11FF);
    }

    // "开子窗口" over start..end in one settings operation, checked against
    // the endless table; at an opening that drops records, what it drops
    // is checked on a copy of the table first.
    void Open(uint8_t start, uint8_t end) {
        core::AppState& s = core::App();
        SCOPED_TRACE(("opening " + CodeText(start) + "-" + CodeText(end)).toStdString());
        const bool drop = !wall::HasRoomFor(s, start, end);
        if (drop) {
            ++drops;
            core::AppState copy = s;
            platform::IniFile scratch(scratchFolder.SettingIniPath());
            wall::DropUnreachedRecords(copy, scratch);
            EXPECT_EQ(Answers(copy, keys), Answers(s, keys));
            EXPECT_LT(copy.ListLeng, s.ListLeng);
        }
        const std::vector<Key> closed = endless.Open(start, end);
        // The layout and source frames go to the grid's selection.
        selection.rect = {wall::CodeCol(start) - 1, wall::CodeRow(start) - 1, wall::CodeCol(end) - 1,
                          wall::CodeRow(end) - 1};
        seams.sleeper.waits.clear();
        {
            platform::IniFile ini(folder.SettingIniPath());
            ASSERT_TRUE(wall::OpenSubWindow(s, view, ini, choice, start, end, nullptr));
        }
        std::string frames;
        std::vector<int> waits;
        for (const Key& k : closed) {
            frames += CloseFrame(k) + " ";
            waits.push_back(100);
        }
        frames += ("FB B1 " + CodeText(start) + " " + CodeText(end) + " 63 00 AE FB B1 " + CodeText(start) + " " +
                   CodeText(end) + " 61 0C AE")
                      .toStdString();
        waits.insert(waits.end(), {300, 200, 200});
        ASSERT_EQ(wall.ReadHexLike(frames), frames);
        ASSERT_EQ(seams.sleeper.waits, waits);
        ASSERT_LE(s.ListLeng, core::kPopWindowCount);
        if (drop) {
            ASSERT_EQ(HighestStoredRecord(folder.SettingIniPath()), s.ListLeng - 1);
        }
        CheckLookups();
    }

    // "关子窗口" on a listed window.
    void CloseListed(size_t item) {
        core::AppState& s = core::App();
        const std::vector<int> listed = wall::PopList(s);
        const core::PopWindowEntry& p = s.PopWindows[size_t(listed[item % listed.size()])];
        const Key k{p.PopStart, p.PopEnd};
        {
            platform::IniFile ini(folder.SettingIniPath());
            wall::SendCloseCmd(s, ini, k.first, k.second);
        }
        endless.Close(k.first, k.second);
        ASSERT_EQ(wall.ReadHexLike(CloseFrame(k)), CloseFrame(k));
        CheckLookups();
    }

    // A listed window moved in the roaming window: the listed record and
    // the one its key finds get the rectangle.
    void MoveListed(size_t item, int step) {
        core::AppState& s = core::App();
        const std::vector<int> listed = wall::PopList(s);
        core::PopWindowEntry& p = s.PopWindows[size_t(listed[item % listed.size()])];
        view.rect = {step % 400, step % 200, 20 + step % 100, 10 + step % 50};
        p.IntPIPHPos = view.rect.left;
        p.IntPIPVPos = view.rect.top;
        p.IntPIPHSize = view.rect.width;
        p.IntPIPVSize = view.rect.height;
        platform::IniFile ini(folder.SettingIniPath());
        wall::WritePopConfig(s, view, ini, p.PopStart, p.PopEnd);
    }

    // After every step: what a lookup finds for every key (the table read
    // once from the top, as GetPopIndex reads it), and what PopList lists.
    void CheckLookups() {
        const core::AppState& s = core::App();
        std::vector<int> last(1 << 16, -1);
        for (int i = 0; i < core::kPopWindowCount; ++i)
            last[size_t(s.PopWindows[size_t(i)].PopStart << 8 | s.PopWindows[size_t(i)].PopEnd)] = i;
        for (int key : keys) {
            const int i = last[size_t(key)];
            ASSERT_EQ(i < 0 ? "none" : Brief(s.PopWindows[size_t(i)]), endless.Found(uint8_t(key >> 8), uint8_t(key)))
                << std::hex << key;
        }
        std::vector<std::string> listed;
        for (int i : wall::PopList(s)) listed.push_back(Brief(s.PopWindows[size_t(i)]));
        ASSERT_EQ(listed, endless.Listed());
    }

    FakeRoamView view;
    wall::PipChoice choice;
    EndlessTable endless;
    std::set<int> keys;
    testsupport::TestFolder scratchFolder;
    int drops = 0;
};

TEST_F(PopRoomInUse, OpeningsGoOnPastTheTableAsOnATableThatNeverFills) {
    // One screen, 2 x 2 and the whole of the wall, opened, closed and moved
    // in a fixed pseudo-random order.
    uint32_t seed = 60;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    Open(0x11, 0xFF);   // every screen gets its record
    for (int step = 0; step < 2400 && !HasFailure(); ++step) {
        const uint32_t what = next(100);
        const int r = int(next(15)), c = int(next(15));
        const uint8_t code = uint8_t((r + 1) << 4 | (c + 1));
        if (what < 45) {
            Open(code, code);
        } else if (what < 80) {
            const uint8_t corner = uint8_t((std::min(r, 13) + 1) << 4 | (std::min(c, 13) + 1));
            Open(corner, uint8_t(corner + 0x11));
        } else if (what < 84) {
            Open(0x11, 0xFF);
        } else if (wall::PopList(core::App()).empty()) {
            continue;
        } else if (what < 92) {
            CloseListed(next(64));
        } else {
            MoveListed(next(64), step);
        }
    }
    EXPECT_GT(endless.Size(), 2u * 1024u) << "records the openings appended";
    EXPECT_GE(drops, 2) << "times records were dropped";

    // The next start reads the same table back.
    core::AppState& s = core::App();
    {
        platform::IniFile ini(folder.SettingIniPath());
        ini.WriteInteger("WallPopList", "ListLeng", s.ListLeng);
    }
    EXPECT_EQ(HighestStoredRecord(folder.SettingIniPath()), s.ListLeng - 1);
    core::AppState loaded;
    {
        const platform::IniFile ini(folder.SettingIniPath());
        loaded.ListLeng = ini.ReadInteger("WallPopList", "ListLeng", 0);
        core::LoadPopWindows(ini, loaded);
    }
    EXPECT_EQ(Answers(loaded, keys), Answers(s, keys));
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
