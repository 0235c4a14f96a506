/*
 * Checks the pure list and rule functions behind the matrix settings page and the code that stores
 * the result. One group checks the lists the page shows: protocol names, size models, addresses,
 * input counts and delays, plus the mapping between delay entries and milliseconds. Another
 * compares, row by row, the table of which page controls are shown for each protocol, at show time
 * and on change. The confirm tests follow a PageChoice through ConfirmedConfig into a
 * MatrixConfig. The last test checks the exact key order and line endings that WriteMatrixConfig
 * gives the ini file.
 */
#include "matrix/MatrixSettings.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using core::MatrixAV;
using core::MatrixConfig;
using core::MatrixDVI;
using core::MatrixSignalType;
using core::MatrixVGA;
using core::MatrixYUV;
using matrix::PageChoice;
using matrix::PageVisibility;
using matrix::RuleMoment;
// One-letter aliases keep each PageVisibility triple in the row table below short enough to read
// as a row.
constexpr matrix::Visibility S = matrix::Visibility::Shown, H = matrix::Visibility::Hidden,
                             U = matrix::Visibility::Unchanged;

// Every type's list starts with "NotUsed" at index 0, so protocol index 0 never names a real
// protocol; probe is one index known to hold the named entry.
TEST(MatrixSettingsLists, ProtocolNamesComeFromTheCatalogue) {
    const struct {
        MatrixSignalType type;
        int count;
        int probe;
        const char* name;
    } cases[] = {{MatrixAV, 120, 94, "ITRON2"}, {MatrixVGA, 104, 77, "ITRON2"}, {MatrixDVI, 58, 30, "ITRON2"},
                 {MatrixYUV, 4, 3, "AC002_VR"}};
    for (const auto& c : cases) {
        const QStringList names = matrix::ProtocolNames(c.type);
        EXPECT_EQ(names.size(), c.count);
        EXPECT_EQ(names.value(0), "NotUsed");
        EXPECT_EQ(names.value(c.probe), c.name);
    }
}

// A model's input count is the first number in its name: AV entry 6 is "24X16" and av[6] is 24;
// VGA entry 2 is "8X2F2" and vga[2] is 8.
TEST(MatrixSettingsLists, SizeModelsGiveTheirFirstNumber) {
    EXPECT_EQ(matrix::SizeModelList(MatrixAV).size(), 15);
    EXPECT_EQ(matrix::SizeModelList(MatrixVGA).size(), 17);
    EXPECT_TRUE(matrix::SizeModelList(MatrixDVI).isEmpty());
    EXPECT_TRUE(matrix::SizeModelList(MatrixYUV).isEmpty());
    const std::vector<int> av = {4, 8, 8, 16, 16, 24, 24, 24, 32, 32, 32, 64, 64, 64, 128};
    const std::vector<int> vga = {5, 4, 8, 8, 8, 16, 16, 16, 24, 24, 32, 32, 32, 64, 64, 64, 128};
    for (int i = 0; i < int(av.size()); ++i) EXPECT_EQ(matrix::SizeModelInputs(MatrixAV, i), av[i]) << i;
    for (int i = 0; i < int(vga.size()); ++i) EXPECT_EQ(matrix::SizeModelInputs(MatrixVGA, i), vga[i]) << i;
    EXPECT_EQ(matrix::SizeModelList(MatrixAV)[6], "24X16");
    EXPECT_EQ(matrix::SizeModelList(MatrixVGA)[2], "8X2F2");
    // One below the list, one past its 15 entries, and far outside all give no value rather than a
    // clamped entry.
    for (int outside : {-1, 15, 1000}) EXPECT_FALSE(matrix::SizeModelInputs(MatrixAV, outside)) << outside;
    EXPECT_FALSE(matrix::SizeModelInputs(MatrixVGA, 17));
    // DVI has no model list, so even index 0 gives nothing.
    EXPECT_FALSE(matrix::SizeModelInputs(MatrixDVI, 0));
}

