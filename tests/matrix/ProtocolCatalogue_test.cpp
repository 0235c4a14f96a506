/*
 * Tests the protocol catalogue and registry. It checks each type's rows against the expected name
 * lists by code, lookups in and out of range, the link chosen for every flag combination, the
 * model9, input-map and prefix rules, the source-to-matrix mapping and the delay clamp. It also
 * checks that the global registry has a builder for every row and that Add refuses entries that
 * disagree with the catalogue. The catalogue is reached only through ProtocolList, FindProtocol
 * and the free helpers, so a change to a row's fields shows up here.
 */
#include "matrix/ProtocolCatalogue.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/ProtocolRegistry.h"

namespace {

using matrix::Family;

// The item texts of the four protocol lists, in code order.
const char kAvNames[] =
    "NotUsed|Sarvel|Wembra|AB8TO4|ZC001|MAINVAN|LANMA|XJ|ADT|CREATEK|CREATEK2|TRIOLION|YM001|"
    "AC|SL001|LW001|INFINOVA|ZHIMIN|Quintar|SHATIAN|LANMA2|MINGKONG|SISO|SL002|VINET|Norvik|"
    "LIGUO16X16|TC8800|EXTRON|KICON|LWAD|CREATEK3|XIE|ITRON|KEDI|HOKUTO1|HOKUTO2|XU|SIERRA|"
    "LANMA3|MVIIBR|LQAD|ZD|V1064|PE5052NTK|CKDZ|PGVAS2406|CH001|SYYT|DB|CREATEK4|ADEMCO|KEDI1|"
    "KEDI2|HVSM|Ostrel|SITO|DET|EXTB|EXTA|QB|PROV|SMTH2|PE5052K|SMTH1|SMTH3|TECH|SWITCHER|"
    "SFLAG|PE5051K|HYK|SMTH4|MAINVAN2|HXD1|Mirel|XZ001|QJ|MAINVAN3|MAINVAN4|MAINVAN5|AC002|"
    "BV6416|SMTH6|REA|ACV|JKLi|PEARMAIN|SMTH5|Panasonic|SMTH7|AC003|MAINVAN6|MAINVAN7|MAINVAN8|"
    "ITRON2|AC6800|RL-B|AnDiWeiShi|LANMA4|LANMA5|CREATEK5|XTA001|EKL414H|MAINVAN9|MAINVAN10|FE|"
    "SMTH8|XTA002|HaoCheng|LWAD2|XIAONIAO|CUSTOM|Mixed|P-Video|CHANGE1|CHANGE2|CHANGE3|RZET|"
    "CREATEK6|ANT";
const char kVgaNames[] =
    "NotUsed|Sarvel|Wembra|ZC001|CREATEK|HRCMS|XJ|AITE|CREATEK2|TRIOLION|CREATEK3|AC|SL001|"
    "LW001|ZHIMIN|SWITCHER|MINGKONG|SL002|Norvik|LIGUO|LW002|ITRON|EXTRON|KICON|XIE|ITRON312|"
    "KEDI|SISO|XU|FST|MVIIBR|NIE|ZD|CKDZ|CH001|DB|CREATEK4|HOKUTO|KEDI1|ZC003|KEDI2|HVSM|"
    "Ostrel|EXTA|CK|CK1|QB|PROV|ODIN|TECH|SFLAG|HYK|CREATEK5|SISO2|SMTH4|HXD2|SMTH5|Mirel|"
    "XZ001|QJ|Sarvel_VR|AC_VR|AC002_VR|Erton|AC002|CKDZ2|ACV|JKLi|HOKUTO2|XU_VR|SMTH6|XTA001|"
    "AC003|REA|VSS|Pallun|A5|ITRON2|A5_01|MAINVAN|ZX02|RL-B|CREATEK6|XTA002|SWI|HaoCheng|"
    "Quintar|LCD|XIAONIAO|AC004|LCD001|KICON1|YUJIN|Mixed|SITO|P-VGA|P-RGB|JKJS|CHANGE1|"
    "CHANGE2|CHANGE3|RZET|SMTH8|LANMA3";
const char kDviNames[] =
    "NotUsed|Sarvel|Wembra|LKV344|CKDZ|HDMI0808|MVIIBR|CH001|ATYC|PROV|ODIN|SFLAG|IDOT|SMTH3|"
    "JKJS|HDMx|EXTRON|CREATEK|YD4x4|CREATEK2|MAINVAN|DB|DB002|XU|ITRON|Ulmera|Tolvar|IFB|"
    "DVI001|CREATEK6|ITRON2|SWITCHER|CREATEK7|ZC001|XTA001|SWIT|SISO|MX0404|XUHDMI|XIAONIAO|"
    "A8EXTRON|CREATEK8|AC|Mixed|XTA002|PR0404|P-DVI|P-HDMI|CHANGE1|CHANGE2|CHANGE3|RZET|Vastor|"
    "HVSM|SMTH9|Cir2|CREATEK9|XU_1";
const char kYuvNames[] =
    "NotUsed|Sarvel|MVIIBR|AC002_VR";

// Indexed by type, so the order AV, VGA, DVI, YUV must match the type values 0..3.
const char* const kNames[] = {kAvNames, kVgaNames, kDviNames, kYuvNames};

TEST(ProtocolCatalogue, EveryCodeOnceWithItsListText) {
    // Each count must equal both the catalogue size and the number of '|'-separated names.
    const int counts[] = {120, 104, 58, 4};
    for (int type = 0; type < core::kMatrixTypes; ++type) {
        SCOPED_TRACE(matrix::MatrixTypeName(type).toStdString());
        const QStringList expected = QString::fromLatin1(kNames[type]).split('|');
        ASSERT_EQ(matrix::ProtocolCount(type), counts[type]);
        ASSERT_EQ(expected.size(), counts[type]);
        const std::vector<matrix::ProtocolRow>& rows = matrix::ProtocolList(type);
        for (int code = 0; code < counts[type]; ++code) {
            // Row index equals code, so each list is dense from code 0.
            EXPECT_EQ(rows[code].code, code);
            EXPECT_EQ(rows[code].type, type);
            EXPECT_EQ(QString::fromLatin1(rows[code].name), expected[code]) << code;
            // FindProtocol must return the address of the same row in the list, not an equal row
            // elsewhere.
            EXPECT_EQ(matrix::FindProtocol(type, code), &rows[code]);
        }
        EXPECT_EQ(matrix::FindProtocol(type, -1), nullptr);
        EXPECT_EQ(matrix::FindProtocol(type, counts[type]), nullptr);
    }
    // Type 4 is past the last type, so it has no rows and every lookup fails.
    EXPECT_EQ(matrix::ProtocolCount(4), 0);
    EXPECT_EQ(matrix::FindProtocol(4, 1), nullptr);
}

TEST(ProtocolCatalogue, OnlyNotUsedAndPallunHaveNoSwitchCommand) {
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (const matrix::ProtocolRow& row : matrix::ProtocolList(type)) {
            // Code 0 of every list and VGA 75 are expected to be the only rows without a switch
            // command.
            const bool none = row.code == 0 || (type == core::MatrixVGA && row.code == 75);
            EXPECT_EQ(row.family == Family::NoSwitch, none) << type << " " << row.code;
        }
}

// Links by flag state: when MatrixUseComOnly is set, when only the type's own
// flag is set, else link 1.
struct LinkGroup {
    int type;
    std::initializer_list<int> codes;
    // Link used when MatrixUseComOnly is set.
    int common;
    // Link used when only the type's own flag is set.
    int own;
};
const LinkGroup kLinkExceptions[] = {
    {core::MatrixVGA, {39, 40, 41, 43, 46, 47, 50, 51, 52, 54, 55, 74, 82, 84, 92}, 3, 3},
    {core::MatrixVGA, {86, 88, 93, 100, 102}, 2, 2},
    {core::MatrixVGA, {79}, 2, 4},
    {core::MatrixAV, {87}, 2, 1},
    {core::MatrixDVI, {12, 13, 31, 33, 42}, 2, 2},
    {core::MatrixDVI, {24, 30, 45}, 2, 3},
    {core::MatrixDVI, {32, 41}, 3, 3},
};
// The own-flag link per type when a row has no exception (AV 2, VGA 3, DVI 4, YUV 5); the common
// link defaults to 2.
const int kOwnLink[] = {2, 3, 4, 5};

TEST(ProtocolCatalogue, LinkRuleForEveryRowAndFlagCombination) {
    for (int type = 0; type < core::kMatrixTypes; ++type) {
        for (const matrix::ProtocolRow& row : matrix::ProtocolList(type)) {
            int common = 2, own = kOwnLink[type];
            for (const LinkGroup& g : kLinkExceptions)
                if (g.type == type && std::count(g.codes.begin(), g.codes.end(), row.code)) {
                    common = g.common;
                    own = g.own;
                }
            // The 32 values cover every on/off combination of the five flags; the type's own flag
            // is read from bit 1 + type.
            for (int bits = 0; bits < 32; ++bits) {
                const core::LinkFlags flags = matrixtest::FlagsOf(bits);
                const bool ownFlag = (bits >> (1 + type)) & 1;
                // MatrixUseComOnly outranks the own flag, and with neither set the link is 1. For
                // example, DVI 24 gives 2 with MatrixUseComOnly set, 3 with only the DVI flag set,
                // and 1 otherwise.
                const int expected = flags.MatrixUseComOnly ? common : ownFlag ? own : 1;
                EXPECT_EQ(matrix::LinkFor(row, flags), expected)
                    << matrix::MatrixTypeName(type).toStdString() << " " << row.code << " flags " << bits;
            }
        }
    }
}

TEST(ProtocolCatalogue, LinkExamples) {
    struct Case {
        int type, code;
        int muco, av, vga, dvi, yuv;
        int link;
    } cases[] = {
        {core::MatrixVGA, 47, 1, 0, 0, 0, 0, 3},  // PROV
        {core::MatrixVGA, 1, 1, 0, 0, 0, 0, 2},   // Sarvel
        {core::MatrixVGA, 47, 0, 0, 1, 0, 0, 3},
        {core::MatrixVGA, 1, 0, 0, 1, 0, 0, 3},
        {core::MatrixDVI, 24, 0, 0, 0, 1, 0, 3},  // ITRON
        {core::MatrixDVI, 33, 0, 0, 0, 1, 0, 2},  // ZC001
        {core::MatrixDVI, 1, 0, 0, 0, 1, 0, 4},
        {core::MatrixYUV, 1, 0, 0, 0, 0, 1, 5},
        {core::MatrixVGA, 79, 0, 0, 1, 0, 0, 4},  // MAINVAN
        {core::MatrixAV, 87, 0, 1, 0, 0, 0, 1},   // SMTH5 ignores the AV flag
        {core::MatrixAV, 87, 1, 0, 0, 0, 0, 2},
        {core::MatrixVGA, 86, 0, 0, 1, 0, 0, 2},  // Quintar
        {core::MatrixDVI, 41, 1, 0, 0, 0, 0, 3},  // CREATEK8
        {core::MatrixDVI, 45, 1, 0, 0, 1, 0, 2},  // PR0404
    };
    for (const Case& c : cases) {
        // LinkFlags fields run MatrixUseComOnly, then the AV, VGA, DVI and YUV flags, matching the
        // case columns.
        core::LinkFlags flags{c.muco, c.av, c.vga, c.dvi, c.yuv};
        // The result of FindProtocol is dereferenced directly, so each case must name an existing
        // row.
        EXPECT_EQ(matrix::LinkFor(*matrix::FindProtocol(c.type, c.code), flags), c.link) << c.type << " " << c.code;
    }
}

TEST(ProtocolCatalogue, Model9InputMapAndPrefixRules) {
    const std::set<std::pair<int, int>> sourceList = {
        {0, 2},  {0, 74}, {0, 75}, {0, 96}, {0, 4},   {0, 10},  {0, 15}, {0, 45}, {0, 68}, {0, 22}, {0, 36},
        {0, 84}, {0, 5},  {0, 35}, {0, 113}, {0, 104}, {0, 92}, {0, 78}, {0, 79}, {0, 77}, {0, 72}, {0, 11},
        {0, 20}, {0, 73}, {0, 76}, {0, 108}, {0, 111}, {0, 37}, {0, 101}, {0, 33}, {0, 94}, {0, 62}, {0, 64}};
    const std::set<std::pair<int, int>> storedSource = {{0, 30}, {0, 109}, {0, 91}, {0, 97}, {0, 93},
                                                        {0, 103}, {0, 89}, {0, 99}, {2, 2},  {2, 26}};
    const std::set<std::pair<int, int>> minusOne = {{0, 11}, {0, 39}, {1, 9}};
    const std::set<std::pair<int, int>> mod256 = {{0, 18}, {1, 86}};
    const std::set<std::pair<int, int>> prefix = {{0, 22}, {0, 84}, {1, 27}, {1, 37}, {1, 66}, {1, 80}, {2, 36}};
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (const matrix::ProtocolRow& row : matrix::ProtocolList(type)) {
            const std::pair<int, int> key{type, row.code};
            SCOPED_TRACE(testing::Message() << type << " " << row.code);
            // SourceList is tested before StoredSource. The input-map and prefix rules are checked
            // on their own, so AV 11 appears in both sourceList and minusOne.
            EXPECT_EQ(row.model9, sourceList.count(key)     ? matrix::Model9Rule::SourceList
                                  : storedSource.count(key) ? matrix::Model9Rule::StoredSource
                                                            : matrix::Model9Rule::None);
            EXPECT_EQ(row.inputMap, minusOne.count(key) ? matrix::InputMapRule::InputMinusOne
                                    : mod256.count(key) ? matrix::InputMapRule::InputMod256
                                                        : matrix::InputMapRule::Input);
            EXPECT_EQ(row.prefixFrame, prefix.count(key) == 1);
        }
    // Worked values: 7 - 1 = 6, 266 mod 256 = 10, and Input passes 266 through unchanged.
    EXPECT_EQ(matrix::MapValue(matrix::InputMapRule::InputMinusOne, 7), 6);
    EXPECT_EQ(matrix::MapValue(matrix::InputMapRule::InputMod256, 266), 10);
    EXPECT_EQ(matrix::MapValue(matrix::InputMapRule::Input, 266), 266);
    // Compares the fixed prefix frame byte by byte through its space-separated hex text.
    EXPECT_EQ(matrix::HexBytes(matrix::MatrixPrefixFrame()).toStdString(), "F2 00 00 22 00 01 00 23");
}

TEST(ProtocolCatalogue, MatrixOfEachSource) {
    // Type index per source 0..12, with -1 where a source has no matrix (sources 7, 9 and 12).
    const int expected[] = {1, 1, 0, 0, 0, 0, 0, -1, 3, -1, 2, 2, -1};
    for (int source = 0; source < 13; ++source) {
        const std::optional<core::MatrixSignalType> type = matrix::MatrixTypeOfSource(source);
        EXPECT_EQ(type ? int(*type) : -1, expected[source]) << source;
    }
    // Sources outside 0..12 give no matrix type.
    EXPECT_FALSE(matrix::MatrixTypeOfSource(-1));
    EXPECT_FALSE(matrix::MatrixTypeOfSource(13));
    EXPECT_FALSE(matrix::MatrixTypeOfSource(255));
}

TEST(ProtocolCatalogue, NegativeDelayCountsAsZero) {
    // Only the last field changes across the three calls, and the result follows it: -20 clamps to
    // 0, while 0 and 1500 pass through.
    EXPECT_EQ(matrix::DelayMs({0, 0, 1, 4, -20}), 0);
    EXPECT_EQ(matrix::DelayMs({0, 0, 1, 4, 0}), 0);
    EXPECT_EQ(matrix::DelayMs({0, 0, 1, 4, 1500}), 1500);
}

// Protocols still without a builder, family by family. Switching them sends
// nothing; each family's change deletes its lines here.
struct NotBuiltRow {
    Family family;
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
};
// Every row of the four lists is built.
const std::vector<NotBuiltRow> kNotBuilt = {};

TEST(ProtocolRegistry, NotBuiltRowsAreExactlyTheListed) {
    std::set<std::pair<int, int>> listed;
    for (const NotBuiltRow& r : kNotBuilt)
        for (int code : r.codes) {
            EXPECT_TRUE(listed.insert({r.type, code}).second) << "listed twice: " << r.type << " " << code;
            // ASSERT stops the test if a listed code is missing from the catalogue, so the next
            // line never dereferences null.
            const matrix::ProtocolRow* row = matrix::FindProtocol(r.type, code);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->family, r.family) << r.type << " " << code << " is " << matrix::FamilyName(row->family);
        }
    for (int type = 0; type < core::kMatrixTypes; ++type) {
        std::vector<int> expected;
        // The set is ordered, so codes come out ascending and NotBuiltCodes must return them in
        // the same order.
        for (const auto& [t, code] : listed)
            if (t == type) expected.push_back(code);
        EXPECT_EQ(matrix::Protocols().NotBuiltCodes(type), expected) << matrix::MatrixTypeName(type).toStdString();
    }
    // Any inconsistency the global registry found while being filled is joined into the failure
    // message.
    EXPECT_TRUE(matrix::Protocols().Errors().isEmpty()) << matrix::Protocols().Errors().join("; ").toStdString();
}

