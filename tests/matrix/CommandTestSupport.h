#pragma once
// Helpers of the protocol family tests: the one-output command of a protocol
// as text, and its link under the link flags.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"
#include "matrix/SwitchContext.h"

namespace matrixtest {

// The one-output command (MatrixSwitchCommand) of protocol `code` of `type`
// with the shared state's settings, as transcript text; "" when nothing is
// sent, "not built" when the protocol has no builder.
inline std::string Command(int type, int code, int input, int output, int address = 1, int source = -1) {
    const matrix::CommandContext ctx = matrix::MakeCommandContext(
        core::App(), core::MatrixSignalType(type), code, address, source < 0 ? SourceOf(type) : source);
    const std::optional<matrix::Transcript> steps = matrix::MatrixSwitchCommand(ctx, input, output);
    return steps ? steps->Text().toStdString() : std::string("not built");
}

// Members whose commands go to link `common` when MatrixUseComOnly is set,
// to `own` when only the type's own flag is set, else to link 1.
struct LinkExpectation {
    int type;
    std::initializer_list<int> codes;
    int common;
    int own;
};

// Checks every send of each member's command for input 1 and output 1 under
// no flag, MatrixUseComOnly, the type's own flag, and the other types' flags.
inline void ExpectLinks(std::initializer_list<LinkExpectation> groups) {
    for (const LinkExpectation& g : groups)
        for (int code : g.codes)
            for (int state = 0; state < 4; ++state) {
                core::App() = core::AppState();
                core::App().Matrix[g.type].Company = code;
                core::LinkFlags& f = core::App().Links;
                int expected = 1;
                if (state == 1) {
                    f.MatrixUseComOnly = 1;
                    expected = g.common;
                } else if (state == 2) {
                    f = OwnFlag(g.type);
                    expected = g.own;
                } else if (state == 3) {
                    f = {0, 1, 1, 1, 1};
                    int* own[] = {&f.AVMatrixUseComOnly, &f.VGAMatrixUseComOnly, &f.DVIMatrixUseComOnly,
                                  &f.YUVMatrixUseComOnly};
                    *own[g.type] = 0;
                }
                SCOPED_TRACE(testing::Message() << matrix::MatrixTypeName(g.type).toStdString() << " " << code
                                                << " flag state " << state);
                const matrix::CommandContext ctx = matrix::MakeCommandContext(
                    core::App(), core::MatrixSignalType(g.type), code, 1, SourceOf(g.type));
                const std::optional<matrix::Transcript> steps = matrix::MatrixSwitchCommand(ctx, 1, 1);
                ASSERT_TRUE(steps.has_value());
                ASSERT_GT(steps->SendCount(), 0);
                for (const matrix::TranscriptStep& step : steps->Steps()) {
                    if (step.kind != matrix::TranscriptStep::Kind::Send) continue;
                    EXPECT_EQ(step.link, expected);
                }
            }
    core::App() = core::AppState();
}

// A request on a rows x cols wall with the selection top..bottom, left..right.
inline matrix::SwitchRequest PartOfWall(int source, int input, int rows, int cols, int top, int left, int bottom, int right,
                                  int address = 1) {
    matrix::SwitchRequest r = WholeWall(source, input, address, rows, cols);
    r.selection = Rect(top, left, bottom, right);
    return r;
}

// A model-9 request: the source list position and sub-signal, and SelectedSource.
inline matrix::SwitchRequest Model9(matrix::SwitchRequest r, int sourceListIndex, int selectedSource,
                                    int subSignal = 0) {
    r.sourceListIndex = sourceListIndex;
    r.selectedSource = selectedSource;
    r.subSignalIndex = subSignal;
    return r;
}

}  // namespace matrixtest
