/*
 * Tests opening a sub-window on the selected screens with OpenSubWindow, over a fake wall link, a
 * fake roaming view and a test settings folder. Each test checks the frames sent and the waits,
 * the PopWindows records and ListLeng in memory, the records stored under [WallPop], and the
 * [Wall] rectangle keys. Also covered are a matrix switch before the window, replacing an open
 * window, refusing when the record table has no room, and closing with SendCloseCmd.
 */
#include "wall/PipOpening.h"

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/core/WallLinkFixture.h"
#include "tests/support/Hex.h"
#include "tests/support/wall/FakeRoamView.h"
#include "tests/wall/PopWindowsTestSupport.h"

namespace {

using namespace poptest;
using testsupport::Hex;

class PipOpening : public testsupport::WallLinkFixture {
protected:
    // Sleeps are not hooked but are still recorded in waits, which the tests compare. VGA is the
    // default source.
    void SetUp() override {
        WallLinkFixture::SetUp();
        seams.sleeper.onSleep = nullptr;
        choice.source = core::SrcVGA;
    }
    // "开子窗口" on the selection, in one settings operation.
    bool Open() {
        // Start and end screen codes come from the selection. A fresh IniFile per call keeps each
        // opening one settings operation.
        const core::FrameAddress a = core::FrameAddress::FromSelection(selection.rect);
        platform::IniFile ini(folder.SettingIniPath());
        return wall::OpenSubWindow(core::App(), view, ini, choice, a.Start, a.End, requestFor);
    }
    // Reads as much as the expected hex text from the fake wall and returns what came.
    std::string Sent(const char* expected) { return wall.ReadHexLike(expected); }
    // Records print as enable, screen start-end, position, size, then the window's start-end, as
    // the expected texts show.
    std::string Stored(int i) { return StoredRecordText(folder.SettingIniPath(), i); }
    std::string Memory(int i) { return RecordText(core::App().PopWindows[i]); }
    // -1 means the key is absent.
    int WallKey(const char* key) {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadInteger("Wall", key, -1);
    }
    // Counts every key under [WallPop]; in these cases each record writes 9 keys (5 records give
    // 45).
    int WallPopKeys() {
        platform::IniFile ini(folder.SettingIniPath());
        return int(ini.ReadSection("WallPop").size());
    }

    FakeRoamView view;
    wall::PipChoice choice;
    // Each matrix request takes the current selection on a 3 x 3 wall.
    wall::SwitchRequestFor requestFor = [this](int source, int input, int address) {
        matrix::SwitchRequest r;
        r.source = source;
        r.input = input;
        r.address = address;
        r.selection = selection.rect;
        r.wallRows = 3;
        r.wallCols = 3;
        return r;
    };
};

TEST_F(PipOpening, TwoByTwoOnAnEmptyTable) {
    selection.rect = {0, 0, 1, 1};
    ASSERT_TRUE(Open());
    const char* frames = "FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE";
    EXPECT_EQ(Sent(frames), frames);
    // One 300 and two 200 waits come with the two frames.
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{300, 200, 200}));
    // Four screen records come first, then the window's own record, enabled, at index 4.
    EXPECT_EQ(core::App().ListLeng, 5);
    // Per-screen records take the window rectangle as it stood.
    const char* const screens[4] = {"0 11-11 472,32 50x50 11-22", "0 12-12 472,32 50x50 11-22",
                                    "0 21-21 472,32 50x50 11-22", "0 22-22 472,32 50x50 11-22"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Memory(i), screens[i]);
        EXPECT_EQ(Stored(i), screens[i]);
    }
    EXPECT_EQ(Memory(4), "1 11-22 0,0 56x28 11-22");
    EXPECT_EQ(Stored(4), "1 11-22 0,0 56x28 11-22");
    EXPECT_EQ(WallPopKeys(), 45);
    // The roaming view and the [Wall] IntPIP keys both take the window's 56 x 28 rectangle.
    EXPECT_EQ(RectText(view.rect), "0,0 56x28");
    EXPECT_EQ(WallKey("IntPIPHPos"), 0);
    EXPECT_EQ(WallKey("IntPIPVPos"), 0);
    EXPECT_EQ(WallKey("IntPIPHSize"), 56);
    EXPECT_EQ(WallKey("IntPIPVSize"), 28);
    // Nothing more is sent.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(PipOpening, SingleScreenWindowIsOneRecord) {
    selection.rect = {0, 0, 0, 0};
    // Other size and position modes and DVI change the bytes after 63 and 61 (44 and 0E). A single
    // screen gets only the window's record, no screen records.
    choice.sizeMode = 4;
    choice.posMode = 4;
    choice.source = core::SrcDVI;
    ASSERT_TRUE(Open());
    const char* frames = "FB B1 11 11 63 44 AE FB B1 11 11 61 0E AE";
    EXPECT_EQ(Sent(frames), frames);
    EXPECT_EQ(core::App().ListLeng, 1);
    // Provisional place from the old 50 x 50 rectangle, final one centred.
    EXPECT_EQ(Memory(0), "1 11-11 140,70 280x140 11-11");
    EXPECT_EQ(Stored(0), "1 11-11 140,70 280x140 11-11");
    EXPECT_EQ(WallPopKeys(), 9);
}

