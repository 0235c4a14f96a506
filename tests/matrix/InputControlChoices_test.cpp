/*
 * Checks the pure lookups behind the matrix input controls. They cover which settings key names
 * each type's input list, how a stored list position is clamped, and which source sits at a list
 * position for a board model. They also cover how wide model 9's source list is and whether a
 * position picks a sub-signal.
 */
#include "matrix/InputControlChoices.h"

#include <gtest/gtest.h>

namespace {

TEST(InputControlChoices, ListKeysRunVgaAvDviYpbpr) {
    EXPECT_EQ(matrix::InputListKey(core::MatrixVGA), "ComboBox1");
    EXPECT_EQ(matrix::InputListKey(core::MatrixAV), "ComboBox2");
    EXPECT_EQ(matrix::InputListKey(core::MatrixDVI), "ComboBox3");
    EXPECT_EQ(matrix::InputListKey(core::MatrixYUV), "ComboBox4");
}

// A stored index inside 0..count-1 is kept, and one past the end or beyond falls back to 0. A
// negative index, or any index into an empty list, gives -1.
TEST(InputControlChoices, StoredIndex) {
    struct Case {
        int stored, count, expected;
    } cases[] = {
        {0, 4, 0}, {3, 4, 3}, {4, 4, 0}, {900, 4, 0}, {-1, 4, -1}, {-7, 4, -1}, {0, 0, -1}, {2, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matrix::StoredListIndex(c.stored, c.count), c.expected) << c.stored << " of " << c.count;
}

// Model 5 lists six sources, model 9 nine and model 0 two, while models 14 and -1 list none. Any
// index past the end, or a negative one, gives SrcNone.
TEST(InputControlChoices, SourceAtListIndex) {
    struct Case {
        int model, index, expected;
    } cases[] = {
        {5, 0, core::SrcVGA},   {5, 3, core::SrcYPbPr}, {5, 5, core::SrcHDMI}, {5, 6, core::SrcNone},
        {5, -1, core::SrcNone}, {9, 5, core::SrcAV5},   {9, 8, core::SrcHDMI}, {9, 9, core::SrcNone},
        {0, 1, core::SrcAV},    {0, 2, core::SrcNone},  {14, 0, core::SrcNone}, {-1, 0, core::SrcNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matrix::SourceAtListIndex(c.model, c.index), c.expected) << "model " << c.model << " index " << c.index;
}

// The width is 105 only for model 9 at index 5 with a nonzero matrix use; every other case here is
// 265. For model 9 with use 1, positions 1 to 4 pick the sub-signal equal to the index, and all
// other cases give -1.
TEST(InputControlChoices, SourceListLayoutOfModel9) {
    struct Case {
        int model, matrixUse, index, width, subSignal;
    } cases[] = {
        {9, 1, 0, 265, -1}, {9, 1, 1, 265, 1}, {9, 1, 3, 265, 3}, {9, 1, 4, 265, 4}, {9, 1, 5, 105, -1},
        {9, 1, 6, 265, -1}, {9, 2, 5, 105, -1}, {9, 0, 5, 265, -1}, {9, 0, 3, 265, -1}, {5, 1, 5, 265, -1},
        {9, 1, -1, 265, -1},
    };
    for (const Case& c : cases) {
        const matrix::SourceListLayout layout = matrix::SourceListLayoutFor(c.model, c.matrixUse, c.index);
        EXPECT_EQ(layout.width, c.width) << "model " << c.model << " use " << c.matrixUse << " index " << c.index;
        EXPECT_EQ(layout.subSignal, c.subSignal) << "model " << c.model << " use " << c.matrixUse << " index " << c.index;
    }
}

}  // namespace