// The number list is "0".."255", so entry n reads n. The letter list differs only in its first 27
// entries: "*", then "A".."Z". For example, entry 10 is "J" instead of "10".
TEST(MatrixSettingsLists, AddressesReadLettersOnlyForTheLetterProtocol) {
    const QStringList numbers = matrix::AddressList(false);
    ASSERT_EQ(numbers.size(), 256);
    EXPECT_EQ(numbers.first(), "0");
    EXPECT_EQ(numbers[26], "26");
    EXPECT_EQ(numbers.last(), "255");
    const QStringList letters = matrix::AddressList(true);
    ASSERT_EQ(letters.size(), 256);
    EXPECT_EQ(letters.mid(0, 27).join(""), "*ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(letters[10], "J");
    EXPECT_EQ(letters.mid(27), numbers.mid(27));

    // Scanning every type and protocol index from -1 to 129, which is past the longest list of
    // 120, shows that exactly three protocols use letters. They are the same indices that the
    // first test probes for a named protocol.
    std::set<std::pair<int, int>> letterProtocols;
    for (int t = 0; t < core::kMatrixTypes; ++t)
        for (int c = -1; c < 130; ++c)
            if (matrix::UsesLetterAddresses(MatrixSignalType(t), c)) letterProtocols.insert({t, c});
    EXPECT_EQ(letterProtocols, (std::set<std::pair<int, int>>{{MatrixAV, 94}, {MatrixVGA, 77}, {MatrixDVI, 30}}));
}

// Entry i reads i + 1, so the list index is one less than the count it shows.
TEST(MatrixSettingsLists, InputCountsRunFromOneToOneThousand) {
    const QStringList counts = matrix::InputCountList();
    ASSERT_EQ(counts.size(), 1000);
    EXPECT_EQ(counts.first(), "1");
    EXPECT_EQ(counts[15], "16");
    EXPECT_EQ(counts.last(), "1000");
}

// AV and VGA share a 22-entry list with 10 ms steps up to 100 ms. DVI and YPbPr share a 14-entry
// list that jumps from 0 straight to 50 ms.
TEST(MatrixSettingsLists, DelayEntriesAndMilliseconds) {
    EXPECT_EQ(matrix::DelayList(MatrixAV).join("|"),
              "0 ms|10 ms|20 ms|30 ms|40 ms|50 ms|60 ms|70 ms|80 ms|90 ms|100 ms|200 ms|300 ms|400 ms|500 ms|"
              "600 ms|700 ms|800 ms|900 ms|1000 ms|1500 ms|2000 ms");
    EXPECT_EQ(matrix::DelayList(MatrixVGA), matrix::DelayList(MatrixAV));
    EXPECT_EQ(matrix::DelayList(MatrixDVI).join("|"),
              "0 ms|50 ms|100 ms|200 ms|300 ms|400 ms|500 ms|600 ms|700 ms|800 ms|900 ms|1000 ms|1500 ms|2000 ms");
    EXPECT_EQ(matrix::DelayList(MatrixYUV), matrix::DelayList(MatrixDVI));

    // DelayEntryOf finds only an exact match, otherwise -1. InitialDelayEntry agrees with it for
    // AV and VGA. For DVI and YPbPr, an unmatched value such as 150 or 10 ms opens the page on
    // entry 2, which is 100 ms in their list.
    const struct {
        MatrixSignalType type;
        int ms;
        int entry;     // DelayEntryOf
        int initial;   // InitialDelayEntry
    } cases[] = {
        {MatrixAV, 10, 1, 1},      {MatrixAV, 1500, 20, 20},  {MatrixAV, 150, -1, -1}, {MatrixVGA, 150, -1, -1},
        {MatrixDVI, 150, -1, 2},   {MatrixYUV, 150, -1, 2},   {MatrixDVI, 50, 1, 1},   {MatrixYUV, 2000, 13, 13},
        {MatrixDVI, 10, -1, 2},    {MatrixAV, 100, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.ms);
        EXPECT_EQ(matrix::DelayEntryOf(c.type, c.ms), c.entry);
        EXPECT_EQ(matrix::InitialDelayEntry(c.type, c.ms), c.initial);
        // The round trip entry -> ms is checked only when the value is in the list.
        if (c.entry >= 0) {
            EXPECT_EQ(matrix::DelayEntryMs(c.type, c.entry), c.ms);
        }
    }
    // Index -1, and the list sizes 22 and 14, are the first indices outside each list.
    EXPECT_FALSE(matrix::DelayEntryMs(MatrixAV, -1));
    EXPECT_FALSE(matrix::DelayEntryMs(MatrixAV, 22));
    EXPECT_FALSE(matrix::DelayEntryMs(MatrixDVI, 14));
}

// Every row of the four page tables, at show time and on change.
TEST(MatrixSettingsVisibility, EveryRowOfThePageTables) {
    // These AV protocol indices show only the third of the three page controls, both at show time
    // and on change.
    const std::vector<int> avInputsOnly = {6,  7,  8,  9,  12, 16, 17, 18, 20, 24, 26, 28,  30,  31,  34,  35,  38,
                                           39, 41, 43, 47, 51, 52, 53, 56, 58, 60, 62, 64,  66,  68,  69,  73,  76,
                                           81, 85, 87, 88, 89, 98, 99, 100, 102, 105, 106, 107, 108, 115, 117, 118};
    const std::vector<int> vgaInputsOnly = {4,  5,  10, 14, 19, 22, 26, 29, 34, 38, 40, 46, 50,
                                            52, 63, 67, 74, 82, 83, 84, 87, 90, 92, 99, 101, 103};
    const std::vector<int> dviInputsOnly = {3,  5,  7,  8,  11, 12, 15, 16, 17, 19, 20, 27, 29,
                                            32, 35, 37, 40, 41, 46, 47, 49, 51, 52, 54, 55};
    // Each row groups the protocols of one type that expect the same triple at show time and on
    // change.
    struct Row {
        MatrixSignalType type;
        std::vector<int> companies;
        PageVisibility atShow;
        PageVisibility onChange;
    };
    std::vector<int> avOthers, vgaOthers, dviOthers;
    // Returns every index below count that no hand-written row claims, in rising order. This makes
    // the last row of each type a catch-all, so the table covers the whole list.
    auto others = [](int count, std::set<int> taken) {
        std::vector<int> rest;
        for (int c = 0; c < count; ++c)
            if (!taken.count(c)) rest.push_back(c);
        return rest;
    };
    std::set<int> avTaken(avInputsOnly.begin(), avInputsOnly.end());
    // AV protocols 0, 3, 11 and 2 have their own rows and must not fall into the catch-all.
    avTaken.insert({0, 3, 11, 2});
    std::set<int> vgaTaken(vgaInputsOnly.begin(), vgaInputsOnly.end());
    vgaTaken.insert({0, 9});
    std::set<int> dviTaken(dviInputsOnly.begin(), dviInputsOnly.end());
    dviTaken.insert(0);
    // Among the AV rows, only protocol 2 differs between the two moments: it leaves everything
    // unchanged at show time. Among the VGA rows, only the catch-all does so: it shows the first
    // control on change. The first control of DVI and YPbPr is always left unchanged.
    const std::vector<Row> rows = {
        {MatrixAV, {0, 3}, {H, H, H}, {H, H, H}},
        {MatrixAV, {11}, {S, H, H}, {S, H, H}},
        {MatrixAV, avInputsOnly, {H, H, S}, {H, H, S}},
        {MatrixAV, {2}, {U, U, U}, {H, S, S}},
        {MatrixAV, others(120, avTaken), {H, S, S}, {H, S, S}},
        {MatrixVGA, {0}, {H, H, H}, {H, H, H}},
        {MatrixVGA, {9}, {S, H, H}, {S, H, H}},
        {MatrixVGA, vgaInputsOnly, {H, H, S}, {H, H, S}},
        {MatrixVGA, others(104, vgaTaken), {H, S, S}, {S, S, S}},
        {MatrixDVI, {0}, {U, H, H}, {U, H, H}},
        {MatrixDVI, dviInputsOnly, {U, H, S}, {U, H, S}},
        {MatrixDVI, others(58, dviTaken), {U, S, S}, {U, S, S}},
        {MatrixYUV, {0}, {U, H, H}, {U, H, H}},
        {MatrixYUV, {1, 2, 3}, {U, S, S}, {U, S, S}},
    };
    int checked = 0;
    for (const Row& row : rows)
        for (int company : row.companies) {
            SCOPED_TRACE(testing::Message() << "type " << row.type << " protocol " << company);
            EXPECT_EQ(matrix::PageControlVisibility(row.type, company, RuleMoment::ShowTime), row.atShow);
            EXPECT_EQ(matrix::PageControlVisibility(row.type, company, RuleMoment::Change), row.onChange);
            ++checked;
        }
    // 120 + 104 + 58 + 4 is the size of the four protocol lists. If a hand-written list repeats or
    // drops an index, the count of checked protocols no longer matches.
    EXPECT_EQ(checked, 120 + 104 + 58 + 4);
}

// The choice fields are protocol, model, ID, count-list index and delay entry. Protocol 11 on AV
// and protocol 9 on VGA take the count from the size model and ignore the count list. AV protocol
// 3 is fixed at 8. Every other protocol uses count index + 1, so index 15 gives 16 and index 999
// gives 1000.
TEST(MatrixSettingsConfirm, InputCountFollowsTheProtocol) {
    // The stored InputMax of 7 is what a case keeps when its choice gives no count.
    const MatrixConfig stored{0, 0, 1, 7, 100};
    const struct {
        const char* what;
        MatrixSignalType type;
        PageChoice choice;
        int inputs;
    } cases[] = {
        {"AV TRIOLION 24X16 whatever the count list shows", MatrixAV, {11, 6, 1, 99, 10}, 24},
        {"AV TRIOLION 128X128", MatrixAV, {11, 14, 1, 0, 10}, 128},
        {"VGA TRIOLION 5X2", MatrixVGA, {9, 0, 1, 99, 10}, 5},
        {"VGA TRIOLION 8X2F2", MatrixVGA, {9, 2, 1, 99, 10}, 8},
        {"AB8TO4", MatrixAV, {3, 0, 1, 99, 10}, 8},
        {"VGA 3 is no AB8TO4", MatrixVGA, {3, 0, 1, 99, 10}, 100},
        {"VGA 11 is no TRIOLION", MatrixVGA, {11, 6, 1, 15, 10}, 16},
        {"other protocol: count + 1", MatrixDVI, {5, -1, 1, 15, 2}, 16},
        {"YPbPr", MatrixYUV, {1, -1, 1, 999, 2}, 1000},
        {"model outside the list keeps the count", MatrixAV, {11, -1, 1, 99, 10}, 7},
        {"no count chosen keeps it", MatrixAV, {1, 0, 1, -1, 10}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MatrixConfig s = stored;
        if (c.choice.model < 0) s.Type = 40;   // a stored model its list cannot show
        EXPECT_EQ(matrix::ConfirmedConfig(c.type, s, c.choice).InputMax, c.inputs);
    }
}

// A default PageChoice selects nothing, so every stored field, including values outside any list,
// comes back unchanged.
TEST(MatrixSettingsConfirm, UnselectedListsKeepTheStoredValues) {
    const MatrixConfig stored{500, 40, 300, 12, 150};
    const MatrixConfig kept = matrix::ConfirmedConfig(MatrixAV, stored, PageChoice{});
    EXPECT_EQ(kept.Company, 500);
    EXPECT_EQ(kept.Type, 40);
    EXPECT_EQ(kept.ID, 300);
    EXPECT_EQ(kept.InputMax, 12);
    EXPECT_EQ(kept.DelayTime, 150);

    // Count index 15 becomes 16 inputs, and AV delay entry 1 becomes 10 ms, so the stored config
    // holds values, not list indices.
    const MatrixConfig chosen = matrix::ConfirmedConfig(MatrixAV, stored, PageChoice{94, 3, 10, 15, 1});
    EXPECT_EQ(chosen.Company, 94);
    EXPECT_EQ(chosen.Type, 3);
    EXPECT_EQ(chosen.ID, 10);
    EXPECT_EQ(chosen.InputMax, 16);
    EXPECT_EQ(chosen.DelayTime, 10);

    // DVI and YPbPr have no size model: a model choice changes nothing.
    EXPECT_EQ(matrix::ConfirmedConfig(MatrixDVI, stored, PageChoice{1, 5, 1, 0, 0}).Type, 40);
    // Delay entry 12 of the DVI list is 1500 ms. The same entry on AV would be 300 ms, so the
    // conversion uses the type's own list.
    EXPECT_EQ(matrix::ConfirmedConfig(MatrixDVI, stored, PageChoice{1, 5, 1, 0, 12}).DelayTime, 1500);
}

// AV and VGA write five keys each, while DVI and YUV have no Type key, giving 18 keys in all.
// Lines end in CRLF, and the order is fixed per type as Company, Type, ID, InputMax, DelayTime.
TEST(MatrixSettingsStore, EighteenKeysInOrder) {
    testsupport::TestFolder folder;
    // The Type values of 9 for DVI and YUV never reach the file, because those types have no Type
    // key.
    std::array<MatrixConfig, core::kMatrixTypes> configs{
        MatrixConfig{11, 6, 2, 24, 10}, MatrixConfig{52, 1, 3, 16, 1500}, MatrixConfig{30, 9, 4, 8, 50},
        MatrixConfig{1, 9, 5, 4, 100}};
    {
        // The inner block ends the IniFile's lifetime before the file text is read back.
        platform::IniFile ini(folder.SettingIniPath());
        matrix::WriteMatrixConfig(ini, configs);
    }
    EXPECT_EQ(folder.SettingIniText(),
              "[Matrix]\r\nAV_Company=11\r\nAV_Type=6\r\nAV_ID=2\r\nMatrix_AV_InputMax=24\r\nMatrix_AV_DelayTime=10\r\n"
              "VGA_Company=52\r\nVGA_Type=1\r\nVGA_ID=3\r\nMatrix_VGA_InputMax=16\r\nMatrix_VGA_DelayTime=1500\r\n"
              "DVI_Company=30\r\nDVI_ID=4\r\nMatrix_DVI_InputMax=8\r\nMatrix_DVI_DelayTime=50\r\n"
              "YUV_Company=1\r\nYUV_ID=5\r\nMatrix_YUV_InputMax=4\r\nMatrix_YUV_DelayTime=100\r\n");
}

}  // namespace