TEST_F(PipOpening, OpeningOverAnOpenWindowClosesItFirst) {
    selection.rect = {0, 0, 1, 1};
    ASSERT_TRUE(Open());
    Sent("FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE");
    seams.sleeper.waits.clear();

    // Column 1, row 0 is screen 12, one screen of the open 11-22 window.
    selection.rect = {1, 0, 1, 0};  // screen 0x12
    choice.posMode = 1;
    ASSERT_TRUE(Open());
    const char* frames = "FB B1 11 22 6D 00 AE FB B1 12 12 63 10 AE FB B1 12 12 61 0C AE";
    EXPECT_EQ(Sent(frames), frames);
    // The close frame of 11-22 goes first with its own 100 wait.
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{100, 300, 200, 200}));
    // The replaced window's record is disabled in memory and in the file.
    EXPECT_EQ(Memory(4), "0 11-22 0,0 56x28 11-22");
    EXPECT_EQ(Stored(4), "0 11-22 0,0 56x28 11-22");
    // The screen's record now names the new window; as a one-screen window
    // it is not rewritten in the file.
    EXPECT_EQ(Memory(1), "0 12-12 0,0 0x0 12-12");
    EXPECT_EQ(Stored(1), "0 12-12 472,32 50x50 11-22");
    EXPECT_EQ(Memory(5), "1 12-12 504,0 56x28 12-12");
    // The new window is appended at 5 and is the only one listed open.
    EXPECT_EQ(core::App().ListLeng, 6);
    EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{5}));
}

// With CmdForm 1 the frames gain a trailing 00. With CmdForm 2 they carry rows 1..2 and columns
// 2..3 as separate bytes.
TEST_F(PipOpening, EightAndNineByteLayouts) {
    struct Case {
        int cmdForm;
        const char* frames;
    } cases[] = {
        {1, "FB B1 12 23 63 23 00 AE FB B1 12 23 61 0C 00 AE"},
        // The same screens again: the open window is closed first.
        {2, "FB B1 01 02 02 03 6D 00 AE FB B1 01 02 02 03 63 23 AE FB B1 01 02 02 03 61 0C AE"},
    };
    choice.sizeMode = 3;
    choice.posMode = 2;
    for (const Case& c : cases) {
        core::App().Setting.CmdForm = c.cmdForm;
        selection.rect = {1, 0, 2, 1};
        ASSERT_TRUE(Open());
        EXPECT_EQ(Sent(c.frames), c.frames);
    }
    // The second opening of the same screens adds one record, index 5, and only it is listed open.
    EXPECT_EQ(core::App().ListLeng, 6);
    EXPECT_EQ(wall::PopList(core::App()), (std::vector<int>{5}));
}

