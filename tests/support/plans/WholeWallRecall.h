#pragma once
// A whole-wall plan recall that re-sends every crosspoint back to back: a
// 15 x 17 wall on a VGA matrix (MINGKONG, 7-byte frames) with delay 0,
// screen e wired to output e + 1 (all 255 outputs a frame can name), the
// plan routing input e % 16 + 1 to it.

#include <memory>

#include "core/AppState.h"
#include "matrix/Transcript.h"
#include "PlanTestSupport.h"
#include "plans/PlanRecall.h"

namespace planstest {

constexpr int kWholeWallRows = 15;
constexpr int kWholeWallCols = 17;
constexpr int kWholeWallScreens = kWholeWallRows * kWholeWallCols;
constexpr int kWholeWallFrameSize = 7;

inline std::unique_ptr<core::AppState> WholeWallState() {
    auto s = std::make_unique<core::AppState>();
    s->Matrix[core::MatrixVGA] = {16, 0, 7, 16, 0};
    s->Links.MatrixUseComOnly = 1;
    for (int e = 0; e < kWholeWallScreens; ++e) {
        s->MatrixOutputMap[core::MatrixVGA][e] = e + 1;
        s->MatrixInputMap[core::MatrixVGA][e] = e % 16 + 1;
    }
    return s;
}

inline matrix::Transcript WholeWallRecall(const core::AppState& state) {
    return plans::PlanMatrixRecall(state, WallOf(kWholeWallRows, kWholeWallCols));
}

// The link the recall sends on (0 when it sends nothing) and every byte it
// sends, in order.
struct RecallSends {
    int link = 0;
    int frames = 0;
    QByteArray bytes;
};

inline RecallSends SendsOf(const matrix::Transcript& t) {
    RecallSends sends;
    for (const matrix::TranscriptStep& step : t.Steps()) {
        if (step.kind != matrix::TranscriptStep::Kind::Send) continue;
        sends.link = step.link;
        ++sends.frames;
        sends.bytes += step.bytes;
    }
    return sends;
}

}  // namespace planstest
