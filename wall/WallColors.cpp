/*
 * Custom wall colours are set in AppState and written to the ini at once, cell by cell.
 */
#include "wall/WallColors.h"

#include "core/StartupSettings.h"
#include "platform/IniFile.h"

namespace wall {

void PaintSelection(platform::IniFile& ini, core::AppState& s, const core::ScreenRect& sel, int cols, int rows,
                    uint32_t colour) {
    // Both the passed grid size and kMaxCols/kMaxRows bound the loops, so no selection indexes
    // past WallColors.
    for (int c = 0; c < cols && c < core::kMaxCols; ++c)
        for (int r = 0; r < rows && r < core::kMaxRows; ++r) {
            if (c < sel.Left || c > sel.Right || r < sel.Top || r > sel.Bottom) continue;
            s.WallColors[c][r] = colour;
            ini.WriteInteger("WallColor", core::WallColorKey(c, r), int(colour));
        }
}

void SetCustomColors(platform::IniFile& ini, core::AppState& s, bool on) {
    // Stored as 1 or 0, in memory and under [Wall].
    s.WallCustomColors = on ? 1 : 0;
    ini.WriteInteger("Wall", "WallCustomColors", s.WallCustomColors);
}

}  // namespace wall
