/*
 * Checks the bytes RoamFrame builds for its move and size forms, with and without split address
 * bytes, and how RoamMovePercent and RoamSizePercent turn a rectangle inside an area into the
 * percentages such a frame carries. The move percentage is the position over the space left beside
 * the rectangle; the size percentage is the extent over the space from its position to the far
 * edge.
 */
#include "core/RoamFrame.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace {

using testsupport::Hex;
using core::RoamRect;

// Each percentage keeps only its low byte, so 300 becomes 2C and -1 becomes FF. With the last
// argument true, each address byte is split into two nibble bytes, so 0x23 becomes 02 03.
TEST(RoamFrame, BothFormsAndTheLowByteOfThePercentages) {
    struct Case {
        const char* what;
        QByteArray frame;
        const char* hex;
    } cases[] = {
        {"move", core::RoamFrame(0x11, 0x22, core::RoamMove, 50, 50), "F0 B3 11 22 70 32 32 A0"},
        {"size", core::RoamFrame(0x11, 0x22, core::RoamSize, 50, 50), "F0 B3 11 22 71 32 32 A0"},
        {"move, nibbles", core::RoamFrame(0x11, 0x22, core::RoamMove, 50, 50, true), "F0 B3 01 01 02 02 70 32 32 A0"},
        {"size, nibbles", core::RoamFrame(0x23, 0x3F, core::RoamSize, 0, 100, true), "F0 B3 02 03 03 0F 71 00 64 A0"},
        {"low byte", core::RoamFrame(0x11, 0x11, core::RoamSize, 300, -1), "F0 B3 11 11 71 2C FF A0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(c.frame), c.hex) << c.what;
}

// Results are truncated: at the far corner, 400/(400-10) gives 102 and 200/190 gives 105. A free
// space of zero or less, as in 0/(400-400) or 0/(400-500), gives 0 instead of a division.
TEST(RoamFrame, PercentagesOfTheFreeSpaceAndNeverADivisionByZero) {
    struct Case {
        const char* what;
        RoamRect rect;
        int areaWidth, areaHeight;
        int moveX, moveY, sizeX, sizeY;
    } cases[] = {
        {"middle of the free space", {150, 75, 100, 50}, 400, 200, 50, 50, 40, 40},
        {"resized at 100,50", {100, 50, 150, 75}, 400, 200, 40, 40, 50, 50},
        {"far edges", {300, 150, 100, 50}, 400, 200, 100, 100, 100, 100},
        {"as wide and high as the area", {0, 0, 400, 200}, 400, 200, 0, 0, 100, 100},
        {"wider than the area", {0, 0, 500, 300}, 400, 200, 0, 0, 125, 150},
        {"at the far corner", {400, 200, 10, 10}, 400, 200, 102, 105, 0, 0},
    };
    for (const Case& c : cases) {
        const core::RoamPercent move = core::RoamMovePercent(c.rect, c.areaWidth, c.areaHeight);
        const core::RoamPercent size = core::RoamSizePercent(c.rect, c.areaWidth, c.areaHeight);
        EXPECT_EQ(move.x, c.moveX) << c.what;
        EXPECT_EQ(move.y, c.moveY) << c.what;
        EXPECT_EQ(size.x, c.sizeX) << c.what;
        EXPECT_EQ(size.y, c.sizeY) << c.what;
    }
}

}  // namespace