TEST_F(PipOpening, MatrixInputGoesFirstAndTheSwitchTypeStaysVideo) {
    core::AppState& s = core::App();
    s.Matrix[core::MatrixVGA].Company = 1;
    s.Matrix[core::MatrixVGA].DelayTime = 20;
    s.MatrixOutputMap[core::MatrixVGA][0] = 1;
    s.MatrixSwitchType = 0;
    selection.rect = {0, 0, 0, 0};
    choice.useMatrix = true;
    choice.input = {0, 1, 0, 0};  // VGA list: second input
    ASSERT_TRUE(Open());
    // The matrix frame goes out before the wall frames. The matrix's DelayTime of 20 shows among
    // the waits.
    const char* frames = "C5 B1 01 A3 04 15 52 02 01 12 FB B1 11 11 63 00 AE FB B1 11 11 61 0C AE";
    EXPECT_EQ(Sent(frames), frames);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{300, 20, 200, 200}));
    // Opening sets MatrixSwitchType to 1. The second list item is stored as input 2.
    EXPECT_EQ(s.MatrixSwitchType, 1);
    EXPECT_EQ(s.MatrixInputMap[core::MatrixVGA][0], 2);
}

// With input -1 or the S-Video source, no matrix frame is sent, yet MatrixSwitchType still becomes
// 1.
TEST_F(PipOpening, NoMatrixCommandWithoutAChosenInputOrAMatrixSource) {
    core::AppState& s = core::App();
    for (auto& m : s.Matrix) m.Company = 1;
    s.MatrixOutputMap[core::MatrixVGA][0] = 1;
    s.MatrixOutputMap[core::MatrixAV][0] = 1;
    selection.rect = {0, 0, 0, 0};
    choice.useMatrix = true;
    struct Case {
        int source;
        std::array<int, 4> input;
        const char* frames;
    } cases[] = {
        {core::SrcVGA, {0, -1, 0, 0}, "FB B1 11 11 63 00 AE FB B1 11 11 61 0C AE"},
        {core::SrcSVideo, {0, 0, 0, 0}, "FB B1 11 11 6D 00 AE FB B1 11 11 63 00 AE FB B1 11 11 61 09 AE"},
    };
    // The second case opens the same screen as the first, so a close frame leads. S-Video gives 09
    // after 61.
    for (const Case& c : cases) {
        choice.source = c.source;
        choice.input = c.input;
        s.MatrixSwitchType = 0;
        ASSERT_TRUE(Open());
        EXPECT_EQ(Sent(c.frames), c.frames);
        EXPECT_EQ(s.MatrixSwitchType, 1);
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

// Closed records are dropped to make room before opening; refusal comes only if the records still
// in use plus the five needed pass the table size. 1020 open + 5 > 1024 refuses, 1019 fits
// exactly. With the 33-44 window, 5 + 1015 open is too many and 5 + 1014 fits.
TEST_F(PipOpening, OnlyOpenWindowsAndTheirScreensThatLeaveNoRoomRefuseWithAMessage) {
    core::AppState& s = core::App();
    selection.rect = {0, 0, 1, 1};   // four screen records and the window's
    struct Case {
        const char* name;
        bool screens;   // first the open window 33..44 and the records of its screens
        int closed;     // closed windows, each a different one
        int hidden;     // closed records of screen 0x55, hidden by the open ones after them
        int open;       // open one-screen windows on screen 0x55
        int language;
        bool opens;
        int listLeng;   // after it
    } cases[] = {
        {"1020 open windows: no room for 5 records", false, 0, 4, 1020, 0, false, 1020},
        {"the same, in English", false, 0, 4, 1020, 1, false, 1020},
        {"1019 open windows: just enough room", false, 0, 5, 1019, 0, true, 1024},
        {"1020 records never written (all zero): none in use", false, 0, 1020, 0, 0, true, 5},
        {"open windows, the screens of one and 4 closed windows: no room", true, 4, 0, 1015, 0, false, 1020},
        {"the same, in English", true, 4, 0, 1015, 1, false, 1020},
        {"open windows, the screens of one and 5 closed windows: just enough room", true, 5, 0, 1014, 0, true, 1024},
    };
    const char* frames = "FB B1 11 22 63 00 AE FB B1 11 22 61 0C AE";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.PopWindows = {};
        int i = 0;
        if (c.screens) {
            for (uint8_t code : {0x33, 0x34, 0x43, 0x44}) s.PopWindows[i++] = Record(false, code, code, {}, 0x33, 0x44);
            s.PopWindows[i++] = Record(true, 0x33, 0x44);
        }
        for (int k = 0; k < c.closed; ++k) s.PopWindows[i++] = Record(false, 0x60, uint8_t(0x61 + k));
        // With no open windows, the hidden records are left empty, so none of the 1020 counts as
        // in use.
        for (int k = 0; k < c.hidden; ++k) s.PopWindows[i++] = c.open ? Record(false, 0x55, 0x55) : core::PopWindowEntry{};
        for (int k = 0; k < c.open; ++k) s.PopWindows[i++] = Record(true, 0x55, 0x55);
        s.ListLeng = i;
        s.Setting.Language = c.language;
        seams.messages.shown.clear();
        seams.sleeper.waits.clear();
        EXPECT_EQ(Open(), c.opens);
        EXPECT_EQ(s.ListLeng, c.listLeng);
        // No stored record lies at or past ListLeng, whether the opening fails or not.
        EXPECT_LT(HighestStoredRecord(folder.SettingIniPath()), s.ListLeng);
        if (c.screens) {
            EXPECT_EQ(Memory(0), "0 33-33 0,0 0x0 33-44") << "the open window's screens keep their records";
        }
        if (c.opens) {
            EXPECT_TRUE(seams.messages.shown.empty());
            EXPECT_EQ(Sent(frames), frames);
            EXPECT_EQ(Memory(c.listLeng - 1), "1 11-22 0,0 56x28 11-22");
            continue;
        }
        // A refusal shows one message in the set language, waits nothing, sends nothing, and
        // leaves the open windows listed.
        ASSERT_EQ(seams.messages.shown.size(), 1u);
        EXPECT_EQ(seams.messages.shown[0].text,
                  c.language ? "No room for another sub-window record!" : "子窗口记录已满,不能再打开子窗口!");
        EXPECT_EQ(seams.messages.shown[0].caption, c.language ? "Tips" : "信息提示框");
        EXPECT_TRUE(seams.sleeper.waits.empty());
        EXPECT_EQ(wall::PopList(s).size(), size_t(c.open + (c.screens ? 1 : 0)));
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

TEST_F(PipOpening, CloseMarksTheRecordBeforeSendingAndWithoutARecordOnlySends) {
    core::AppState& s = core::App();
    // Only 11-22 has a record, at 3.
    s.PopWindows[3] = Record(true, 0x11, 0x22);
    s.ListLeng = 4;
    {
        platform::IniFile ini(folder.SettingIniPath());
        wall::SendCloseCmd(s, ini, 0x11, 0x22);
        wall::SendCloseCmd(s, ini, 0x33, 0x44);
        // A code with a zero nibble is neither marked nor sent.
        wall::SendCloseCmd(s, ini, 0x10, 0x22);  // a zero nibble: marked nowhere, sent nowhere
    }
    const char* frames = "FB B1 11 22 6D 00 AE FB B1 33 44 6D 00 AE";
    EXPECT_EQ(Sent(frames), frames);
    // The record found is marked closed before its frame is sent. 33-44 has no record, so it is
    // only sent.
    EXPECT_FALSE(s.PopWindows[3].Enable);
    platform::IniFile ini(folder.SettingIniPath());
    // The close writes only that record's Enable key, as "0".
    EXPECT_EQ(ini.ReadSection("WallPop"), QStringList{"3Enable"});
    EXPECT_EQ(ini.ReadString("WallPop", "3Enable", ""), "0");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