TEST(ProtocolRegistry, RefusesWhatDoesNotMatchTheCatalogue) {
    matrix::ProtocolRegistry registry;
    auto command = [](const matrix::CommandContext&, int, int) { return matrix::Transcript(); };
    // Only this first Add matches the catalogue: AV 4 is an FfAaFrame row, given a command and not
    // yet registered.
    EXPECT_TRUE(registry.Add(core::MatrixAV, 4, Family::FfAaFrame, {command, {}}));
    EXPECT_FALSE(registry.Add(core::MatrixAV, 4, Family::FfAaFrame, {command, {}}));     // twice
    EXPECT_FALSE(registry.Add(core::MatrixAV, 5, Family::FfAaFrame, {command, {}}));     // F4SumFrame
    EXPECT_FALSE(registry.Add(core::MatrixVGA, 75, Family::NoSwitch, {command, {}}));    // no command
    EXPECT_FALSE(registry.Add(core::MatrixAV, 0, Family::NoSwitch, {command, {}}));
    EXPECT_FALSE(registry.Add(core::MatrixYUV, 4, Family::C5BatchFrame, {command, {}})); // outside
    // A missing command builder is refused even though the family matches the row.
    EXPECT_FALSE(registry.Add(core::MatrixAV, 10, Family::FfAaFrame, {}));               // no builder
    // Each refused Add records one error, so the five refusals make five entries, and the accepted
    // call adds none.
    EXPECT_EQ(registry.Errors().size(), 6);
    EXPECT_NE(registry.Find(core::MatrixAV, 4), nullptr);
    EXPECT_EQ(registry.Find(core::MatrixAV, 10), nullptr);
}

}  // namespace
