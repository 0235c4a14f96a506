/*
 * Checks that PtzSend turns a command into one send followed by a wait, and which link carries it.
 */
#include "camera/PtzSend.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/matrix/MatrixTestSupport.h"

namespace {

using camera::PtzKey;

std::string Plan(const core::AppState& state, const std::optional<camera::PtzCommand>& command) {
    return camera::PtzSend(state, command).Text().toStdString();
}

TEST(PtzSend, OneSendThenTheAvDelay) {
    core::AppState state;
    // Only the AV matrix's delay is used; the VGA value 7 never appears.
    state.Matrix[core::MatrixAV].DelayTime = 250;
    state.Matrix[core::MatrixVGA].DelayTime = 7;
    camera::PtzKeyInputs in;
    in.site = 1;
    in.speed = 32;
    EXPECT_EQ(Plan(state, camera::PtzKeyCommand(5, PtzKey::Up, true, in)), "L1: F2 01 01 00 20 00 22\nsleep 250\n");
    EXPECT_EQ(Plan(state, camera::PtzKeyCommand(16, PtzKey::Left, true, in)), "L1: \"La\"\nsleep 250\n");
    EXPECT_EQ(Plan(state, camera::PtzCameraCommand(92, 3, 2)), "L1: F4 03 21 02 00 00 6B 00\nsleep 250\n");
    // A negative delay becomes sleep 0.
    state.Matrix[core::MatrixAV].DelayTime = -5;
    EXPECT_EQ(Plan(state, camera::PtzMonitorCommand(16, 7)), "L1: \"7Ma\"\nsleep 0\n");
}

TEST(PtzSend, NoCommandNoStepsNoWait) {
    core::AppState state;
    // No command gives an empty transcript, with no wait either.
    EXPECT_EQ(Plan(state, std::nullopt), "");
    for (int protocol : {0, 28, 88}) {
        EXPECT_TRUE(camera::PtzSend(state, camera::PtzKeyCommand(protocol, PtzKey::Up, true, {})).Empty()) << protocol;
        EXPECT_TRUE(camera::PtzSend(state, camera::PtzCameraCommand(protocol, 1, 1)).Empty()) << protocol;
    }
    EXPECT_TRUE(camera::PtzSend(state, camera::PtzMonitorCommand(5, 1)).Empty());
}

TEST(PtzSend, AvLinkRuleUnderEveryFlagCombination) {
    // MatrixUseComOnly or AVMatrixUseComOnly: link 2; the other types' flags play no part.
    for (int bits = 0; bits < 32; ++bits) {
        const core::LinkFlags flags = matrixtest::FlagsOf(bits);
        const int expected = (bits & 3) ? 2 : 1;
        EXPECT_EQ(camera::AvLink(flags), expected) << bits;
        core::AppState state;
        state.Links = flags;
        const matrix::Transcript plan = camera::PtzSend(state, camera::PtzCameraCommand(5, 1, 1));
        // Send plus wait make two steps, and the first one carries the link.
        ASSERT_EQ(plan.Steps().size(), 2u);
        EXPECT_EQ(plan.Steps()[0].link, expected) << bits;
    }
}

}  // namespace
