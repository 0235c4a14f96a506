#pragma once
// The plans in "Setting.ini". For plan p (0 .. 15):
//
//   [Wall]   Wall_Mode                         p of the last saved or recalled plan
//   [Wall]   Wall_Mode<p>_En                   "1" once the plan is saved
//   [Wall]   Wall_Mode<p>                      the name the rename gave it
//   [Matrix] Wall_Mode<p>Matrix_AV_InputStr<k> the input routed to AV map entry k
//            (likewise _VGA_, _DVI_, _YUV_; default 1)
//   [Unit1]  SrcMode<p>Source<k>               the source of screen k (default 12)
//
// The matrix keys cover the R x C entries of the wall-size window's lists
// (k = row * C + column); with controller model 9 the AV keys cover four
// entries per screen (4 R C), and there are no YPbPr keys. The source keys
// cover Row x Col screens (k = row * Col + column).

#include <QString>

#include "core/AppState.h"

namespace platform {
class IniFile;
}

namespace plans {

// A plan index that may reach PlanSaved and the plan keys.
bool ValidPlan(int plan);

QString SavedKey(int plan);
QString NameKey(int plan);
QString InputKey(int plan, int type, int entry);
QString SourceKey(int plan, int screen);

// The recall's key work: [Wall] Wall_Mode := p; MatrixInputMap from the
// plan's matrix keys for an R x C wall; ScreenSource from its source keys
// (a number that is no source counts as none), each written back as [Unit1]
// Source<k>. Nothing happens for a plan outside 0 .. 15.
void LoadPlanKeys(platform::IniFile& ini, core::AppState& state, int plan, int rows, int cols);

// The save's key work: CurrentPlan := p, PlanSaved[p] := 1, then [Wall]
// Wall_Mode, Wall_Mode<p>_En, the matrix keys from MatrixInputMap and the
// source keys from ScreenSource. Nothing happens for a plan outside 0 .. 15.
void SavePlanKeys(platform::IniFile& ini, core::AppState& state, int plan, int rows, int cols);

}  // namespace plans
