/*
 * Checks that each board command sender turns the current command form and screen selection into
 * the expected frame on the wall link. Each case sets core::App().Setting.CmdForm and the
 * fixture's selection, calls one sender, then reads back exactly as many bytes as the expected
 * frame holds. A frame that comes out too long therefore leaves bytes behind, and the final
 * silence check catches them. The second test checks that PopCmd returns false and sends nothing
 * when either screen code has a zero nibble.
 */
#include "core/BoardCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/core/WallLinkFixture.h"
#include "tests/support/Hex.h"

namespace {

using testsupport::Hex;

// The fixture supplies the wall link that frames are read from and the selection that the senders
// use.
class BoardCommands : public testsupport::WallLinkFixture {};

TEST_F(BoardCommands, EverySenderInEveryLayoutOnTheWallLink) {
    // With form 0 this selection becomes 0x32 and 0x45: the one-based row goes in the high nibble
    // and the one-based column in the low nibble. With form 2 it becomes the four bytes 03 02 04
    // 05, in row, column, row, column order.
    const core::ScreenRect rows2to3cols1to4{1, 2, 4, 3};
    const core::ScreenRect topLeft{0, 0, 0, 0};
    const core::ScreenRect twoByTwo{0, 0, 1, 1};
    // Column 15 plus one no longer fits in a nibble. Both expected bytes are 0x20 because the
    // carry lands in the row nibble: 0x10 + 0x10.
    const core::ScreenRect column15{15, 0, 15, 0};
    // In form 1 a write frame carries the low byte of the value and then the value divided by 255.
    // So 300 gives 2C 01, 255 gives FF 01 and 254 gives FE 00. A step frame in form 1 ends in an
    // extra 00 byte instead.
    struct Case {
        const char* what;
        int cmdForm;
        core::ScreenRect selection;
        std::function<void()> send;
        const char* frame;
    } cases[] = {
        {"step", 0, rows2to3cols1to4, [] { core::ButtonIncDec(0x41, 1); }, "FB B0 32 45 41 01 AE"},
        {"step", 1, rows2to3cols1to4, [] { core::ButtonIncDec(0x41, 1); }, "FB B0 32 45 41 01 00 AE"},
        {"step", 2, rows2to3cols1to4, [] { core::ButtonIncDec(0x41, 1); }, "FB B0 03 02 04 05 41 01 AE"},
        {"fourth choice is 7 bytes", 3, rows2to3cols1to4, [] { core::ButtonIncDec(0x41, 0); }, "FB B0 32 45 41 00 AE"},
        {"step, column 15 carries into the row", 0, column15, [] { core::ButtonIncDec(0x41, 1); },
         "FB B0 20 20 41 01 AE"},
        {"write 300", 0, topLeft, [] { core::ButtonWrite(0x41, 300); }, "FB B1 11 11 41 2C AE"},
        {"write 300", 1, topLeft, [] { core::ButtonWrite(0x41, 300); }, "FB B1 11 11 41 2C 01 AE"},
        {"write 300", 2, topLeft, [] { core::ButtonWrite(0x41, 300); }, "FB B1 01 01 01 01 41 2C AE"},
        {"write 255 divides by 255", 1, topLeft, [] { core::ButtonWrite(0x41, 255); }, "FB B1 11 11 41 FF 01 AE"},
        {"write 254", 1, topLeft, [] { core::ButtonWrite(0x41, 254); }, "FB B1 11 11 41 FE 00 AE"},
        {"write on the selection", 2, rows2to3cols1to4, [] { core::ButtonWrite(0xB3, 7); },
         "FB B1 03 02 04 05 B3 07 AE"},
        {"every board", 0, twoByTwo, [] { core::ButtonIncDecAll(0x10, 1); }, "FB B0 00 00 10 01 AE"},
        {"every board", 1, twoByTwo, [] { core::ButtonIncDecAll(0x10, 1); }, "FB B0 00 00 10 01 00 AE"},
        {"every board", 2, twoByTwo, [] { core::ButtonIncDecAll(0x10, 1); }, "FB B0 00 00 00 00 10 01 AE"},
        {"every board, low bytes", 0, twoByTwo, [] { core::ButtonIncDecAll(0x110, 0x201); }, "FB B0 00 00 10 01 AE"},
        {"colour", 0, twoByTwo, [] { core::ButtonWriteRGB(0x10, 0x20, 0x30); },
         "F0 B3 11 22 BC 10 20 30 00 00 00 00 00 00 BE"},
        {"colour, any layout", 2, twoByTwo, [] { core::ButtonWriteRGB(0xFF, 0, 1); },
         "F0 B3 11 22 BC FF 00 01 00 00 00 00 00 00 BE"},
        {"id, set position", 1, twoByTwo, [] { core::ButtonWriteDunraIDSet(0x1A2B, 1, 2, 3, 9, 9); },
         "F0 B5 01 0A 02 0B 01 02 03 00 00 00 00 00 BE"},
        {"id, enter sends the wall size", 0, twoByTwo, [] { core::ButtonWriteDunraIDSet(0x31A2B, 4, 2, 3, 6, 8); },
         "F0 B5 01 0A 02 0B 04 06 08 00 00 00 00 00 BE"},
        {"explicit range, not the selection", 0, topLeft, [] { core::PopCmd(0x12, 0x34, 0x6D, 0); },
         "FB B1 12 34 6D 00 AE"},
        {"explicit range", 1, topLeft, [] { core::PopCmd(0x12, 0x34, 0x6D, 0); }, "FB B1 12 34 6D 00 00 AE"},
        {"explicit range", 2, topLeft, [] { core::PopCmd(0x12, 0x34, 0x6D, 0); }, "FB B1 01 02 03 04 6D 00 AE"},
    };
    // The senders take neither the form nor the rectangle as an argument, so both are set before
    // each call.
    for (const Case& c : cases) {
        core::App().Setting.CmdForm = c.cmdForm;
        selection.rect = c.selection;
        c.send();
        const QByteArray expected = testsupport::FromHex(c.frame);
        // Each case reads only its expected length, so every frame is compared on its own. The
        // form is streamed into the failure message because the same label recurs across forms.
        EXPECT_EQ(Hex(wall.ReadCount(int(expected.size()))), c.frame) << c.what << ", CmdForm " << c.cmdForm;
    }
    // An empty read after all cases shows that no sender wrote anything beyond its expected frame.
    EXPECT_EQ(Hex(wall.ReadUntilSilence(100)), "");
}

TEST_F(BoardCommands, PopCmdSendsNothingForARangeWithAZeroNibble) {
    for (int cmdForm : {0, 1, 2}) {
        core::App().Setting.CmdForm = cmdForm;
        // 0x10 has a zero low nibble in the start code, and 0x02 has a zero high nibble in the end
        // code. Each is refused in every form tried.
        EXPECT_FALSE(core::PopCmd(0x10, 0x22, 0x6D, 0));
        EXPECT_FALSE(core::PopCmd(0x11, 0x02, 0x6D, 0));
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(100)), "");
}

}  // namespace
