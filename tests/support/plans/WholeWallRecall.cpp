/*
 * Builds the whole-wall state, recalls its plan over every screen, and totals the send steps of
 * the resulting transcript.
 */
#include "tests/support/plans/WholeWallRecall.h"

#include "plans/PlanRecall.h"
#include "tests/support/plans/RecallWalls.h"

namespace planstest {

std::unique_ptr<core::AppState> WholeWallState() {
    auto s = std::make_unique<core::AppState>();
    s->Matrix[core::MatrixVGA] = {16, 0, 7, 16, 0};
    s->Links.MatrixUseComOnly = 1;
    for (int e = 0; e < kWholeWallScreens; ++e) {
        s->MatrixOutputMap[core::MatrixVGA][e] = e + 1;
        // Example: screen 17 is wired to output 18 and gets input 17%16+1 = 2.
        s->MatrixInputMap[core::MatrixVGA][e] = e % 16 + 1;
    }
    return s;
}

matrix::Transcript WholeWallRecall(const core::AppState& state) {
    return plans::PlanMatrixRecall(state, WallOf(kWholeWallRows, kWholeWallCols));
}

RecallSends SendsOf(const matrix::Transcript& t) {
    RecallSends sends;
    for (const matrix::TranscriptStep& step : t.Steps()) {
        if (step.kind != matrix::TranscriptStep::Kind::Send) continue;
        // Each send overwrites link, so the result names the link of the last send.
        sends.link = step.link;
        ++sends.frames;
        sends.bytes += step.bytes;
    }
    return sends;
}

}  // namespace planstest
