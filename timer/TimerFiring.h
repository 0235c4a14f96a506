#pragma once
// What firing one timed event does, planned first and run afterwards:
//   a plan-recall event (0xCA) sets CurrentPlan and recalls the plan on the
//   matrices, waits kRecallPauseMs (pauses: plans/RecallTimeline.h);
//   the board frame to the event's screens on the wall link, in the layout
//   of CmdForm (FB B1 S E C V 00 AE, FB B0 R1 C1 R2 C2 C V AE, FB B0 S E C V AE);
//   a plan-recall event then, while the matrices are in use and one of them
//   speaks a protocol that wants it, kPrefixFramePauseMs and MatrixPrefixFrame,
//   and kRecallPauseMs;
//   a one-shot event is disabled, in memory and in "Setting.ini".

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/AppState.h"
#include "matrix/Transcript.h"
#include "matrix/TranscriptRunner.h"

namespace timer {

constexpr uint8_t CmdPower = 0x10;
constexpr uint8_t CmdPlanRecall = 0xCA;

struct TimerFiring {
    int index = 0;
    // CurrentPlan for the recall, then MatrixRecallyPlan; none for other
    // commands and for a plan number outside 1..16.
    std::optional<uint8_t> recallPlan;
    // The waits and sends after the recall.
    matrix::Transcript steps;
    // A one-shot event: bEnable := 0, and "TimerSystem.bEnable" = 0 written.
    bool disable = false;

    // "recall plan 4" (CurrentPlan counted from 0), the steps' text form,
    // "write [NO.3] TimerSystem.bEnable=0": one line each.
    QString Text() const;
};

// The board frame of an event, to its stored screen range.
QByteArray TimerBoardFrame(const core::TimerEntry& entry, int cmdForm);

// The link that gets MatrixPrefixFrame after a timed plan recall, or none:
// the first matrix, in the order VGA, AV, DVI, YPbPr, whose configured
// protocol's catalogue row asks for the prefix frame, on that type's general
// link rule; never while Matrix_Use is 0.
std::optional<int> PrefixFrameLink(const core::AppState& state);

TimerFiring PlanTimerFiring(const core::TimerEntry& entry, int index, const core::AppState& state);

// Runs a planned firing: CurrentPlan and the recall, the steps through the
// writer and the Sleeper, then the one-shot write to state.SettingIniPath.
void RunTimerFiring(const TimerFiring& firing, core::AppState& state, const std::function<void()>& recall,
                    const matrix::LinkWriter& writer);

// Step 3 of the main window's tick: while TimerSystemEnabled, the scheduler
// at `now`, then every due event fired in index order.
void RunTimerSystem(core::AppState& state, const QDateTime& now, const std::function<void()>& recall,
                    const matrix::LinkWriter& writer);

}  // namespace timer
