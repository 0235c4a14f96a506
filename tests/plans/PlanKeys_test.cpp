/*
 * Checks how a plan is kept in the settings file: key names, which keys SavePlanKeys writes and in
 * what order, and which map entries LoadPlanKeys fills. Both calls take the plan and a
 * rows-by-columns size. The matrix key count follows that size and BoardSel, while the screen
 * sources follow the wall size in Setting. Plans outside 0 to 15 are ignored by both.
 */
#include "plans/PlanKeys.h"

#include "PlanTestSupport.h"
#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using namespace planstest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using testsupport::TestFolder;

// Lists a section's keys as stored, so the order checks see the order of writing.
QStringList KeysOf(const QString& path, const QString& section) {
    platform::IniFile ini(path);
    return ini.ReadSection(section);
}

TEST(PlanKeys, Names) {
    EXPECT_EQ(plans::SavedKey(3), "Wall_Mode3_En");
    EXPECT_EQ(plans::NameKey(2), "Wall_Mode2");
    EXPECT_EQ(plans::InputKey(0, MatrixVGA, 12), "Wall_Mode0Matrix_VGA_InputStr12");
    EXPECT_EQ(plans::InputKey(2, MatrixDVI, 5), "Wall_Mode2Matrix_DVI_InputStr5");
    EXPECT_EQ(plans::InputKey(1, MatrixAV, 0), "Wall_Mode1Matrix_AV_InputStr0");
    EXPECT_EQ(plans::InputKey(1, MatrixYUV, 3), "Wall_Mode1Matrix_YUV_InputStr3");
    EXPECT_EQ(plans::SourceKey(15, 899), "SrcMode15Source899");
    // ValidPlan accepts only 0 to 15.
    for (int p : {-1, 16, 255}) EXPECT_FALSE(plans::ValidPlan(p));
    for (int p : {0, 15}) EXPECT_TRUE(plans::ValidPlan(p));
}

TEST(PlanKeys, SaveWritesTheKeysInOrder) {
    TestFolder folder;
    auto s = FreshState();
    s->Setting.Row = 1;
    s->Setting.Col = 2;
    // Each entry gets 10 * (type + 1) + k, so a read-back value names its type and entry: DVI
    // entry 1 is 31 and YPbPr entry 0 is 40.
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (int k = 0; k < 2; ++k) s->MatrixInputMap[type][k] = 10 * (type + 1) + k;
    s->ScreenSource[0] = core::SrcDVI;
    s->ScreenSource[1] = core::SrcAV;
    {
        platform::IniFile ini(folder.SettingIniPath());
        // Plan 2 at 1 x 2 gives two entries per type. They are written entry by entry, with the
        // types in the order AV, VGA, DVI, YPbPr within each entry.
        plans::SavePlanKeys(ini, *s, 2, 1, 2);
    }
    // Saving also makes plan 2 current and marks it saved, besides writing the Wall_Mode and
    // Wall_Mode2_En keys.
    EXPECT_EQ(s->CurrentPlan, 2);
    EXPECT_EQ(s->PlanSaved[2], 1);
    EXPECT_EQ(KeysOf(folder.SettingIniPath(), "Wall"), (QStringList{"Wall_Mode", "Wall_Mode2_En"}));
    EXPECT_EQ(KeysOf(folder.SettingIniPath(), "Matrix"),
              (QStringList{"Wall_Mode2Matrix_AV_InputStr0", "Wall_Mode2Matrix_VGA_InputStr0",
                           "Wall_Mode2Matrix_DVI_InputStr0", "Wall_Mode2Matrix_YUV_InputStr0",
                           "Wall_Mode2Matrix_AV_InputStr1", "Wall_Mode2Matrix_VGA_InputStr1",
                           "Wall_Mode2Matrix_DVI_InputStr1", "Wall_Mode2Matrix_YUV_InputStr1"}));
    EXPECT_EQ(KeysOf(folder.SettingIniPath(), "Unit1"), (QStringList{"SrcMode2Source0", "SrcMode2Source1"}));
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadString("Wall", "Wall_Mode", ""), "2");
    EXPECT_EQ(ini.ReadString("Wall", "Wall_Mode2_En", ""), "1");
    EXPECT_EQ(ini.ReadString("Matrix", "Wall_Mode2Matrix_DVI_InputStr1", ""), "31");
    EXPECT_EQ(ini.ReadString("Matrix", "Wall_Mode2Matrix_YUV_InputStr0", ""), "40");
    // SrcDVI is stored as 10.
    EXPECT_EQ(ini.ReadString("Unit1", "SrcMode2Source0", ""), "10");
}

