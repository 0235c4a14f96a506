/*
 * Checks the rules behind a window of six link rows: check boxes on rows 2 to 6, a button on each
 * row 1 to 6, and five flags the boxes are saved to. LinkRoutingRules is built on a LinkFlags that
 * it writes the boxes' states into, and on a callback it calls with a link number each time a rule
 * closes that link. The tests record both and compare them, through Describe, with compact
 * strings. Show loads stored flags and acts only on boxes whose state differs, and box states
 * persist between Show calls. The wall link status texts and the baud rate names are checked at
 * the end.
 */
#include "core/LinkRoutingRules.h"
#include "core/WallLinkStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::LinkFlags;
using core::LinkRoutingRules;

// Boxes 2..6 as "xx.x." (x checked), flags in row order as "10000", and the
// links given port 0 in order.
struct Outcome {
    std::string boxes;
    std::string buttons;   // rows 1..6
    std::string flags;
    // Link numbers are kept in the order the callback received them, with repeats, because one
    // click can close the same link twice.
    std::vector<int> closed;
};

Outcome Describe(const LinkRoutingRules& r, const LinkFlags& f, const std::vector<int>& closed) {
    Outcome o;
    // Row 1 is read only as a button, so the boxes start at row 2.
    for (int row = 2; row <= 6; ++row) o.boxes += r.Checked(row) ? 'x' : '.';
    for (int row = 1; row <= 6; ++row) o.buttons += r.ButtonEnabled(row) ? 'e' : '-';
    // Flags follow the row order of their boxes: MatrixUseComOnly belongs to the shared box on row
    // 2 and YUV to row 6. Each flag prints as one digit.
    for (int v : {f.MatrixUseComOnly, f.AVMatrixUseComOnly, f.VGAMatrixUseComOnly, f.DVIMatrixUseComOnly,
                  f.YUVMatrixUseComOnly})
        o.flags += char('0' + v);
    o.closed = closed;
    return o;
}

// The first five characters are read as digits without checks, so the string must hold at least
// five.
LinkFlags FlagsFrom(const std::string& s) {
    LinkFlags f;
    f.MatrixUseComOnly = s[0] - '0';
    f.AVMatrixUseComOnly = s[1] - '0';
    f.VGAMatrixUseComOnly = s[2] - '0';
    f.DVIMatrixUseComOnly = s[3] - '0';
    f.YUVMatrixUseComOnly = s[4] - '0';
    return f;
}

// A click can run a rule that changes other boxes, whose own rules then run in turn. For example,
// with 10000 stored, checking AV on row 3 first unchecks the shared box, closing link 2, and then
// closes links 3, 4 and 5. The expected closes list every link in the order the callback received
// them.
TEST(LinkRoutingRules, RulesNestThroughTheBoxesTheyChange) {
    struct Step {
        int row;
        bool checked;
    };
    struct Case {
        const char* what;
        const char* stored;        // flags the window is shown with
        std::vector<Step> steps;   // clicks after showing
        Outcome expected;          // after the clicks (closes counted from the first click)
    } cases[] = {
        {"AV alone closes the other three links", "00000", {{3, true}},
         {".x...", "e-e---", "01000", {3, 4, 5}}},
        {"AV then VGA: VGA's rule closes only the unused DVI and YUV links", "00000", {{3, true}, {4, true}},
         {".xx..", "e-ee--", "01100", {3, 4, 5, 4, 5}}},
        {"AV while the shared box is checked: the shared box's rule closes link 2 first", "10000", {{3, true}},
         {".x...", "e-e---", "01000", {2, 3, 4, 5}}},
        {"the shared box unchecks AV and VGA, each closing its own link", "01100", {{2, true}},
         {"x....", "ee----", "10000", {2, 3, 3, 4, 5}}},
        {"unchecking the shared box closes link 2", "10000", {{2, false}},
         {".....", "e-----", "00000", {2}}},
        {"unchecking YUV closes link 5", "00001", {{6, false}},
         {".....", "e-----", "00000", {5}}},
        {"checking a checked box runs nothing", "01000", {{3, true}},
         {".x...", "e-e---", "01000", {}}},
    };
    for (const Case& c : cases) {
        LinkFlags flags;
        std::vector<int> closed;
        // The rules write into flags, and Describe reads them back after the clicks.
        LinkRoutingRules rules(flags, [&closed](int link) { closed.push_back(link); });
        rules.Show(FlagsFrom(c.stored));
        closed.clear();
        // Steps are applied in order, and each may run nested rules before the next click.
        for (const Step& s : c.steps) rules.SetChecked(s.row, s.checked);
        const Outcome got = Describe(rules, flags, closed);
        EXPECT_EQ(got.boxes, c.expected.boxes) << c.what;
        EXPECT_EQ(got.buttons, c.expected.buttons) << c.what;
        EXPECT_EQ(got.flags, c.expected.flags) << c.what;
        EXPECT_EQ(got.closed, c.expected.closed) << c.what;
    }
}

