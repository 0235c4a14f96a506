/*
 * Checks the display login and logout frames and the transcripts built from them. The frame
 * builders return nothing on bad input. DisplayLogin sends its single frame with no wait, and
 * DisplayLogout sends one frame per selected screen inside the wall, each followed by sleep 60, on
 * a link chosen from state.Links.
 */
#include "camera/DisplayFrames.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/matrix/MatrixTestSupport.h"
#include "tests/support/Hex.h"

namespace {

using testsupport::Hex;

// A made-up argument; not any device's.
const QByteArray kArgument = "Xy7 q-Z~!0a:";

TEST(DisplayFrames, LoginFrame) {
    const std::optional<QByteArray> frame = camera::DisplayLoginFrame(kArgument);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Hex(*frame), "02 43 4D 44 3A 58 79 37 20 71 2D 5A 7E 21 30 61 3A 03");
    // Twelve argument bytes give an 18-byte frame, so the framing adds six.
    EXPECT_EQ(frame->size(), 18);
}

TEST(DisplayFrames, LoginArgumentMustBeTwelvePrintableBytes) {
    // The argument must be exactly twelve printable ASCII bytes. One byte short, one too long, a
    // control byte, DEL, a byte above 7F and all NULs are each refused, while the space in
    // kArgument passes.
    EXPECT_FALSE(camera::DisplayLoginFrame("Xy7 q-Z~!0a"));
    EXPECT_FALSE(camera::DisplayLoginFrame("Xy7 q-Z~!0a:b"));
    EXPECT_FALSE(camera::DisplayLoginFrame(QByteArray("Xy7 q-Z~!0a\x03", 12)));
    EXPECT_FALSE(camera::DisplayLoginFrame(QByteArray("Xy7 q-Z~!0a\x7F", 12)));
    EXPECT_FALSE(camera::DisplayLoginFrame(QByteArray("Xy7 q-Z~!0a\x80", 12)));
    EXPECT_FALSE(camera::DisplayLoginFrame(QByteArray(12, '\0')));
}

TEST(DisplayFrames, LogoutFrames) {
    // The screen number is written as two decimal digits, zero-padded below 10, so only 1..99 make
    // a frame.
    EXPECT_EQ(Hex(*camera::DisplayLogoutFrame(1)), "02 43 4D 44 3A 48 30 31 4C 47 03");
    EXPECT_EQ(*camera::DisplayLogoutFrame(9), QByteArray("\x02" "CMD:H09LG\x03"));
    EXPECT_EQ(*camera::DisplayLogoutFrame(10), QByteArray("\x02" "CMD:H10LG\x03"));
    EXPECT_EQ(*camera::DisplayLogoutFrame(32), QByteArray("\x02" "CMD:H32LG\x03"));
    EXPECT_EQ(*camera::DisplayLogoutFrame(99), QByteArray("\x02" "CMD:H99LG\x03"));
    EXPECT_FALSE(camera::DisplayLogoutFrame(100));
    EXPECT_FALSE(camera::DisplayLogoutFrame(0));
}

TEST(DisplayFrames, LoginIsOneFrameWithoutWait) {
    core::AppState state;
    EXPECT_EQ(camera::DisplayLogin(state, kArgument).Text().toStdString(),
              "L1: 02 43 4D 44 3A 58 79 37 20 71 2D 5A 7E 21 30 61 3A 03\n");
    // Setting MatrixUseComOnly moves the login from link 1 to link 2.
    state.Links.MatrixUseComOnly = 1;
    EXPECT_EQ(camera::DisplayLogin(state, kArgument).Steps().at(0).link, 2);
    // A five-byte argument gives no frame, so the transcript stays empty.
    EXPECT_TRUE(camera::DisplayLogin(state, "short").Empty());
}

TEST(DisplayFrames, LogoutWalksTheSelectionRowByRow) {
    core::AppState state;
    // 3 columns, rows 0..1 and columns 0..1 selected: screens 1, 2, 4, 5.
    EXPECT_EQ(camera::DisplayLogout(state, 3, 3, matrixtest::Rect(0, 0, 1, 1)).Text().toStdString(),
              "L1: \"\\x02CMD:H01LG\\x03\"\nsleep 60\n"
              "L1: \"\\x02CMD:H02LG\\x03\"\nsleep 60\n"
              "L1: \"\\x02CMD:H04LG\\x03\"\nsleep 60\n"
              "L1: \"\\x02CMD:H05LG\\x03\"\nsleep 60\n");
    // Only the top-left screen.
    EXPECT_EQ(camera::DisplayLogout(state, 3, 3, matrixtest::Rect(0, 0, 0, 0)).Text().toStdString(),
              "L1: \"\\x02CMD:H01LG\\x03\"\nsleep 60\n");
}

TEST(DisplayFrames, LogoutStaysInsideTheWall) {
    core::AppState state;
    state.Links.AVMatrixUseComOnly = 1;
    // A selection reaching beyond a 2 x 2 wall: only the wall's screens.
    EXPECT_EQ(camera::DisplayLogout(state, 2, 2, matrixtest::Rect(1, 1, 5, 5)).Text().toStdString(),
              "L2: \"\\x02CMD:H04LG\\x03\"\nsleep 60\n");
    // A wall whose first dimension is 0 has no screens, whatever the selection.
    EXPECT_TRUE(camera::DisplayLogout(state, 0, 3, matrixtest::Rect(0, 0, 2, 2)).Empty());
}

TEST(DisplayFrames, LogoutSkipsScreensAbove99WithoutWait) {
    core::AppState state;
    // A 30 x 30 wall, row 3: screens 91..120; only 91..99 get frames.
    const matrix::Transcript plan = camera::DisplayLogout(state, 30, 30, matrixtest::Rect(3, 0, 4, 29));
    // Each frame is followed by its wait, so 9 sends make 18 steps and the ninth send sits at
    // index 16.
    EXPECT_EQ(plan.SendCount(), 9);
    EXPECT_EQ(plan.Steps().size(), 18u);
    EXPECT_EQ(plan.Steps().front().bytes, QByteArray("\x02" "CMD:H91LG\x03"));
    EXPECT_EQ(plan.Steps()[16].bytes, QByteArray("\x02" "CMD:H99LG\x03"));
    // Numbers follow the wall's own column count.
    EXPECT_EQ(camera::DisplayLogout(state, 4, 25, matrixtest::Rect(3, 23, 3, 24)).Text().toStdString(),
              "L1: \"\\x02CMD:H99LG\\x03\"\nsleep 60\n");
    // The bottom-right screen of 30 x 30 is 900, so nothing at all is planned.
    EXPECT_TRUE(camera::DisplayLogout(state, 30, 30, matrixtest::Rect(29, 29, 29, 29)).Empty());
}

}  // namespace
