/*
 * Checks the window text tables: which windows have one and in what order, the shape each row must
 * keep, how many controls share a key, the built-in texts stored with rows, and the fixed texts of
 * two windows. CountRows, FindTextRow and WindowTextTableOf are the lookups the checks go through.
 */
#include "ui/WindowTexts.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

namespace {

using ui::TextKind;
using ui::TextRow;

// Counts the rows of one window whose key equals the given key, comparing as strings. It
// dereferences the table at once, so it must only be called for a window that has a table.
int CountRows(int window, const char* key) {
    int n = 0;
    for (const TextRow& row : ui::WindowTextTableOf(window)->rows) n += std::string(row.key) == key;
    return n;
}

TEST(WindowTexts, TheMainWindowFirstThenEveryWindowThatTakesTextsByNumber) {
    std::vector<int> order;
    for (const ui::WindowTextTable& t : ui::WindowTextTables()) order.push_back(t.window);
    // Window 1 comes first, then the rest in rising order; 15, 17, 32, 34, 36 and 37 are skipped
    // and nothing past 39 has a table.
    const std::vector<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16, 18,
                                       19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 35, 38, 39};
    EXPECT_EQ(order, expected);
    // A window without a table gives nullptr rather than an empty table.
    for (int none : {15, 17, 32, 34, 36, 37}) EXPECT_EQ(ui::WindowTextTableOf(none), nullptr) << none;
}

TEST(WindowTexts, RowsAreWellFormed) {
    for (const ui::WindowTextTable& t : ui::WindowTextTables()) {
        // The set is per table, so the same control name can appear in different windows without a
        // failure.
        std::set<std::tuple<std::string, std::string, int>> seen;
        for (const TextRow& row : t.rows) {
            const std::string key = row.key;
            EXPECT_FALSE(std::string(row.object).empty()) << t.window << " " << key;
            // A row has an empty key exactly when it is Fixed: fixed texts are never looked up by
            // key.
            EXPECT_EQ(key.empty(), row.kind == TextKind::Fixed) << t.window << " " << key;
            // Title rows are exactly the keyed rows on "suiForm1"; a keyed row on any other
            // control must not be a Title.
            EXPECT_EQ(row.kind == TextKind::Title, std::string(row.object) == "suiForm1" && !key.empty())
                << t.window << " " << key;
            // Item rows carry an index of 0 or more; every other kind keeps item 0.
            EXPECT_TRUE(row.kind == TextKind::Item ? row.item >= 0 : row.item == 0) << t.window << " " << key;
            // One text per control (a list: per item).
            EXPECT_TRUE(seen.insert({row.object, row.kind == TextKind::Item ? "item" : "", row.item}).second)
                << t.window << " " << key << " " << row.object;
        }
    }
}

TEST(WindowTexts, SharedKeysHaveOneRowPerControl) {
    const struct {
        int window;
        const char* key;
        int rows;
    } cases[] = {
        {1, "10203", 47}, {1, "10204", 45}, {1, "10219", 6}, {1, "10220", 5}, {1, "350001", 1},
        {6, "10203", 6},  {6, "10204", 6},  {18, "10203", 6}, {18, "10204", 6}, {20, "10203", 5},
        {20, "10204", 5}, {21, "10203", 4}, {21, "10204", 4}, {25, "10203", 4}, {25, "10204", 4},
        {33, "10203", 2}, {33, "10204", 2}, {27, "270001", 7}, {28, "280004", 2}, {35, "350001", 0},
    };
    // A key can sit on many controls of one window, e.g. 10203 on 47 controls of window 1. 350001
    // has one row in window 1 but none in window 35.
    for (const auto& c : cases) EXPECT_EQ(CountRows(c.window, c.key), c.rows) << c.window << " " << c.key;
    // When a key has one row, FindTextRow returns that row; here 350001 in window 1 is on control
    // N63.
    EXPECT_STREQ(ui::FindTextRow(1, "350001")->object, "N63");
    // Keys need not be numeric: "1A105" names item 2 of a combo box.
    EXPECT_STREQ(ui::FindTextRow(1, "1A105")->object, "suiComboBox9");
    EXPECT_EQ(ui::FindTextRow(1, "1A105")->item, 2);
}

TEST(WindowTexts, BuiltInTextsAsWritten) {
    const struct {
        int window;
        const char* key;
        const char* object;
        const char* text;
    } cases[] = {
        {1, "10062", "TabSheet4", "  系    统  "},
        {1, "10061", "TabSheet3", "画 中 画"},
        {1, "10210.1", "suiButton130", "导出"},
        {2, "20002", "BitBtn1", "确  定"},
        {4, "40003", "Label1", "水平单元总数"},
        {4, "40004", "Label2", "垂直单元总数"},
        {10, "100007", "Label11", "矩阵与拼接连盒连接设置"},
        {10, "100008", "Label7", "拼接盒输入通道\u3000"},
        {13, "130005", "Label2", "密  码："},
        {18, "180003", "Label1", "增\u3000益-红"},
        {26, "260016", "ComboBox4", "1 月"},
        {27, "270002", "Label1", "大屏幕串口设置        "},
        {35, "350015", "CheckBox1", "勾选  启用轮询"},
        {38, "380000", "suiForm1", "虚拟键盘"},
        {39, "390000", "suiForm1", "自动设置ID"},
    };
    for (const auto& c : cases) {
        const TextRow* row = ui::FindTextRow(c.window, c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_STREQ(row->object, c.object) << c.key;
        // Both sides go through QString so multibyte text and U+3000 compare by character.
        // Leading, inner and trailing blanks are part of the expected text.
        EXPECT_EQ(QString::fromUtf8(row->builtIn), QString::fromUtf8(c.text)) << c.key;
    }
    // The help text ends with "\n" then "\r", in that order.
    EXPECT_EQ(QString::fromUtf8(ui::kAutoIdHelp.builtIn).right(2), "\n\r");
    EXPECT_EQ(QString::fromUtf8(ui::kOutputWord.builtIn), "矩阵输出");
    EXPECT_EQ(QString::fromUtf8(ui::kTimerPlanWord.builtIn), "模式");
}

TEST(WindowTexts, FixedTextsOfTheCreditsAndKeyboardWindows) {
    int credits = 0;
    // Window 12 has four Fixed rows.
    for (const TextRow& row : ui::WindowTextTableOf(12)->rows) credits += row.kind == TextKind::Fixed;
    EXPECT_EQ(credits, 4);
    QStringList digits;
    // Buttons BitBtn12..21 of window 23, taken in button order, carry 0 to 3, then 7 to 9, then 4
    // to 6.
    for (int n = 12; n <= 21; ++n)
        for (const TextRow& row : ui::WindowTextTableOf(23)->rows)
            if (QString(row.object) == QString("BitBtn%1").arg(n) && row.kind == TextKind::Fixed) digits << row.builtIn;
    EXPECT_EQ(digits.join(""), "0123789456");
}

}  // namespace