TEST(PlanKeys, ModelNineKeyRanges) {
    // A 2 x 2 wall: 16 AV keys, 4 VGA and 4 DVI keys, no YPbPr key.
    TestFolder folder;
    auto s = FreshState();
    // With BoardSel 9, AV gets four entries per screen (16 on a 2 x 2 wall), written first. VGA
    // and DVI then alternate entry by entry with one entry per screen, and YPbPr gets none.
    s->BoardSel = 9;
    s->Setting.Row = 2;
    s->Setting.Col = 2;
    {
        platform::IniFile ini(folder.SettingIniPath());
        plans::SavePlanKeys(ini, *s, 0, 2, 2);
    }
    const QStringList keys = KeysOf(folder.SettingIniPath(), "Matrix");
    ASSERT_EQ(keys.size(), 24);
    EXPECT_EQ(keys.first(), "Wall_Mode0Matrix_AV_InputStr0");
    EXPECT_EQ(keys[15], "Wall_Mode0Matrix_AV_InputStr15");
    EXPECT_EQ(keys[16], "Wall_Mode0Matrix_VGA_InputStr0");
    EXPECT_EQ(keys[17], "Wall_Mode0Matrix_DVI_InputStr0");
    EXPECT_EQ(keys.last(), "Wall_Mode0Matrix_DVI_InputStr3");
    EXPECT_TRUE(keys.filter("YUV").isEmpty());

    // The recall reads the same ranges: DVI entries 4 .. 7 keep their values.
    {
        platform::IniFile ini(folder.SettingIniPath());
        // DVI keys 4 to 7 and YPbPr keys are written too, to show that the load ignores keys
        // outside its ranges.
        for (int k = 0; k < 16; ++k) ini.WriteInteger("Matrix", plans::InputKey(0, MatrixAV, k), 100 + k);
        for (int k = 0; k < 8; ++k) {
            ini.WriteInteger("Matrix", plans::InputKey(0, MatrixDVI, k), 200 + k);
            ini.WriteInteger("Matrix", plans::InputKey(0, MatrixYUV, k), 300 + k);
        }
    }
    auto r = FreshState();
    r->BoardSel = 9;
    r->Setting.Row = 2;
    r->Setting.Col = 2;
    // Every entry starts at 9, so untouched entries stand out.
    for (int type = 0; type < core::kMatrixTypes; ++type) r->MatrixInputMap[type].fill(9);
    {
        platform::IniFile ini(folder.SettingIniPath());
        plans::LoadPlanKeys(ini, *r, 0, 2, 2);
    }
    EXPECT_EQ(r->MatrixInputMap[MatrixAV][15], 115);
    EXPECT_EQ(r->MatrixInputMap[MatrixAV][16], 9);
    EXPECT_EQ(r->MatrixInputMap[MatrixVGA][3], 1);   // saved from the fresh map
    EXPECT_EQ(r->MatrixInputMap[MatrixVGA][4], 9);
    EXPECT_EQ(r->MatrixInputMap[MatrixDVI][3], 203);
    EXPECT_EQ(r->MatrixInputMap[MatrixDVI][4], 9);
    EXPECT_EQ(r->MatrixInputMap[MatrixYUV][0], 9);
}

