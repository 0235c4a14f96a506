#pragma once
// Custom cell colours of the wall grid ([Wall] WallCustomColors, [WallColor] "H"c"V"r).

#include <cstdint>

#include "core/AppState.h"
#include "core/BoardFrame.h"

namespace platform {
class IniFile;
}

namespace wall {

// Gives every cell of the selection the colour (0x00BBGGRR) and stores it;
// cells outside a cols x rows grid are left alone.
void PaintSelection(platform::IniFile& ini, core::AppState& state, const core::ScreenRect& selection, int cols,
                    int rows, uint32_t colour);

void SetCustomColors(platform::IniFile& ini, core::AppState& state, bool on);

}  // namespace wall
