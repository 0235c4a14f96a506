#pragma once
// The settings the main window loads at start, in their fixed order, with
// their defaults; out-of-range values are brought into range here so no
// table is ever indexed with them.

#include <array>

#include "core/AppState.h"
#include "core/LinkSettings.h"

namespace platform {
class IniFile;
}

namespace core {

// Defaults of the keys that are also written back (the language at the first
// activation, the other two at close): a write of the default to a file that
// lacks the key stores what a read already gives.
constexpr int kLanguageDefault = 0;
constexpr int kListLengDefault = 0;
// The pop-window count a start takes from the file is kept within this range.
constexpr int kListLengMin = 0;
constexpr int kListLengMax = kPopWindowCount;
constexpr bool kMatrixRollOnOffDefault = false;

// Loads the whole start-up catalogue but the pop-window records.
void LoadStartupSettings(const platform::IniFile& ini, AppState& state, std::array<ComSettings, 5>& links);
// The pop-window records, [WallPop], ListLeng of them.
void LoadPopWindows(const platform::IniFile& ini, AppState& state);

// [WallColor] "H"<c>"V"<r> for every cell of the wall (default white).
void LoadWallColors(const platform::IniFile& ini, AppState& state);
QString WallColorKey(int col, int row);
// [Matrix] "Matrix_AV_OutputStr" .. "Matrix_YUV_OutputStr" + the map entry.
QString OutputMapKey(int type, int entry);
// [Unit1] "Source"<k> for every screen of the wall (default 12, none); a
// stored number that is no source counts as none.
void LoadScreenSources(const platform::IniFile& ini, AppState& state);

// Bounds applied to loaded values.
int ClampWallSize(int n);
int ClampDelay(int ms);
int ClampInputMax(int count);   // 1..kMaxMatrixInputs

}  // namespace core
