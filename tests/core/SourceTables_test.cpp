/*
 * Checks the tables that name each model's input sources, turn a source number into the code a
 * board uses and back, give a source's position in a model's list and label a wall cell. Models or
 * sources outside the tables give empty names, -1 or position 0.
 */
#include "core/SourceTables.h"

#include <gtest/gtest.h>

namespace {

TEST(SourceTables, NamesPerModel) {
    struct Case {
        int model, source;
        const char* shortName;
        const char* longName;
    } cases[] = {
        {5, 0, "VGA", "VGA"},      {5, 1, "RGB", "RGBHV"},    {5, 7, "SV", "SVIDEO"}, {5, 12, "", ""},
        {7, 10, "HDMI1", "HDMI1"}, {7, 11, "HDMI2", "HDMI2"}, {3, 10, "DVI", "DVI"},  {3, 2, "AV1", "AV1"},
        {3, 7, "", "SVIDEO"},      {3, 1, "", "VGA2"},        {6, 0, "VGA1", "VGA1"}, {6, 8, "", "YPBPR"},
        {9, 6, "QUAD", "QUAD"},    {2, 11, "DP", "DP"},       {13, 10, "DVI1", "DVI1"},
        // Outside the tables: no names.
        {14, 0, "", ""},           {200, 2, "", ""},          {5, 13, "", ""},        {5, -1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::SourceShortName(c.model, c.source), c.shortName) << c.model << "/" << c.source;
        EXPECT_EQ(core::SourceLongName(c.model, c.source), c.longName) << c.model << "/" << c.source;
    }
}

TEST(SourceTables, BoardCodesAndListPositions) {
    // Source 12 shares code 0 with source 2, so the inverse is checked only for sources 0 to 11,
    // and code 0 maps back to source 2.
    const int sourceToCode[13] = {12, 13, 0, 1, 2, 3, 4, 9, 11, 16, 14, 15, 0};
    for (int s = 0; s <= 12; ++s) EXPECT_EQ(core::SourceToBoardCode(s), sourceToCode[s]) << s;
    for (int s = 0; s < 12; ++s) EXPECT_EQ(core::BoardCodeToSource(sourceToCode[s]), s) << "inverse of " << s;
    EXPECT_EQ(core::BoardCodeToSource(17), 0);
    EXPECT_EQ(core::BoardCodeToSource(18), -1) << "no source for a number beyond the table";
    // Code 14 is source 10, which sits at position 6 in model 6's list and at position 2 in model
    // 2's.
    EXPECT_EQ(core::SourceListIndex(6, core::BoardCodeToSource(14)), 6);
    EXPECT_EQ(core::SourceListIndex(2, core::BoardCodeToSource(14)), 2);
    EXPECT_EQ(core::SourceListIndex(5, 1), 0) << "a source the model does not offer";
    EXPECT_EQ(core::SourceListIndex(99, 0), 0);
    EXPECT_EQ(core::BoardSources(9), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 10, 11}));
    EXPECT_TRUE(core::BoardSources(14).empty());
}

TEST(SourceTables, WallCellText) {
    // The label is the one-based row and column, two spaces and the source's name, so row 1,
    // column 2 reads 2:3. Source 12 and an unknown model leave the name empty.
    EXPECT_EQ(core::WallCellText(7, 0, 0, 10), "1:1  HDMI1");
    EXPECT_EQ(core::WallCellText(5, 1, 2, 11), "2:3  HDMI");
    EXPECT_EQ(core::WallCellText(5, 2, 2, 12), "3:3  ");
    EXPECT_EQ(core::WallCellText(200, 0, 1, 0), "1:2  ");
}

}  // namespace
