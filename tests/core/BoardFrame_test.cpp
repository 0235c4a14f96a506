/*
 * Checks the frame builders directly, without a link, by comparing each result as hex text.
 * FrameAddress turns a selection, all boards or the whole wall into address bytes, and BoardFrame
 * lays them out according to its first argument, the command form. The write, colour and id
 * builders reuse the same forms and addresses. PopCmdFrame takes an explicit pair of screen codes
 * instead of a selection, and returns an empty frame when any nibble of them is zero.
 */
#include "core/BoardFrame.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace {

using core::FrameAddress;
using core::ScreenRect;
using testsupport::Hex;

TEST(BoardFrame, LayoutsForEveryKind) {
    const ScreenRect rows2to3cols1to4{1, 2, 4, 3};
    const ScreenRect topLeft{0, 0, 0, 0};
    // Each address is built once and reused across forms; only its layout in the frame changes
    // with the form.
    const FrameAddress sel = FrameAddress::FromSelection(rows2to3cols1to4);
    const FrameAddress one = FrameAddress::FromSelection(topLeft);
    // The id cases split the low 16 bits of the id into four nibble bytes. 0x1A2B gives 01 0A 02
    // 0B, and 70000, which is 0x11170, gives 01 01 07 00. A mode byte follows, then two of the
    // four numbers: the first two for SetPosition, the last two for Enter.
    struct Case {
        const char* what;
        // The builders run when the array is initialized, so every frame is built before any
        // comparison. The whole wall comes out as 11 FF in form 0 and as 01 01 FF FF in form 2,
        // and all boards as zeros.
        QByteArray frame;
        const char* hex;
    } cases[] = {
        {"step 7", core::BoardFrame(0, core::KindStep, sel, 0x41, 1), "FB B0 32 45 41 01 AE"},
        {"step 8", core::BoardFrame(1, core::KindStep, sel, 0x41, 1), "FB B0 32 45 41 01 00 AE"},
        {"step 9", core::BoardFrame(2, core::KindStep, sel, 0x41, 1), "FB B0 03 02 04 05 41 01 AE"},
        {"layout 3 is 7 bytes", core::BoardFrame(3, core::KindStep, one, 0x41, 0), "FB B0 11 11 41 00 AE"},
        {"write 300, 8 bytes", core::BoardWriteFrame(1, one, 0x41, 300), "FB B1 11 11 41 2C 01 AE"},
        {"write 255, 8 bytes", core::BoardWriteFrame(1, one, 0x41, 255), "FB B1 11 11 41 FF 01 AE"},
        {"write 254, 8 bytes", core::BoardWriteFrame(1, one, 0x41, 254), "FB B1 11 11 41 FE 00 AE"},
        {"write 300, 7 bytes", core::BoardWriteFrame(0, one, 0x41, 300), "FB B1 11 11 41 2C AE"},
        {"write 300, 9 bytes", core::BoardWriteFrame(2, one, 0x41, 300), "FB B1 01 01 01 01 41 2C AE"},
        {"all boards 7", core::BoardFrame(0, core::KindStep, FrameAddress::AllBoards(), 0x10, 1), "FB B0 00 00 10 01 AE"},
        {"all boards 8", core::BoardFrame(1, core::KindStep, FrameAddress::AllBoards(), 0x10, 1),
         "FB B0 00 00 10 01 00 AE"},
        {"all boards 9", core::BoardFrame(2, core::KindStep, FrameAddress::AllBoards(), 0x10, 1),
         "FB B0 00 00 00 00 10 01 AE"},
        {"whole wall 7", core::BoardFrame(0, core::KindWrite, FrameAddress::WholeWall(), 0xCA, 3), "FB B1 11 FF CA 03 AE"},
        {"whole wall 9", core::BoardFrame(2, core::KindWrite, FrameAddress::WholeWall(), 0xCA, 3),
         "FB B1 01 01 FF FF CA 03 AE"},
        {"column 15 carries", core::BoardFrame(0, core::KindStep, FrameAddress::FromSelection({15, 0, 15, 0}), 0x41, 1),
         "FB B0 20 20 41 01 AE"},
        {"single cell", core::BoardFrame(0, core::KindStep, FrameAddress::FromSelection({3, 2, 3, 2}), 0x41, 1),
         "FB B0 34 34 41 01 AE"},
        {"two by two", core::BoardFrame(2, core::KindStep, FrameAddress::FromSelection({1, 0, 2, 1}), 0x41, 1),
         "FB B0 01 02 02 03 41 01 AE"},
        {"rgb", core::BoardRgbFrame({1, 0, 2, 1}, 0x10, 0x20, 0x30), "F0 B3 12 23 BC 10 20 30 00 00 00 00 00 00 BE"},
        {"id set position", core::BoardIdFrame(0x1A2B, core::SetPosition, 2, 3, 9, 9),
         "F0 B5 01 0A 02 0B 01 02 03 00 00 00 00 00 BE"},
        {"id enter, low 16 bits", core::BoardIdFrame(70000, core::Enter, 2, 3, 4, 5),
         "F0 B5 01 01 07 00 04 04 05 00 00 00 00 00 BE"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(c.frame), c.hex) << c.what;
}

// Form 2 splits each code into its two nibbles, high first, so 0x23 and 0xFF give 02 03 0F 0F.
// Forms 0, 1 and 3 keep the codes whole, and form 1 adds one more byte, 00 here for value 0. A
// zero nibble in either code yields an empty frame, which Hex shows as an empty string.
TEST(BoardFrame, WriteForAnExplicitRangeOfScreenCodes) {
    struct Case {
        int cmdForm;
        uint8_t start, end;
        const char* hex;
    } cases[] = {
        {0, 0x11, 0x22, "FB B1 11 22 6D 00 AE"},
        {1, 0x11, 0x22, "FB B1 11 22 6D 00 00 AE"},
        {2, 0x11, 0x22, "FB B1 01 01 02 02 6D 00 AE"},
        {3, 0x23, 0xFF, "FB B1 23 FF 6D 00 AE"},
        {2, 0x23, 0xFF, "FB B1 02 03 0F 0F 6D 00 AE"},
        {0, 0x10, 0x22, ""},  // start column 0
        {2, 0x01, 0x22, ""},  // start row 0
        {1, 0x11, 0x20, ""},  // end column 0
        {0, 0x11, 0x02, ""},  // end row 0
        {2, 0x00, 0x00, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(core::PopCmdFrame(c.cmdForm, c.start, c.end, 0x6D, 0)), c.hex)
            << c.cmdForm << " " << int(c.start) << " " << int(c.end);
}

}  // namespace
