/*
 * Tests the matrix output-wiring helpers: cell text for one screen's map entries, the numbered
 * output choice lists, one-to-one and cleared wiring, per-screen output assignment with its bounds
 * checks, and writing the maps as INI keys. The maps are built by hand, and SampleMaps makes each
 * value reveal its type and entry, so a wrong key or order shows in the expected file text. Each
 * INI test writes inside an inner block and reads the file only after that block closes.
 */
#include "matrix/OutputWiring.h"

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixMap;
using core::MatrixVGA;
using core::MatrixYUV;

// Entry e of type t holds 10 * (t + 1) + e for the first eight entries.
std::array<MatrixMap, core::kMatrixTypes> SampleMaps() {
    // Value-initialised, so every entry from 8 on stays zero. For example, DVI (type 2) entry 3
    // holds 10 * 3 + 3 = 33, which is the value expected for Matrix_DVI_OutputStr3 below.
    std::array<MatrixMap, core::kMatrixTypes> maps{};
    for (int t = 0; t < core::kMatrixTypes; ++t)
        for (int e = 0; e < 8; ++e) maps[t][e] = 10 * (t + 1) + e;
    return maps;
}

// n must not exceed the table size.
std::vector<int> Head(const MatrixMap& map, int n) { return {map.begin(), map.begin() + n}; }

TEST(OutputWiring, CellTextsJoinTheScreensEntries) {
    MatrixMap map{};
    // Entry e holds 10 + e, so each expected text shows which entries a screen reads. AV screen 1
    // gives "11" (entry 1) normally but "14 15 16 17" (entries 4..7) with model9. DVI with model9
    // gives entries 2 and 3 joined by six spaces. VGA and YUV use one entry per screen either way.
    for (int e = 0; e < 16; ++e) map[e] = 10 + e;
    const struct {
        core::MatrixSignalType type;
        bool model9;
        int screen;
        const char* text;
    } cases[] = {
        {MatrixAV, false, 1, "11"},           {MatrixVGA, true, 1, "11"},
        {MatrixAV, true, 1, "14 15 16 17"},   {MatrixDVI, true, 1, "12      13"},
        {MatrixDVI, false, 1, "11"},          {MatrixYUV, true, 3, "13"},
    };
    for (const auto& c : cases) EXPECT_EQ(matrix::WiringCellText(map, c.type, c.screen, c.model9), c.text);
    // The last model9 AV screen reads four entries past the 16 set above, so all are zero; the
    // call still succeeds at the top of the table.
    EXPECT_EQ(matrix::WiringCellText(map, MatrixAV, core::kMaxScreens - 1, true), "0 0 0 0");
    // A screen outside 0 .. kMaxScreens - 1 gives an empty text instead of reading out of range.
    EXPECT_EQ(matrix::WiringCellText(map, MatrixAV, core::kMaxScreens, true), "");
    EXPECT_EQ(matrix::WiringCellText(map, MatrixAV, -1, false), "");
}

TEST(OutputWiring, ChoiceListsNameEveryOutput) {
    const QStringList one = matrix::OutputChoiceList(matrix::kOutputChoices);
    // Index 0 holds the text for no matrix output, and index n names output n, so 1000 outputs
    // make 1001 items; the model9 list has 512 outputs.
    ASSERT_EQ(one.size(), 1001);
    EXPECT_EQ(one[0], "不接矩阵");
    EXPECT_EQ(one[1], "矩阵输出1");
    EXPECT_EQ(one[613], "矩阵输出613");
    EXPECT_EQ(one[1000], "矩阵输出1000");
    EXPECT_EQ(matrix::OutputChoiceList(matrix::kModel9OutputChoices).size(), 513);
}

TEST(OutputWiring, OneToOneAndClearTouchTheFirstScreensEntries) {
    MatrixMap map{};
    // Filling with 7 shows that entry 12, past the twelve screens, is left untouched by both
    // calls.
    map.fill(7);
    matrix::WireOneToOne(map, 12);
    EXPECT_EQ(Head(map, 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 7}));
    matrix::ClearWiring(map, 12);
    EXPECT_EQ(Head(map, 13), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    matrix::WireOneToOne(map, 100000);   // bounded by the table
    // Entry e receives e + 1, so the last entry holding kMapEntries shows that wiring stops at the
    // table's end.
    EXPECT_EQ(map[core::kMapEntries - 1], core::kMapEntries);
}

