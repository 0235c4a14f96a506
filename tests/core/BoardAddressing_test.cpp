/*
 * Checks board address frames, ID-code parsing and duplicate marking, and the delay-field filter.
 */
#include "core/BoardAddressing.h"
#include "core/DelayEdit.h"
#include "core/IdCodeTable.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace {

using testsupport::Hex;

// The byte after the command is the index plus one: 11 gives 0C and 29 gives 1E. Layout 1 adds a
// 00 before the end byte, layout 2 puts two 00 before the command, and the other values here (0, 3
// and 77) all give the seven-byte form.
TEST(BoardAddressing, AddressFramesPerLayout) {
    struct Case {
        int cmdForm;
        uint8_t command;
        int index;
        const char* hex;
    } cases[] = {
        {0, core::CmdVAddress, 11, "FB B1 00 00 CE 0C AE"},
        {3, core::CmdHAddress, 0, "FB B1 00 00 CF 01 AE"},
        {77, core::CmdHAddress, 29, "FB B1 00 00 CF 1E AE"},
        {1, core::CmdVAddress, 11, "FB B1 00 00 CE 0C 00 AE"},
        {1, core::CmdHAddress, 29, "FB B1 00 00 CF 1E 00 AE"},
        {2, core::CmdVAddress, 11, "FB B1 00 00 00 00 CE 0C AE"},
        {2, core::CmdHAddress, 4, "FB B1 00 00 00 00 CF 05 AE"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(core::AddressFrame(c.cmdForm, c.command, c.index)), c.hex) << c.hex;
}

// Blanks are dropped before parsing. Codes above 99999 beep, and a value too big for 32 bits is
// held at 2147483647.
TEST(BoardAddressing, IdCodesFromCellTexts) {
    struct Case {
        QString text;
        int32_t code;
        bool beep;
    } cases[] = {
        {"05301", 5301, false}, {"", 0, false},          {"  1 2", 12, false}, {"99999", 99999, false},
        {"100000", 100000, true}, {"99999999999999", 2147483647, true},
    };
    for (const Case& c : cases) {
        const core::IdCodeParse p = core::ParseIdCode(c.text);
        EXPECT_EQ(p.Code, c.code) << c.text.toStdString();
        EXPECT_EQ(p.Beep, c.beep) << c.text.toStdString();
    }
    // Row and column come out one higher than passed, the code splits into its high and low bytes,
    // and Mark starts at -1 for unmarked.
    const core::IdCodeRecord r = core::MakeIdCodeRecord(1, 2, 0x14B5);
    EXPECT_EQ(r.Row, 2);
    EXPECT_EQ(r.Col, 3);
    EXPECT_EQ(r.CodeHigh, 0x14);
    EXPECT_EQ(r.CodeLow, 0xB5);
    EXPECT_EQ(r.Mark, -1);
}

// Codes compare on their low 16 bits (1 and 65537 match), and empty cells (0) count. Only the
// group whose first member comes first is marked, each member with that first index, which is also
// returned; -1 means no group.
TEST(BoardAddressing, FirstDuplicateGroupOnly) {
    struct Case {
        const char* what;
        std::vector<int32_t> codes;
        int result;
        std::vector<int32_t> marks;
    } cases[] = {
        {"distinct", {1, 2, 3, 4}, -1, {-1, -1, -1, -1}},
        {"two empty cells", {5, 0, 7, 0}, 1, {-1, 1, -1, 1}},
        {"equal low 16 bits", {1, 65537, 3}, 0, {0, 0, -1}},
        {"first group wins, later group unmarked", {9, 4, 8, 4, 9, 4}, 0, {0, -1, -1, -1, 0, -1}},
        {"group of three", {2, 7, 7, 3, 7}, 1, {-1, 1, 1, -1, 1}},
        {"empty wall", {}, -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<core::IdCodeRecord> table;
        for (size_t i = 0; i < c.codes.size(); ++i) table.push_back(core::MakeIdCodeRecord(0, int(i), c.codes[i]));
        EXPECT_EQ(core::FindDuplicateId(table), c.result) << c.what;
        std::vector<int32_t> marks;
        for (const auto& r : table) marks.push_back(r.Mark);
        EXPECT_EQ(marks, c.marks) << c.what;
    }
}

// Non-digits are dropped and leading zeros go. Values over 10000 are held at 10000 with a beep,
// and text with no digits leaves the value unchanged.
TEST(DelayEdit, DigitsClampedAtTenThousand) {
    struct Case {
        QString text;
        QString shown;
        int value;   // -1: unchanged
        bool beep;
    } cases[] = {
        {"00012", "12", 12, false},
        {"99999", "10000", 10000, true},
        {"10000", "10000", 10000, false},
        {"10001", "10000", 10000, true},
        {"123456789012345678901234567890", "10000", 10000, true},
        {"1a2", "12", 12, false},
        {"", "", -1, false},
        {"abc", "", -1, false},
        {"0", "0", 0, false},
    };
    for (const Case& c : cases) {
        const core::DelayEditResult r = core::FilterDelayEdit(c.text);
        EXPECT_EQ(r.Text, c.shown) << c.text.toStdString();
        EXPECT_EQ(r.Value.value_or(-1), c.value) << c.text.toStdString();
        EXPECT_EQ(r.Beep, c.beep) << c.text.toStdString();
    }
}

}  // namespace
