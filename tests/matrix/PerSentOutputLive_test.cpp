/*
 * Tests the per-output switching walk. A protocol is registered whose command builder returns an
 * empty transcript for any number above 9, and a screen's input is recorded only when a command
 * for its output is sent. The MatrixTest fixture provides the app state, the wiring and the
 * whole-wall switch request.
 */
#include "matrix/SwitchCall.h"

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;

class PerOutputLive : public MatrixTest {};

// A command that carries inputs up to 9 and outputs up to 9.
matrix::Transcript SmallNumbers(const matrix::CommandContext& ctx, int input, int output) {
    matrix::Transcript t;
    // An empty transcript here makes the walk skip the output and leave its screens unrecorded.
    if (input > 9 || output > 9) return t;
    t.SendText(ctx.link, QStringLiteral("%1>%2").arg(input).arg(output).toLatin1());
    t.Sleep(ctx.delayMs);
    return t;
}

TEST_F(PerOutputLive, ScreensRecordOnlyWhenTheirOutputsCommandIsSent) {
    matrix::ProtocolRegistry registry;
    ASSERT_TRUE(registry.Add(MatrixAV, 4, matrix::Family::FfAaFrame,
                             {SmallNumbers, [](matrix::SwitchCall& call) {
                                  matrix::PerOutputLive(call, SmallNumbers);
                              }}));
    // Selects protocol 4 for AV so the plan uses the registry entry added above.
    core::App().Matrix[MatrixAV].Company = 4;
    // 2 x 3 wall: outputs 10 and 0 cannot be switched, 2 twice.
    Wire(MatrixAV, {2, 10, 0, 3, 2, 10});
    const auto plan = [&](int input) {
        return matrix::PlanMatrixSwitch(core::App(), WholeWall(core::SrcAV, input, 1, 2, 3), registry)
            .Text()
            .toStdString();
    };
    // Input 5: screen 0 (output 2) sends "5>2", screens 1, 2 and 5 (outputs 10 and 0) are skipped,
    // screen 3 sends "5>3", and screen 4 repeats output 2, so it is recorded with no second
    // command.
    EXPECT_EQ(plan(5),
              "map AV[0] = 5\n"
              "map AV[3..4] = 5\n"
              "L1: \"5>2\"\nsleep 100\n"
              "L1: \"5>3\"\nsleep 100\n");
    EXPECT_EQ(plan(10), "") << "an input no command carries changes nothing";
}

}  // namespace
