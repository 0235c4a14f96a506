// Each catalogue row against the protocol lists the program used to keep
// beside its users (settings window, plan recall, preset commands, camera and
// display menus), code by code.
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "MatrixTestSupport.h"
#include "matrix/ProtocolCatalogue.h"

namespace {

using core::AppState;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using C = matrix::RecallCommand;
using P = matrix::PresetCommand;
using S = matrix::SettingsControls;
using W = matrix::RecallWalk;
using Key = std::pair<int, int>;  // type, code

// One signal type with the codes that share an expectation; Keys turns a list of these into (type,
// code) pairs.
struct CodeGroup {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
};

// Flattens the groups into a map from (type, code) to the field picked by the member pointer. For
// example, Expected(kPresetGroups, &PresetGroup::kind) maps {MatrixVGA, 4} to P::Createk. A code
// listed twice fails the test and keeps its first value.
template <typename Value, typename Group, size_t N>
std::map<Key, Value> Expected(const Group (&groups)[N], Value Group::*value) {
    std::map<Key, Value> map;
    for (const Group& g : groups)
        for (int code : g.codes) {
            // The extra parentheses keep the comma inside Key{...} from splitting the macro's
            // argument.
            EXPECT_TRUE((map.emplace(Key{g.type, code}, g.*value).second)) << "listed twice: " << g.type << " " << code;
        }
    return map;
}

// Unlike Expected, a repeated key merges silently, because set insertion ignores repeats.
std::set<Key> Keys(std::initializer_list<CodeGroup> groups) {
    std::set<Key> keys;
    for (const CodeGroup& g : groups)
        for (int code : g.codes) keys.insert({g.type, code});
    return keys;
}

// Visits every row of all kMatrixTypes protocol lists in code order and passes check the (type,
// code) key. The scoped trace adds the type name, code and row name to any failure raised inside
// check.
template <typename Check>
void ForEveryRow(Check check) {
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (const matrix::ProtocolRow& row : matrix::ProtocolList(type)) {
            SCOPED_TRACE(testing::Message() << matrix::MatrixTypeName(type).toStdString() << " " << row.code << " "
                                            << row.name);
            check(Key{type, row.code}, row);
        }
}

TEST(ProtocolCatalogueRows, SettingsPageOfEveryRow) {
    const std::set<Key> inputsOnly = Keys({
        {MatrixAV, {6,  7,  8,  9,  12, 16, 17, 18, 20, 24, 26,  28,  30,  31,  34,  35,  38,
                    39, 41, 43, 47, 51, 52, 53, 56, 58, 60, 62,  64,  66,  68,  69,  73,  76,
                    81, 85, 87, 88, 89, 98, 99, 100, 102, 105, 106, 107, 108, 115, 117, 118}},
        {MatrixVGA, {4,  5,  10, 14, 19, 22, 26, 29, 34, 38, 40, 46, 50,
                     52, 63, 67, 74, 82, 83, 84, 87, 90, 92, 99, 101, 103}},
        {MatrixDVI, {3,  5,  7,  8,  11, 12, 15, 16, 17, 19, 20, 27, 29,
                     32, 35, 37, 40, 41, 46, 47, 49, 51, 52, 54, 55}},
    });
    const std::map<Key, S> special = {
        {{MatrixAV, 0}, S::Nothing},    {{MatrixAV, 3}, S::Nothing},   {{MatrixAV, 11}, S::SizeModel},
        {{MatrixAV, 2}, S::AsShownUntilChange}, {{MatrixVGA, 0}, S::Nothing}, {{MatrixVGA, 9}, S::SizeModel},
        {{MatrixDVI, 0}, S::Nothing},   {{MatrixYUV, 0}, S::Nothing}};
    const std::set<Key> letters = {{MatrixAV, 94}, {MatrixVGA, 77}, {MatrixDVI, 30}};
    ForEveryRow([&](const Key& key, const matrix::ProtocolRow& row) {
        const auto it = special.find(key);
        // The special map wins, then inputsOnly, then AddressAndInputs. For example, AV 11 gives
        // SizeModel, AV 6 gives InputCount, and AV 1 gives AddressAndInputs.
        const S expected = it != special.end() ? it->second
                           : inputsOnly.count(key) ? S::InputCount
                                                   : S::AddressAndInputs;
        EXPECT_EQ(row.pages, expected);
        // Only three rows use letter addresses, one each for AV, VGA and DVI.
        EXPECT_EQ(row.letterAddresses, letters.count(key) == 1);
        EXPECT_EQ(row.fixedInputs, (key == Key{MatrixAV, 3}) ? 8 : 0);  // AB8TO4
    });
}

// The expected recall re-send for a set of codes; resend() packs walk, command and link into a
// RecallResend for comparison.
struct ResendGroup {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
    W walk;
    C command;
    // Left empty in all but two groups; DVI 10 and 11 carry their own link rule.
    std::optional<matrix::LinkRule> link;
    matrix::RecallResend resend() const { return {walk, command, link}; }
};
// Codes of one type sharing a preset command kind, flattened by Expected through
// &PresetGroup::kind.
struct PresetGroup {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
    P kind;
};

// How a plan recall re-sends each protocol: every row not listed sends nothing.
const ResendGroup kResendGroups[] = {
    {core::MatrixVGA, {7}, W::OneCommand, C::Live, {}},
    {core::MatrixVGA, {8}, W::EveryCell, C::Op04, {}},
    {core::MatrixVGA, {9}, W::TwoPasses, C::TriolionFrame, {}},
    {core::MatrixVGA,
     {16, 17, 21, 25, 26, 27, 29, 30, 32, 34, 37, 38, 40, 41, 43, 44, 46, 50, 51, 53, 54, 55, 66, 68, 70, 73, 74, 76,
     77, 78, 79, 80, 85, 86, 94, 97, 102, 103}, W::FirstCellWins, C::Live, {}},
    {core::MatrixVGA, {22, 83, 90}, W::WholeWallTie, C::TieLetters, {}},
    {core::MatrixVGA, {31}, W::EveryCell, C::Live, {}},
    {core::MatrixVGA, {56, 63}, W::Selection, C::Live, {}},
    {core::MatrixVGA, {72}, W::FirstCellWins, C::LettersMGA, {}},
    {core::MatrixAV, {5, 35, 92, 104, 113}, W::FourPerScreen, C::Repeated, {}},
    {core::MatrixAV, {6, 7, 48, 98}, W::Selection, C::Live, {}},
    {core::MatrixAV, {8, 107}, W::EveryCell, C::Once, {}},
    {core::MatrixAV, {11}, W::EveryCell, C::TriolionFrame, {}},
    {core::MatrixAV,
     {16, 18, 19, 21, 23, 24, 27, 28, 34, 38, 39, 40, 41, 42, 43, 44, 46, 47, 51, 52, 54, 56, 57, 58, 59, 60, 63, 69,
     70, 71, 73, 76, 81, 82, 83, 86, 87, 88, 90, 106, 119}, W::FirstCellWins, C::Live, {}},
    {core::MatrixAV, {22, 36, 84}, W::FirstCellWins, C::Once, {}},
    {core::MatrixAV, {30, 89, 91, 93, 97, 99, 109}, W::EntriesPerScreen, C::Live, {}},
    {core::MatrixAV, {33, 62, 68, 77, 78, 79, 94}, W::InputControlChoice, C::Live, {}},
    {core::MatrixAV, {53}, W::First16, C::Live, {}},
    {core::MatrixDVI, {3, 5, 6, 7, 8, 14, 16, 20, 24, 27, 30, 36, 41, 54, 55}, W::FirstCellWins, C::Live, {}},
    {core::MatrixDVI, {10}, W::FirstCellWins, C::Live, matrix::LinkRule{2, 3}},
    {core::MatrixDVI, {11}, W::FirstCellWins, C::Live, matrix::LinkRule{2, 2}},
    {core::MatrixDVI, {13}, W::FirstCellWins, C::OutputKeysFirst, {}},
    {core::MatrixDVI, {35, 56}, W::Selection, C::Live, {}},
    {core::MatrixDVI, {45}, W::Letters, C::Live, {}},
    {core::MatrixYUV, {2}, W::FirstCellWins, C::Live, {}},
};

// The preset command kinds; every row not listed has none.
const PresetGroup kPresetGroups[] = {
    {core::MatrixVGA, {1, 60}, P::SarvelVga},
    {core::MatrixVGA, {2, 18, 42, 57, 95, 96}, P::WembraVga},
    {core::MatrixVGA, {3, 6, 39, 59}, P::Zc001},
    {core::MatrixVGA, {4}, P::Createk},
    {core::MatrixVGA, {10, 67}, P::Createk3},
    {core::MatrixVGA, {12}, P::Sl001},
    {core::MatrixVGA, {13, 20, 33, 65}, P::Lw001},
    {core::MatrixVGA, {15}, P::Switcher},
    {core::MatrixVGA, {19}, P::Liguo},
    {core::MatrixVGA, {23, 91}, P::Kicon},
    {core::MatrixVGA, {24}, P::Xie},
    {core::MatrixVGA, {28, 71}, P::XuPv},
    {core::MatrixVGA, {35, 98}, P::Db},
    {core::MatrixVGA, {36}, P::Createk4},
    {core::MatrixVGA, {45}, P::Ck1},
    {core::MatrixVGA, {47}, P::Prov},
    {core::MatrixVGA, {48}, P::Odin},
    {core::MatrixVGA, {49}, P::Tech},
    {core::MatrixVGA, {52}, P::Createk5Vga},
    {core::MatrixVGA, {58}, P::Xz001Vga},
    {core::MatrixVGA, {69}, P::XuPr},
    {core::MatrixVGA, {75}, P::Pallun},
    {core::MatrixVGA, {81}, P::RlB},
    {core::MatrixVGA, {82}, P::Createk6SaveOnly},
    {core::MatrixVGA, {84}, P::Swi},
    {core::MatrixVGA, {87, 99, 101}, P::Lcd},
    {core::MatrixVGA, {88, 93, 100}, P::Xiaoniao},
    {core::MatrixAV, {1}, P::SarvelAv},
    {core::MatrixAV, {2, 25, 55, 74}, P::WembraAv},
    {core::MatrixAV, {4}, P::Zc001},
    {core::MatrixAV, {9}, P::Createk},
    {core::MatrixAV, {14}, P::Sl001},
    {core::MatrixAV, {15, 45}, P::Lw001},
    {core::MatrixAV, {20, 108}, P::Lanma2},
    {core::MatrixAV, {26}, P::Liguo16x16},
    {core::MatrixAV, {29}, P::Kicon},
    {core::MatrixAV, {31, 85}, P::Createk3},
    {core::MatrixAV, {32}, P::Xie},
    {core::MatrixAV, {37}, P::XuPa},
    {core::MatrixAV, {49, 114}, P::Db},
    {core::MatrixAV, {50}, P::Createk4},
    {core::MatrixAV, {61}, P::Prov},
    {core::MatrixAV, {66}, P::Tech},
    {core::MatrixAV, {67}, P::Switcher},
    {core::MatrixAV, {75}, P::Xz001Av},
    {core::MatrixAV, {96}, P::RlB},
    {core::MatrixAV, {100, 115, 117}, P::Lcd},
    {core::MatrixAV, {101}, P::XtaPa},
    {core::MatrixAV, {110, 112, 116}, P::Xiaoniao},
    {core::MatrixAV, {118}, P::Createk6},
    {core::MatrixDVI, {1}, P::SarvelDvi},
    {core::MatrixDVI, {2}, P::WembraDvi},
    {core::MatrixDVI, {4, 33}, P::Lw001},
    {core::MatrixDVI, {9}, P::Prov},
    {core::MatrixDVI, {15, 17, 29, 46, 47, 49, 51}, P::Hdmx},
    {core::MatrixDVI, {16}, P::ExtronSaveOnly},
    {core::MatrixDVI, {19}, P::Createk2Dvi},
    {core::MatrixDVI, {21, 25, 48}, P::Db},
    {core::MatrixDVI, {22}, P::Db002},
    {core::MatrixDVI, {23}, P::XuBySwitchType},
    {core::MatrixDVI, {26}, P::Tolvar},
    {core::MatrixDVI, {28}, P::Dvi001},
    {core::MatrixDVI, {31}, P::Switcher},
    {core::MatrixDVI, {34}, P::XtaBySwitchType},
    {core::MatrixDVI, {38}, P::XuPv},
    {core::MatrixDVI, {39, 43, 50}, P::Xiaoniao},
    {core::MatrixDVI, {40}, P::A8Extron},
    {core::MatrixDVI, {44}, P::Xta002BySwitchType},
    {core::MatrixDVI, {52}, P::Vastor},
    {core::MatrixDVI, {53}, P::Hvsm},
    {core::MatrixDVI, {57}, P::XtaPv},
    {core::MatrixYUV, {1}, P::SarvelYuv},
};


TEST(ProtocolCatalogueRows, RecallResendOfEveryRow) {
    // Maps each (type, code) to its whole group; a code in two groups fails the emplace check and
    // is reported by its code.
    std::map<Key, const ResendGroup*> expected;
    for (const ResendGroup& g : kResendGroups)
        for (int code : g.codes) EXPECT_TRUE((expected.emplace(Key{g.type, code}, &g).second)) << code;
    ForEveryRow([&](const Key& key, const matrix::ProtocolRow& row) {
        const auto it = expected.find(key);
        // A default RecallResend is the expectation for any row in no group, so leaving a row out
        // asserts that it re-sends nothing.
        const matrix::RecallResend want = it != expected.end() ? it->second->resend() : matrix::RecallResend{};
        EXPECT_EQ(row.resend.walk, want.walk);
        EXPECT_EQ(row.resend.command, want.command);
        EXPECT_EQ(row.resend.link, want.link);
    });
}

TEST(ProtocolCatalogueRows, PresetCommandsOfEveryRow) {
    // A row missing from kinds must report P::None.
    const std::map<Key, P> kinds = Expected(kPresetGroups, &PresetGroup::kind);
    // Preset commands off the general link rule.
    struct LinkGroup {
        core::MatrixSignalType type;
        std::initializer_list<int> codes;
        matrix::LinkRule rule;
    };
    // Rows whose preset commands use their own link rule; every other row must match its type's
    // general rule.
    const LinkGroup links[] = {
        {MatrixVGA, {39, 52, 84}, {3, 3}},
        {MatrixVGA, {88, 93, 100}, {2, 2}},
        {MatrixAV, {67}, {2, 3}},
        {MatrixDVI, {23, 31, 34, 38, 44, 57}, {2, 3}},
    };
    const std::map<Key, matrix::LinkRule> presetLinks = Expected(links, &LinkGroup::rule);
    ForEveryRow([&](const Key& key, const matrix::ProtocolRow& row) {
        const auto kind = kinds.find(key);
        EXPECT_EQ(row.preset, kind != kinds.end() ? kind->second : P::None);
        const auto link = presetLinks.find(key);
        // key.first is the type index that GeneralLinkRule takes.
        EXPECT_EQ(row.presetLink, link != presetLinks.end() ? link->second : matrix::GeneralLinkRule(key.first));
    });
}

TEST(ProtocolCatalogueRows, CameraKeyboardAndMenusOfEveryRow) {
    // Only four AV rows have a camera keyboard: text for 16, frames for 5 and 113, frames with XOR
    // for 92.
    const std::map<Key, matrix::PtzKeyboard> keyboards = {{{MatrixAV, 16}, matrix::PtzKeyboard::Text},
                                                          {{MatrixAV, 5}, matrix::PtzKeyboard::Frames},
                                                          {{MatrixAV, 113}, matrix::PtzKeyboard::Frames},
                                                          {{MatrixAV, 92}, matrix::PtzKeyboard::FramesXor}};
    // Camera menus belong to four AV rows and one VGA row.
    const std::set<Key> cameraMenus = {{MatrixAV, 5}, {MatrixAV, 16}, {MatrixAV, 28}, {MatrixAV, 113}, {MatrixVGA, 52}};
    ForEveryRow([&](const Key& key, const matrix::ProtocolRow& row) {
        const auto it = keyboards.find(key);
        EXPECT_EQ(row.ptz, it != keyboards.end() ? it->second : matrix::PtzKeyboard::None);
        EXPECT_EQ(row.cameraMenus, cameraMenus.count(key) == 1);
        // Only AV 88 offers the display login.
        EXPECT_EQ(row.displayLogin, (key == Key{MatrixAV, 88}));
    });
}

// The app-level menu switches follow the selected AV and VGA protocols. The camera menus show when
// either selection is in the camera-menu rows above, and the login shows only for AV 88. The last
// case selects neither, so both stay hidden.
TEST(ProtocolCatalogueRows, MenuRulesFollowTheMatrixProtocols) {
    struct Case {
        int av, vga;
        bool camera, login;
    } cases[] = {
        {0, 0, false, false},   {5, 0, true, false},   {16, 0, true, false}, {28, 0, true, false},
        {113, 0, true, false},  {0, 52, true, false},  {88, 0, false, true}, {6, 51, false, false},
    };
    for (const Case& c : cases) {
        // A fresh AppState per case, so no earlier selection carries over and the DVI and YUV
        // choices stay at their defaults.
        AppState s;
        s.Matrix[core::MatrixAV].Company = c.av;
        s.Matrix[core::MatrixVGA].Company = c.vga;
        EXPECT_EQ(matrix::CameraMenusVisible(s), c.camera) << c.av << "/" << c.vga;
        EXPECT_EQ(matrix::DisplayLoginVisible(s), c.login) << c.av;
    }
}

}  // namespace