TEST(PlanKeys, ModelNineOnTheLargestWallStaysInsideTheMaps) {
    TestFolder folder;
    auto s = FreshState();
    s->BoardSel = 9;
    // 30 x 30 is 900 screens, so the AV range under BoardSel 9 is 3600 entries, 0 to 3599. The
    // value 77 placed at kMapEntries - 1 reads back from key 3599, so the range ends exactly at
    // the map's last entry.
    s->Setting.Row = 30;
    s->Setting.Col = 30;
    s->MatrixInputMap[MatrixAV][core::kMapEntries - 1] = 77;
    {
        platform::IniFile ini(folder.SettingIniPath());
        plans::SavePlanKeys(ini, *s, 1, 30, 30);
    }
    auto r = FreshState();
    r->BoardSel = 9;
    r->Setting.Row = 30;
    r->Setting.Col = 30;
    {
        platform::IniFile ini(folder.SettingIniPath());
        EXPECT_EQ(ini.ReadInteger("Matrix", plans::InputKey(1, MatrixAV, 3599), 0), 77);
        EXPECT_FALSE(ini.ValueExists("Matrix", plans::InputKey(1, MatrixAV, 3600)));
        plans::LoadPlanKeys(ini, *r, 1, 30, 30);
    }
    EXPECT_EQ(r->MatrixInputMap[MatrixAV][3599], 77);
}

TEST(PlanKeys, RecallLoadsMatrixKeysForTheListedSizeAndSourcesForTheWall) {
    // The wall-size window shows 1 x 3 (not confirmed); the wall is 2 x 2.
    TestFolder folder;
    folder.SetKey("Wall", "Wall_Mode", "7");
    for (int k = 0; k < 4; ++k) {
        folder.SetKey("Matrix", plans::InputKey(5, MatrixVGA, k), QString::number(20 + k));
        folder.SetKey("Unit1", plans::SourceKey(5, k), QString::number(k));
    }
    // 13 is outside the source values and loads as SrcNone.
    folder.SetKey("Unit1", plans::SourceKey(5, 3), "13");   // no source
    auto s = FreshState();
    s->Setting.Row = 2;
    s->Setting.Col = 2;
    s->MatrixInputMap[MatrixVGA].fill(9);
    s->ScreenSource.fill(5);
    {
        platform::IniFile ini(folder.SettingIniPath());
        // Matrix entries follow the 1 x 3 size passed in (entries 0 to 2), while sources follow
        // Setting's 2 x 2 wall (entries 0 to 3).
        plans::LoadPlanKeys(ini, *s, 5, 1, 3);
    }
    EXPECT_EQ(s->MatrixInputMap[MatrixVGA][2], 22);
    EXPECT_EQ(s->MatrixInputMap[MatrixVGA][3], 9);
    EXPECT_EQ(s->MatrixInputMap[MatrixAV][0], 1);   // a missing key reads 1
    EXPECT_EQ(s->ScreenSource[2], 2);
    EXPECT_EQ(s->ScreenSource[3], core::SrcNone);
    EXPECT_EQ(s->ScreenSource[4], 5);
    platform::IniFile ini(folder.SettingIniPath());
    // The load makes plan 5 the Wall_Mode and writes the loaded sources back as plain Source keys,
    // with SrcNone written as "12".
    EXPECT_EQ(ini.ReadString("Wall", "Wall_Mode", ""), "5");
    EXPECT_EQ(ini.ReadString("Unit1", "Source1", ""), "1");
    EXPECT_EQ(ini.ReadString("Unit1", "Source3", ""), "12");
    EXPECT_FALSE(ini.ValueExists("Unit1", "Source4"));
    // The recall writes no other plan key.
    EXPECT_FALSE(ini.ValueExists("Wall", "Wall_Mode5_En"));
}

TEST(PlanKeys, APlanOutsideTheSixteenTouchesNothing) {
    TestFolder folder;
    auto s = FreshState();
    // -1, 16 and 200 are all out of range. No section gets a key, and CurrentPlan keeps its
    // default of 0.
    for (int p : {-1, 16, 200}) {
        platform::IniFile ini(folder.SettingIniPath());
        plans::SavePlanKeys(ini, *s, p, 2, 2);
        plans::LoadPlanKeys(ini, *s, p, 2, 2);
    }
    EXPECT_EQ(s->CurrentPlan, 0);
    EXPECT_TRUE(KeysOf(folder.SettingIniPath(), "Wall").isEmpty());
    EXPECT_TRUE(KeysOf(folder.SettingIniPath(), "Matrix").isEmpty());
    EXPECT_TRUE(KeysOf(folder.SettingIniPath(), "Unit1").isEmpty());
}

}  // namespace
