#pragma once
// A whole-wall plan recall that re-sends every crosspoint back to back: a
// 15 x 17 wall on a VGA matrix (MINGKONG, 7-byte frames) with delay 0,
// screen e wired to output e + 1 (all 255 outputs a frame can name), the
// plan routing input e % 16 + 1 to it.

#include <QByteArray>
#include <memory>

#include "core/AppState.h"
#include "matrix/Transcript.h"

namespace planstest {

constexpr int kWholeWallRows = 15;
constexpr int kWholeWallCols = 17;
constexpr int kWholeWallScreens = kWholeWallRows * kWholeWallCols;
constexpr int kWholeWallFrameSize = 7;

std::unique_ptr<core::AppState> WholeWallState();

matrix::Transcript WholeWallRecall(const core::AppState& state);

// The link the recall sends on (0 when it sends nothing) and every byte it
// sends, in order.
struct RecallSends {
    int link = 0;
    int frames = 0;
    QByteArray bytes;
};

RecallSends SendsOf(const matrix::Transcript& t);

}  // namespace planstest
