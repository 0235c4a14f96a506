#pragma once
// Shared set-up of the plan tests: a fresh state, a recorder that writes the
// sends and waits of a run into one transcript, a stand-in for the main
// window, and helpers for expected transcript texts.

#include <gtest/gtest.h>

#include <QByteArray>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/AppState.h"
#include "matrix/Transcript.h"
#include "matrix/TranscriptRunner.h"
#include "plans/PlanActions.h"
#include "platform/RecordingSeams.h"
#include "tests/support/plans/RecallWalls.h"

namespace planstest {

inline std::unique_ptr<core::AppState> FreshState() {
    auto state = std::make_unique<core::AppState>();
    for (core::MatrixMap& map : state->MatrixInputMap) map.fill(1);
    return state;
}

// Printable ASCII (with CR and LF) shows as text, anything else as bytes.
inline bool LooksLikeText(const QByteArray& bytes) {
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 || u > 0x7E) && u != '\r' && u != '\n') return false;
    }
    return !bytes.isEmpty();
}

// The sends to the link writer and the waits of the Sleeper, in order.
class Recorder {
public:
    Recorder() {
        seams.sleeper.onSleep = [this](int ms) { run.Sleep(ms); };
    }
    matrix::LinkWriter Writer() {
        return [this](int link, const QByteArray& bytes) {
            if (LooksLikeText(bytes))
                run.SendText(link, bytes);
            else
                run.Send(link, bytes);
            return true;
        };
    }
    std::string Text() const { return run.StepsText().toStdString(); }
    void Clear() { run = matrix::Transcript(); }

    platform::ScopedSeams seams;
    matrix::Transcript run;
};

// The main window's part: the wall-size lists, the selection, the grid.
class FakeWindow : public plans::PlanWindow {
public:
    plans::RecallWall Wall() const override { return wall; }
    void ShowSources() override { ++shown; }

    plans::RecallWall wall;
    int shown = 0;
};

// Transcript lines, each ending in "\n".
inline std::string Lines(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) out += std::string(line) + "\n";
    return out;
}

// A text sent one byte per package on `link`, `ms` after each byte.
inline std::string EachByte(int link, const char* text, int ms) {
    std::string out;
    for (const char* c = text; *c; ++c)
        out += 'L' + std::to_string(link) + ": \"" + std::string(1, *c) + "\"\nsleep " + std::to_string(ms) + "\n";
    return out;
}

}  // namespace planstest
