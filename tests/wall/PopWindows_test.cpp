/*
 * Tests the pop-window record table: lookups by key, the list of open records, and placing,
 * drawing, writing and room checks against a fake view and a temporary settings file. Each test
 * starts from a fresh global AppState, reset again afterwards, so records set in one test never
 * reach another.
 */
#include "wall/PopWindows.h"

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "wall/PopRoom.h"
#include "tests/support/TestFolder.h"
#include "tests/support/wall/FakeRoamView.h"
#include "tests/wall/PopWindowsTestSupport.h"

namespace {

using namespace poptest;

class PopWindows : public ::testing::Test {
protected:
    void SetUp() override { core::App() = core::AppState(); }
    void TearDown() override { core::App() = core::AppState(); }
    core::AppState& s = core::App();
    FakeRoamView view;
    testsupport::TestFolder folder;
};

// A lookup scans all records, also those past ListLeng, and the highest index with the same
// start-end wins; IsOldPop is true only when that record is open. Start and end are ordered, so
// 22-11 is a different key from 11-22.
TEST_F(PopWindows, TheHighestIndexOfAllRecordsWins) {
    EXPECT_EQ(wall::GetPopIndex(s, 0x11, 0x22), -1);
    EXPECT_FALSE(wall::IsOldPop(s, 0x11, 0x22));
    s.ListLeng = 3;
    s.PopWindows[0] = Record(true, 0x11, 0x22);
    s.PopWindows[2] = Record(false, 0x11, 0x22);
    EXPECT_EQ(wall::GetPopIndex(s, 0x11, 0x22), 2);
    EXPECT_FALSE(wall::IsOldPop(s, 0x11, 0x22)) << "the newer, closed record hides the open one";
    // Records beyond ListLeng count too.
    s.PopWindows[1023] = Record(true, 0x11, 0x22);
    EXPECT_EQ(wall::GetPopIndex(s, 0x11, 0x22), 1023);
    EXPECT_TRUE(wall::IsOldPop(s, 0x11, 0x22));
    EXPECT_EQ(wall::GetPopIndex(s, 0x22, 0x11), -1);
}

// PopList gives the indexes of the enabled records in ascending order, whatever order they were
// set in and whatever ListLeng is. A table where every record is open lists all 1024.
TEST_F(PopWindows, PopListHoldsTheOpenRecordsInOrder) {
    EXPECT_TRUE(wall::PopList(s).empty());
    s.PopWindows[7] = Record(true, 0x11, 0x11);
    s.PopWindows[3] = Record(true, 0x12, 0x22);
    s.PopWindows[5] = Record(false, 0x13, 0x13);
    s.PopWindows[1023] = Record(true, 0x33, 0x33);
    EXPECT_EQ(wall::PopList(s), (std::vector<int>{3, 7, 1023}));
    for (auto& p : s.PopWindows) p = Record(true, 0x11, 0x11);
    EXPECT_EQ(wall::PopList(s).size(), 1024u);
}

// A closed record and a missing key both leave the view's rectangle unchanged.
TEST_F(PopWindows, SetPopPosPlacesOnlyAnOpenRecordFittedIntoThePreview) {
    s.PopWindows[0] = Record(false, 0x11, 0x22, {10, 20, 30, 40});
    wall::SetPopPos(s, view, 0x11, 0x22);
    EXPECT_EQ(RectText(view.rect), "472,32 50x50") << "closed";
    wall::SetPopPos(s, view, 0x11, 0x33);
    EXPECT_EQ(RectText(view.rect), "472,32 50x50") << "no record";
    s.PopWindows[0].Enable = true;
    wall::SetPopPos(s, view, 0x11, 0x22);
    EXPECT_EQ(RectText(view.rect), "10,20 30x40");
    // Traced: left 900 comes back as 550 and width 0 as 10, so the window ends at 560; top -4
    // becomes 0 and height 700 becomes 280.
    s.PopWindows[0] = Record(true, 0x11, 0x22, {900, -4, 0, 700});
    wall::SetPopPos(s, view, 0x11, 0x22);
    EXPECT_EQ(RectText(view.rect), "550,0 10x280");
}

// The grid has one row per code row and one column per code column from start to end. Cell sizes
// come from the view's own width and height, not from any record.
TEST_F(PopWindows, DrawPopGridSizesTheGridFromItsOwnSizeAndPlacesAnyRecord) {
    struct Case {
        uint8_t start, end;
        int width, height;
        int rows, cols, rowHeight, colWidth;
    } cases[] = {
        {0x11, 0x22, 560, 280, 2, 2, 138, 278},
        {0x11, 0x23, 400, 200, 2, 3, 98, 132},
        {0x23, 0x23, 560, 280, 1, 1, 278, 558},
        {0x33, 0x11, 560, 280, 1, 1, 278, 558},  // end before start: one row, one column
        {0x21, 0x1F, 300, 100, 1, 15, 98, 18},
    };
    // Record 4 is closed and lies past ListLeng (0), yet the 11-22 case still moves the view to
    // it. The other keys have no record and keep the rectangle set before each call.
    s.PopWindows[4] = Record(false, 0x11, 0x22, {100, 50, 100, 50});
    for (const Case& c : cases) {
        view.width = c.width;
        view.height = c.height;
        view.rect = {1, 2, 30, 40};
        wall::DrawPopGrid(s, view, c.start, c.end);
        EXPECT_EQ(view.rows, c.rows);
        EXPECT_EQ(view.cols, c.cols);
        EXPECT_EQ(view.rowHeight, c.rowHeight);
        EXPECT_EQ(view.colWidth, c.colWidth);
        EXPECT_EQ(RectText(view.rect), c.start == 0x11 && c.end == 0x22 ? "100,50 100x50" : "1,2 30x40");
    }
}

// Only record 12, which holds key 21-32, takes the view's rectangle. Its owner 11-33 and its open
// flag stay as they were.
TEST_F(PopWindows, WritePopConfigCopiesTheWindowRectangleAndWritesNineKeys) {
    s.PopWindows[0] = Record(true, 0x11, 0x22, {0, 0, 0, 0});
    s.PopWindows[12] = Record(true, 0x21, 0x32, {0, 0, 0, 0}, 0x11, 0x33);
    view.rect = {5, 6, 70, 80};
    {
        platform::IniFile ini(folder.SettingIniPath());
        wall::WritePopConfig(s, view, ini, 0x21, 0x32);
        wall::WritePopConfig(s, view, ini, 0x44, 0x44);  // no record: nothing
    }
    EXPECT_EQ(RecordText(s.PopWindows[12]), "1 21-32 5,6 70x80 11-33");
    EXPECT_EQ(StoredRecordText(folder.SettingIniPath(), 12), "1 21-32 5,6 70x80 11-33");
    platform::IniFile ini(folder.SettingIniPath());
    // The file gets exactly the nine keys of that record, each named by index then field.
    EXPECT_EQ(ini.ReadSection("WallPop"),
              (QStringList{"12Enable", "12PopStart", "12PopEnd", "12IntPIPHPos", "12IntPIPVPos", "12IntPIPHSize",
                           "12IntPIPVSize", "12PopCoorS", "12PopCoorE"}));
    EXPECT_EQ(ini.ReadString("WallPop", "12Enable", ""), "1");
    EXPECT_EQ(RecordText(s.PopWindows[0]), "1 11-22 0,0 0x0 11-22");
}

// An opening appends a record for each covered screen that has none, but only for windows wider
// than one screen. It also always appends the window's own record.
TEST_F(PopWindows, AnOpeningAsksRoomOnlyForTheRecordsItAppends) {
    // Screens 0x11 and 0x12 have records; a 2 x 2 window over 0x21..0x32 is open.
    const core::PopWindowEntry table[] = {
        Record(false, 0x11, 0x11, {}, 0x11, 0x12), Record(false, 0x12, 0x12, {}, 0x11, 0x12),
        Record(false, 0x21, 0x21, {}, 0x21, 0x32), Record(false, 0x22, 0x22, {}, 0x21, 0x32),
        Record(false, 0x31, 0x31, {}, 0x21, 0x32), Record(false, 0x32, 0x32, {}, 0x21, 0x32),
        Record(true, 0x21, 0x32)};
    struct Case {
        uint8_t start, end;
        int onEmpty, onTable;
    } cases[] = {
        {0x11, 0x11, 1, 1},      // one screen: its record is the window's
        {0x13, 0x13, 1, 1},
        {0x11, 0x12, 3, 1},      // the window's record only
        {0x11, 0x23, 7, 3},      // 0x13 and 0x23 have no records
        {0x21, 0x32, 5, 1},      // the open window again: ListLeng still grows by one
        {0x11, 0xFF, 226, 220},  // the whole of a 15 x 15 wall
        {0x22, 0x11, 1, 1},      // end before start: no screen
    };
    for (const bool filled : {false, true}) {
        s = core::AppState();
        if (filled) std::copy(std::begin(table), std::end(table), s.PopWindows.begin());
        for (const Case& c : cases) {
            const int added = filled ? c.onTable : c.onEmpty;
            EXPECT_EQ(wall::RecordsAdded(s, c.start, c.end), added) << std::hex << int(c.start) << "-" << int(c.end);
            // There is room exactly when ListLeng plus the added count is at most 1024. One more
            // record already fails.
            s.ListLeng = 1024 - added;
            EXPECT_TRUE(wall::HasRoomFor(s, c.start, c.end));
            s.ListLeng = 1025 - added;
            EXPECT_FALSE(wall::HasRoomFor(s, c.start, c.end));
        }
    }
}

}  // namespace
