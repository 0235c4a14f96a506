/*
 * Turns one due timed event into a TimerFiring plan and runs it. The plan holds an optional plan
 * to recall, a transcript of waits and sends, and a one-shot disable flag. Planning only reads the
 * state, while running changes CurrentPlan, the event's bEnable and the setting file.
 * RunTimerSystem links the scheduler to these steps on every tick, copying the arming state out of
 * AppState and back again.
 */
#include "timer/TimerFiring.h"

#include "core/BoardFrame.h"
#include "matrix/ProtocolCatalogue.h"
#include "plans/RecallTimeline.h"
#include "timer/TimerScheduler.h"
#include "timer/TimerStore.h"

namespace timer {

QString TimerFiring::Text() const {
    QString t;
    // The lines follow the order in which RunTimerFiring acts: the recall, then the steps, then
    // the disable write.
    if (recallPlan) t += QStringLiteral("recall plan %1\n").arg(*recallPlan);
    t += steps.StepsText();
    if (disable) t += QStringLiteral("write [%1] TimerSystem.bEnable=0\n").arg(TimerSection(index));
    return t;
}

QByteArray TimerBoardFrame(const core::TimerEntry& e, int cmdForm) {
    core::FrameAddress a;
    // The high nibble is the row and the low nibble the column, so row 2 and column 3 give 0x23;
    // the cast keeps only the low eight bits. The four separate bytes serve the layout that
    // carries R1 C1 R2 C2.
    a.Start = uint8_t(e.ucWallStartH * 16 + e.ucWallStartL);
    a.End = uint8_t(e.ucWallEndH * 16 + e.ucWallEndL);
    a.R1 = e.ucWallStartH;
    a.C1 = e.ucWallStartL;
    a.R2 = e.ucWallEndH;
    a.C2 = e.ucWallEndL;
    // The 8-byte layout carries the write kind, the others the step kind.
    const uint8_t kind = cmdForm == 1 ? core::KindWrite : core::KindStep;
    return core::BoardFrame(cmdForm, kind, a, e.ucCommand, e.ucCommandParameter, 0);
}

std::optional<int> PrefixFrameLink(const core::AppState& s) {
    if (s.Matrix_Use == 0) return std::nullopt;
    // The first type with a matching row returns at once; later types are not looked at.
    for (int type : {core::MatrixVGA, core::MatrixAV, core::MatrixDVI, core::MatrixYUV}) {
        const matrix::ProtocolRow* row = matrix::ConfiguredProtocol(s, type);
        if (row && row->prefixFrame) return matrix::LinkFor(matrix::GeneralLinkRule(type), type, s.Links);
    }
    return std::nullopt;
}

TimerFiring PlanTimerFiring(const core::TimerEntry& e, int index, const core::AppState& s) {
    TimerFiring f;
    f.index = index;
    const bool planRecall = e.ucCommand == CmdPlanRecall;
    if (planRecall) {
        // Plans 1..16 only; any other number leaves the plans alone.
        if (e.ucCommandParameter >= 1 && e.ucCommandParameter <= core::kPlanCount)
            f.recallPlan = uint8_t(e.ucCommandParameter - 1);
        // The pause comes before the board frame even when the plan number is out of range, since
        // it sits outside the range check.
        f.steps.Sleep(plans::kRecallPauseMs);
    }
    // Every command sends its board frame on link 1.
    f.steps.Send(1, TimerBoardFrame(e, s.Setting.CmdForm));
    if (planRecall) {
        if (const auto link = PrefixFrameLink(s)) {
            f.steps.Sleep(plans::kPrefixFramePauseMs);
            f.steps.Send(*link, matrix::MatrixPrefixFrame());
        }
        f.steps.Sleep(plans::kRecallPauseMs);
    }
    // Repeat mode 0 is the one-shot mode.
    f.disable = e.RepeatTimeSel == 0;
    return f;
}

void RunTimerFiring(const TimerFiring& f, core::AppState& s, const std::function<void()>& recall,
                    const matrix::LinkWriter& writer) {
    // The plan and the recall come before the transcript, so the matrices get the plan ahead of
    // the board frame; an empty recall function is skipped.
    if (f.recallPlan) {
        s.CurrentPlan = *f.recallPlan;
        if (recall) recall();
    }
    matrix::RunTranscript(f.steps, writer);
    // The range check keeps both the array write and the setting file write to indexes 0 up to
    // kTimerCount.
    if (f.disable && f.index >= 0 && f.index < core::kTimerCount) {
        s.TimerSystem[f.index].bEnable = 0;
        WriteTimerDisabled(s.SettingIniPath, f.index);
    }
}

void RunTimerSystem(core::AppState& s, const QDateTime& now, const std::function<void()>& recall,
                    const matrix::LinkWriter& writer) {
    // With the master switch off, the arming state stays untouched and nothing fires.
    if (!s.TimerSystemEnabled) return;
    TimerArming arming;
    arming.armed = s.TimerArmed;
    arming.firedSecond = s.TimerFiredSecond;
    const SchedulerResult r = RunScheduler(s.TimerSystem, arming, SplitClock(now));
    s.TimerArmed = r.arming.armed;
    s.TimerFiredSecond = r.arming.firedSecond;
    // Each fired event is planned against the state as it stands after the events fired before it
    // in this tick.
    for (int i : r.fired) RunTimerFiring(PlanTimerFiring(s.TimerSystem[i], i, s), s, recall, writer);
}

}  // namespace timer