TEST(OutputWiring, ScreenOutputsFillTheScreensEntries) {
    MatrixMap map{};
    // Model9 AV takes four entries per screen, so screen 2 fills entries 8..11. A 0 in the list is
    // stored as given.
    EXPECT_TRUE(matrix::SetScreenOutputs(map, MatrixAV, 2, true, {3, 4, 0, 7}));
    EXPECT_EQ(std::vector<int>(map.begin() + 8, map.begin() + 12), (std::vector<int>{3, 4, 0, 7}));
    // Model9 DVI takes two entries per screen, so screen 2 fills entries 4 and 5.
    EXPECT_TRUE(matrix::SetScreenOutputs(map, MatrixDVI, 2, true, {5, 6}));
    EXPECT_EQ(map[4], 5);
    EXPECT_EQ(map[5], 6);
    // VGA keeps one entry per screen even with model9, so screen 5 overwrites entry 5 that the DVI
    // call set, since all calls share one map.
    EXPECT_TRUE(matrix::SetScreenOutputs(map, MatrixVGA, 5, true, {613}));
    EXPECT_EQ(map[5], 613);
    EXPECT_TRUE(matrix::SetScreenOutputs(map, MatrixAV, core::kMaxScreens - 1, true, {1, 2, 3, 4}));
    EXPECT_EQ(map[core::kMapEntries - 1], 4);
    const MatrixMap before = map;
    // These three calls are rejected: a screen past the last, a negative screen, and a model9 AV
    // screen given one value where four are needed.
    EXPECT_FALSE(matrix::SetScreenOutputs(map, MatrixAV, core::kMaxScreens, true, {1, 2, 3, 4}));
    EXPECT_FALSE(matrix::SetScreenOutputs(map, MatrixAV, -1, false, {1}));
    EXPECT_FALSE(matrix::SetScreenOutputs(map, MatrixAV, 0, true, {1}));
    // A rejected call leaves every entry as it was.
    EXPECT_EQ(map, before);
}

TEST(OutputWiring, KeysOfEveryScreenByType) {
    testsupport::TestFolder folder;
    const std::array<MatrixMap, core::kMatrixTypes> maps = SampleMaps();
    {
        platform::IniFile ini(folder.SettingIniPath());
        // Two screens write one key per type each. Keys run screen by screen, and within a screen
        // in type order AV, VGA, DVI, YUV, with CRLF line ends under [Matrix].
        matrix::WriteOutputMaps(ini, maps, 1, 2, false);
    }
    EXPECT_EQ(folder.SettingIniText(),
              "[Matrix]\r\nMatrix_AV_OutputStr0=10\r\nMatrix_VGA_OutputStr0=20\r\nMatrix_DVI_OutputStr0=30\r\n"
              "Matrix_YUV_OutputStr0=40\r\nMatrix_AV_OutputStr1=11\r\nMatrix_VGA_OutputStr1=21\r\n"
              "Matrix_DVI_OutputStr1=31\r\nMatrix_YUV_OutputStr1=41\r\n");
}

TEST(OutputWiring, ModelNineKeysAreFourAvAndTwoDviPerScreen) {
    testsupport::TestFolder folder;
    const std::array<MatrixMap, core::kMatrixTypes> maps = SampleMaps();
    {
        platform::IniFile ini(folder.SettingIniPath());
        // With model9, only AV (four keys per screen) and DVI (two per screen) are written,
        // grouped by type, so eight AV and four DVI keys.
        matrix::WriteOutputMaps(ini, maps, 1, 2, true);
    }
    EXPECT_EQ(folder.SettingIniText(),
              "[Matrix]\r\nMatrix_AV_OutputStr0=10\r\nMatrix_AV_OutputStr1=11\r\nMatrix_AV_OutputStr2=12\r\n"
              "Matrix_AV_OutputStr3=13\r\nMatrix_AV_OutputStr4=14\r\nMatrix_AV_OutputStr5=15\r\n"
              "Matrix_AV_OutputStr6=16\r\nMatrix_AV_OutputStr7=17\r\nMatrix_DVI_OutputStr0=30\r\n"
              "Matrix_DVI_OutputStr1=31\r\nMatrix_DVI_OutputStr2=32\r\nMatrix_DVI_OutputStr3=33\r\n");
}

TEST(OutputWiring, TheLargestModelNineWallIsOneDiskWrite) {
    testsupport::TestFolder folder;
    std::array<MatrixMap, core::kMatrixTypes> maps{};
    // The counters are read before and after, and the test compares their difference.
    const auto before = platform::IniFile::CountersFor(folder.SettingIniPath());
    {
        platform::IniFile ini(folder.SettingIniPath());
        // 30 x 30 screens give 900 screens, so 3600 AV keys and 1800 DVI keys.
        matrix::WriteOutputMaps(ini, maps, 30, 30, true);
        maps[MatrixAV][core::kMapEntries - 1] = 9;
    }
    // All 5400 keys reach the disk in a single write.
    EXPECT_EQ(platform::IniFile::CountersFor(folder.SettingIniPath()).writes - before.writes, 1u);
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadSection("Matrix").size(), 3600 + 1800);
    EXPECT_TRUE(ini.ValueExists("Matrix", "Matrix_AV_OutputStr3599"));
    // No VGA key is written in model9 mode.
    EXPECT_FALSE(ini.ValueExists("Matrix", "Matrix_VGA_OutputStr0"));
}

}  // namespace