// The second Show compares the stored flags with the boxes as the first Show left them, not with
// cleared boxes. So when the stored flags lose AV, the AV box is still checked, and unchecking it
// closes link 2, the link of row 3.
TEST(LinkRoutingRules, ShowRunsRulesOnlyWhereAFlagDiffersFromItsBox) {
    struct Case {
        const char* what;
        const char* first;    // stored flags at the first show
        const char* second;   // stored flags at the next show
        Outcome afterFirst, afterSecond;
    } cases[] = {
        {"shared and AV both stored: only the shared box stays", "11000", "11000",
         {"x....", "ee----", "10000", {3, 4, 5}},
         // Boxes kept their state: the shared box runs nothing; AV is checked
         // by the second show and its rule unchecks the shared box.
         {".x...", "e-e---", "01000", {2, 3, 4, 5}}},
        {"nothing stored: nothing runs", "00000", "00000",
         {".....", "e-----", "00000", {}}, {".....", "e-----", "00000", {}}},
        {"stored AV, then the file loses it", "01000", "00000",
         {".x...", "e-e---", "01000", {3, 4, 5}}, {".....", "e-----", "00000", {2}}},
    };
    for (const Case& c : cases) {
        LinkFlags flags;
        std::vector<int> closed;
        LinkRoutingRules rules(flags, [&closed](int link) { closed.push_back(link); });
        rules.Show(FlagsFrom(c.first));
        const Outcome first = Describe(rules, flags, closed);
        EXPECT_EQ(first.boxes, c.afterFirst.boxes) << c.what;
        EXPECT_EQ(first.buttons, c.afterFirst.buttons) << c.what;
        EXPECT_EQ(first.flags, c.afterFirst.flags) << c.what;
        EXPECT_EQ(first.closed, c.afterFirst.closed) << c.what;
        closed.clear();
        rules.Show(FlagsFrom(c.second));
        const Outcome second = Describe(rules, flags, closed);
        EXPECT_EQ(second.boxes, c.afterSecond.boxes) << c.what;
        EXPECT_EQ(second.buttons, c.afterSecond.buttons) << c.what;
        EXPECT_EQ(second.flags, c.afterSecond.flags) << c.what;
        EXPECT_EQ(second.closed, c.afterSecond.closed) << c.what;
    }
}

// Rows 2 and 3 share link 2, and row 1 belongs to link 1. Index 0 of the table is unused, since
// rows start at 1.
TEST(LinkRoutingRules, RowsAndTheirLinks) {
    const int links[7] = {1, 1, 2, 2, 3, 4, 5};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(LinkRoutingRules::LinkOfRow(row), links[row]) << row;
}

// In these cases language 0 gives the Chinese texts, while languages 1 and 2 give the English
// ones. A baud index outside 0 to 14 gives an empty rate, and port 0 is still printed as COM0.
TEST(WallLinkStatus, TextsInBothLanguages) {
    struct Case {
        int language, port, baud;
        bool open;
        const char *t0, *t1, *t2;
    } cases[] = {
        {1, 1, 6, true, "Serial: COM1", "Baud: 9600", "Com Satus: Open"},
        {0, 1, 6, true, "串口: COM1", "波特率: 9600", "串口状态: 打开"},
        {2, 3, 12, false, "Serial: COM3", "Baud: 115200", "Com Satus: failure"},
        {0, 0, 14, false, "串口: COM0", "波特率: 256000", "串口状态: 打开失败"},
        {1, 1, 15, true, "Serial: COM1", "Baud: ", "Com Satus: Open"},
        {0, 1, -1, true, "串口: COM1", "波特率: ", "串口状态: 打开"},
    };
    for (const Case& c : cases) {
        const auto t = core::WallLinkStatusTexts(c.language, c.port, c.baud, c.open);
        EXPECT_EQ(t[0], c.t0);
        EXPECT_EQ(t[1], c.t1);
        EXPECT_EQ(t[2], c.t2);
    }
    const char* const rates[15] = {"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",  "14400",
                                   "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
    // Indices 0 to 14 map to the rates in rising order, 110 through 256000.
    for (int b = 0; b < 15; ++b) EXPECT_EQ(core::BaudText(b), rates[b]);
}

}  // namespace
