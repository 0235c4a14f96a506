#pragma once
// The main window's plan operations, free of widgets: the recall of
// CurrentPlan (MatrixRecallyPlan), the plan list's double-click, the plan
// save and the remote recall frames of the wall link. The window lends its
// wall-size lists and grid through PlanWindow; the sends go to the writer,
// the waits through the Sleeper, messages through the MessageSink.

#include <QByteArray>

#include "core/AppState.h"
#include "matrix/TranscriptRunner.h"
#include "plans/RecallWall.h"
#include "plans/RemoteRecallFrame.h"

namespace plans {

class PlanWindow {
public:
    virtual ~PlanWindow() = default;
    // The wall-size window's lists and the grid's selection at this moment.
    virtual RecallWall Wall() const = 0;
    // Every grid cell shows its screen's source again (WallCellText).
    virtual void ShowSources() = 0;
};

// MatrixRecallyPlan: recalls CurrentPlan from "Setting.ini" (Wall_Mode, the
// routed inputs, the sources, the grid) and, when the matrices are in use, on
// the matrices; nothing to the boards. A plan never saved, or a CurrentPlan
// beyond the 16 plans, returns false at once: nothing read, written or sent;
// so does any recall once the program ends (platform/ProgramEnd).
bool MatrixRecallyPlan(core::AppState& state, PlanWindow& window, const matrix::LinkWriter& writer);

// The plan list's double-click on entry `index`: CurrentPlan := index; an
// unsaved plan gets the message "没有保存此预案" / "Do not save this plan!";
// a saved one is recalled in the order of SwitchOrder: 0 the matrices,
// MatrixToScreenPauseMs, the board recall frame; 1 the board frame, the
// pause, the matrices; any other value the board frame only
// (RecallTimeline.h). No entry (index outside 0 .. 15) does nothing.
void RecallFromPlanList(core::AppState& state, PlanWindow& window, int index, const matrix::LinkWriter& writer);

// The plan save of entry `index` (0 .. 15): the keys, the grid, the preset
// commands and the board save frame. Any other index does nothing. Once
// begun it runs whole (a platform::ProgramEnd::WholeSequence), pauses and
// waits for room included, whatever stop signal comes meanwhile, for at most
// ProgramEnd::kWholeSequenceRunsOn after the program's end began (its first
// stop signal or the main window's close); a fatal error ends it. Once the
// end began none begins. A save cut at its bound is noted for the end's
// report on every link it had sends left for (core/EndCuts).
void SavePlan(core::AppState& state, PlanWindow& window, int index, const matrix::LinkWriter& writer);

// The remote recall: while the serial monitor is on, every RemoteRecallFrame
// of a package received on the wall link makes its plan byte CurrentPlan,
// recalls it (MatrixRecallyPlan) and waits kRecallPauseMs. No board frame is sent.
// Once the program ends the recalls end at their next step.
// A frame cut by the link's package size is completed by the package that
// continues it (stream, info as ReadPackage gave it).
void RemoteRecall(core::AppState& state, PlanWindow& window, RemoteRecallStream& stream, const QByteArray& package,
                  const platform::SerialLink::PackageInfo& info, const matrix::LinkWriter& writer);

}  // namespace plans
