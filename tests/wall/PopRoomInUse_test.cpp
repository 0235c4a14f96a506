// Sub-windows opened, moved and closed far past the 1024 records of the
// table: every opening works and sends what it would on a table that never
// fills, the roaming window lists the same windows, and the file never holds
// a record past ListLeng. On a 15 x 15 wall that opens the same few windows
// again and again, every lookup finds what it found before records were
// dropped; on walls where every different window is opened in turn, every
// lookup of an open window or of a screen whose covering window is open.

#include <gtest/gtest.h>

#include "core/StartupSettings.h"
#include "platform/IniFile.h"
#include "tests/core/WallLinkFixture.h"
#include "tests/support/Hex.h"
#include "tests/support/wall/FakeRoamView.h"
#include "tests/wall/PopWindowsTestSupport.h"
#include "wall/PipOpening.h"
#include "wall/PopRoom.h"

namespace {

using namespace poptest;
using testsupport::Hex;

QString CodeText(uint8_t code) { return QString("%1").arg(code, 2, 16, QChar('0')).toUpper(); }

std::string CloseFrame(const Key& k) {
    return ("FB B1 " + CodeText(k.first) + " " + CodeText(k.second) + " 6D 00 AE").toStdString();
}

class PopRoomInUse : public testsupport::WallLinkFixture {
protected:
    PopRoomInUse() : WallLinkFixture(testsupport::TestFolder::Storage::Memory) {}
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

    // What must agree with the table that never fills: every lookup, or
    // only those of the open windows and of the screens whose covering
    // window is open (and, for both, the frames and the roaming window's
    // list).
    enum class Judge { EveryLookup, LookupsInUse };
    std::set<int> JudgedKeys() const { return judge == Judge::EveryLookup ? keys : endless.KeysInUse(); }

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
            if (judge == Judge::EveryLookup)
                wall::DropUnreachedRecords(copy, scratch);
            else
                EXPECT_TRUE(wall::MakeRoomFor(copy, scratch, start, end));
            EXPECT_EQ(Answers(copy, JudgedKeys()), Answers(s, JudgedKeys()));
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

    // "关子窗口" on a window.
    void Close(const Key& k) {
        {
            platform::IniFile ini(folder.SettingIniPath());
            wall::SendCloseCmd(core::App(), ini, k.first, k.second);
        }
        endless.Close(k.first, k.second);
        ASSERT_EQ(wall.ReadHexLike(CloseFrame(k)), CloseFrame(k));
        CheckLookups();
    }

    // "关子窗口" on a listed window.
    void CloseListed(size_t item) {
        const core::AppState& s = core::App();
        const std::vector<int> listed = wall::PopList(s);
        const core::PopWindowEntry& p = s.PopWindows[size_t(listed[item % listed.size()])];
        Close({p.PopStart, p.PopEnd});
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

    // The close writes ListLeng and the next start reads the table back:
    // the lookups judged and the list find the same records.
    void Restart() {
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
        EXPECT_EQ(Answers(loaded, JudgedKeys()), Answers(s, JudgedKeys()));
        s.ListLeng = loaded.ListLeng;
        s.PopWindows = loaded.PopWindows;
        CheckLookups();
    }

    // After every step: what a lookup finds for every key judged (the
    // table read once from the top, as GetPopIndex reads it), and what
    // PopList lists.
    void CheckLookups() {
        const core::AppState& s = core::App();
        std::vector<int> last(1 << 16, -1);
        for (int i = 0; i < core::kPopWindowCount; ++i)
            last[size_t(s.PopWindows[size_t(i)].PopStart << 8 | s.PopWindows[size_t(i)].PopEnd)] = i;
        for (int key : JudgedKeys()) {
            const int i = last[size_t(key)];
            ASSERT_EQ(i < 0 ? "none" : Brief(s.PopWindows[size_t(i)]), endless.Found(uint8_t(key >> 8), uint8_t(key)))
                << std::hex << key;
        }
        std::vector<std::string> listed;
        for (int i : wall::PopList(s)) listed.push_back(Brief(s.PopWindows[size_t(i)]));
        ASSERT_EQ(listed, endless.Listed());
    }

    Judge judge = Judge::EveryLookup;
    FakeRoamView view;
    wall::PipChoice choice;
    EndlessTable endless;
    std::set<int> keys;
    testsupport::TestFolder scratchFolder{testsupport::TestFolder::Storage::Memory};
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
    Restart();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

// A wall, and the rounds in which every window of it is opened in turn:
// each round takes the windows in their order with its stride (1: one
// after the other; a stride prime to their number spreads them over the
// wall, so that windows left open stand side by side).
struct WallRounds {
    int rows, cols;
    std::vector<size_t> strides;
};
void PrintTo(const WallRounds& w, std::ostream* os) {
    *os << w.rows << " x " << w.cols << ", strides";
    for (size_t stride : w.strides) *os << ' ' << stride;
}

class PopRoomEveryWindow : public PopRoomInUse, public ::testing::WithParamInterface<WallRounds> {};

TEST_P(PopRoomEveryWindow, EveryDifferentWindowOpensAsOnATableThatNeverFills) {
    // Every rectangle of two or more screens opened and closed in turn, in
    // each round; every third is left open and moved, to be closed by a
    // later window over one of its screens; the program starts again
    // halfway.
    judge = Judge::LookupsInUse;
    const WallRounds& w = GetParam();
    const std::vector<Key> rectangles = Rectangles(w.rows, w.cols);
    const size_t n = rectangles.size();
    const size_t steps = n * w.strides.size();
    size_t mostOpen = 0;
    for (size_t step = 0; step < steps && !HasFailure(); ++step) {
        const Key& k = rectangles[step % n * w.strides[step / n] % n];
        Open(k.first, k.second);
        if (step % 3 == 1)
            MoveListed(step, int(step));
        else
            Close(k);
        if (step == steps / 2) Restart();
        mostOpen = std::max(mostOpen, wall::PopList(core::App()).size());
    }
    EXPECT_GT(endless.Size(), 2u * 1024u) << "records the openings appended";
    EXPECT_GE(drops, 2) << "times records were dropped";
    if (*std::max_element(w.strides.begin(), w.strides.end()) > 1) {
        EXPECT_GE(mostOpen, 3u) << "windows open at once";
    }
    Restart();
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

INSTANTIATE_TEST_SUITE_P(Walls, PopRoomEveryWindow, ::testing::Values(WallRounds{8, 8, {1, 97}}, WallRounds{10, 10, {1}}),
                         [](const ::testing::TestParamInfo<WallRounds>& info) {
                             return std::to_string(info.param.rows) + "x" + std::to_string(info.param.cols);
                         });

}  // namespace
