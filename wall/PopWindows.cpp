/*
 * Keeps the pop-window records in AppState and mirrors each one into [WallPop]. Every lookup goes
 * through GetPopIndex, which searches from the highest slot down, so the newest record with a
 * given start and end is the one IsOldPop, SetPopPos, DrawPopGrid, WritePopConfig and SendCloseCmd
 * act on. OpenNewPop walks the covered screens, closes each one's open owner, rewrites their
 * screen records, then writes the window's own record and advances ListLeng. All ini writes of a
 * record go through WritePopRecord, which writes its nine keys under one index.
 */
#include "wall/PopWindows.h"

#include <algorithm>

#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "wall/PopRoom.h"
#include "wall/RoamDrag.h"

namespace wall {

namespace {

const QString kWallPop = QStringLiteral("WallPop");

// H fields are left and width and V fields are top and height; SetRect below is the exact inverse,
// so a rectangle stored and read back is unchanged.
core::RoamRect RectOf(const core::PopWindowEntry& p) { return {p.IntPIPHPos, p.IntPIPVPos, p.IntPIPHSize, p.IntPIPVSize}; }

void SetRect(core::PopWindowEntry& p, const core::RoamRect& r) {
    p.IntPIPHPos = r.left;
    p.IntPIPVPos = r.top;
    p.IntPIPHSize = r.width;
    p.IntPIPVSize = r.height;
}

// A stored rectangle can be out of range for the current preview; FitIntoPreview clamps it before
// the view gets it.
void PlaceFromRecord(const core::PopWindowEntry& p, RoamView& view) {
    view.SetWindowRect(FitIntoPreview(RectOf(p), view.PreviewWidth(), view.PreviewHeight()));
}

// The record of one screen, owned by the window start..end.
core::PopWindowEntry ScreenRecord(uint8_t code, uint8_t start, uint8_t end) {
    core::PopWindowEntry p;
    // Start and end are the screen's own code, so GetPopIndex(code, code) finds it, and
    // PopCoorS/PopCoorE name the owning window so a later opening can look that owner up.
    p.PopStart = code;
    p.PopEnd = code;
    p.PopCoorS = start;
    p.PopCoorE = end;
    return p;
}

}  // namespace

// Searching from kPopWindowCount - 1 downward returns the newest match, which is what hides older
// records with the same start and end; slots past ListLeng are searched too.
int GetPopIndex(const core::AppState& s, uint8_t start, uint8_t end) {
    for (int i = core::kPopWindowCount - 1; i >= 0; --i)
        if (s.PopWindows[i].PopStart == start && s.PopWindows[i].PopEnd == end) return i;
    return -1;
}

bool IsOldPop(const core::AppState& s, uint8_t start, uint8_t end) {
    const int i = GetPopIndex(s, start, end);
    return i >= 0 && s.PopWindows[i].Enable;
}

// Scans all kPopWindowCount slots, not only the first ListLeng.
std::vector<int> PopList(const core::AppState& s) {
    std::vector<int> open;
    for (int i = 0; i < core::kPopWindowCount; ++i)
        if (s.PopWindows[i].Enable) open.push_back(i);
    return open;
}

QString PopKey(int index, const char* field) { return QString::number(index) + QLatin1String(field); }

// Out-of-range indexes, including GetPopIndex's -1, write nothing. The eight numbers follow
// kPopFields 1..8, so field f takes numbers[f - 1]; Enable is the only bool key.
void WritePopRecord(platform::IniFile& ini, const core::AppState& s, int index) {
    if (index < 0 || index >= core::kPopWindowCount) return;
    const core::PopWindowEntry& p = s.PopWindows[index];
    ini.WriteBool(kWallPop, PopKey(index, kPopFields[0]), p.Enable);
    const int numbers[8] = {p.PopStart,   p.PopEnd,      p.IntPIPHPos, p.IntPIPVPos,
                            p.IntPIPHSize, p.IntPIPVSize, p.PopCoorS,   p.PopCoorE};
    for (int f = 1; f < 9; ++f) ini.WriteInteger(kWallPop, PopKey(index, kPopFields[f]), numbers[f - 1]);
}

void SetPopPos(const core::AppState& s, RoamView& view, uint8_t start, uint8_t end) {
    const int i = GetPopIndex(s, start, end);
    if (i >= 0 && s.PopWindows[i].Enable) PlaceFromRecord(s.PopWindows[i], view);
}

void DrawPopGrid(const core::AppState& s, RoamView& view, uint8_t start, uint8_t end) {
    // Rows and columns the code range spans, at least 1 each so the divisions below never divide
    // by zero. Example: start 0x11 and end 0x23 give 2 rows and 3 columns.
    const int rows = std::max(CodeRow(end) - CodeRow(start) + 1, 1);
    const int cols = std::max(CodeCol(end) - CodeCol(start) + 1, 1);
    // One pixel is left per grid line: a preview height of 200 with 2 rows gives (200 - 2 - 1) / 2
    // = 98.
    view.SetPreviewGrid(rows, cols, (view.PreviewHeight() - rows - 1) / rows, (view.PreviewWidth() - cols - 1) / cols);
    const int i = GetPopIndex(s, start, end);
    if (i >= 0) PlaceFromRecord(s.PopWindows[i], view);
}

// The record takes the view's current rectangle before the write, so the view must be placed
// first; with no record nothing is written.
void WritePopConfig(core::AppState& s, const RoamView& view, platform::IniFile& ini, uint8_t start, uint8_t end) {
    const int i = GetPopIndex(s, start, end);
    if (i < 0) return;
    SetRect(s.PopWindows[i], view.WindowRect());
    WritePopRecord(ini, s, i);
}

// The close command goes out whether or not a record is found; only the Enable key and flag depend
// on i.
void SendCloseCmd(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end) {
    const int i = GetPopIndex(s, start, end);
    if (i >= 0) ini.WriteBool(kWallPop, PopKey(i, "Enable"), false);
    core::PopCmd(start, end, CmdPIPClose, 0);
    if (i >= 0) s.PopWindows[i].Enable = false;
}

void OpenNewPop(core::AppState& s, RoamView& view, platform::IniFile& ini, uint8_t start, uint8_t end,
                const core::RoamRect& provisional) {
    // Only checks room; with none it returns before touching memory or the ini.
    if (!HasRoomFor(s, start, end)) return;
    for (int r = CodeRow(start); r <= CodeRow(end); ++r) {
        for (int c = CodeCol(start); c <= CodeCol(end); ++c) {
            // Row in the high nibble, column in the low: row 2, column 3 gives 0x23.
            const uint8_t code = uint8_t((r << 4) | c);
            // A one-screen window shares its record with its screen.
            const bool single = start == end && end == code;
            const int p = GetPopIndex(s, code, code);
            // A screen never covered gets a fresh record at ListLeng. For a one-screen window
            // ListLeng is not advanced, so the window record written after the loop shares that
            // slot.
            if (p < 0) {
                s.PopWindows[s.ListLeng] = ScreenRecord(code, start, end);
                if (!single) {
                    // The screen record also takes the view's current rectangle, since
                    // WritePopConfig copies it.
                    WritePopConfig(s, view, ini, code, code);
                    ++s.ListLeng;
                }
                continue;
            }
            // The window that covered this screen last.
            const int q = GetPopIndex(s, s.PopWindows[p].PopCoorS, s.PopWindows[p].PopCoorE);
            // With q < 0 the owner's record is gone and the screen record is simply replaced.
            if (q >= 0) {
                if (s.PopWindows[q].Enable) {
                    // Once the program ends nothing more is sent.
                    if (!platform::ProgramEnd::StepsGoOn()) return;
                    SendCloseCmd(s, ini, s.PopWindows[q].PopCoorS, s.PopWindows[q].PopCoorE);
                    // A false PauseStep stops the opening partway, with the screens handled so far
                    // already rewritten and no window record written.
                    if (!platform::PauseStep(100)) return;
                }
                // For an owner that was already closed this only sets the flag in memory; its
                // Enable key is not rewritten.
                s.PopWindows[q].Enable = false;
            }
            // Slot p is overwritten in place, so the screen keeps its index and ListLeng does not
            // grow for it.
            s.PopWindows[p] = ScreenRecord(code, start, end);
            if (!single) WritePopConfig(s, view, ini, code, code);
        }
    }
    // An open record for the same start and end is overwritten in place; a closed or missing one
    // gets the next slot, so a closed one stays hidden below it.
    const int w = IsOldPop(s, start, end) ? GetPopIndex(s, start, end) : s.ListLeng;
    core::PopWindowEntry& rec = s.PopWindows[w];
    // ScreenRecord sets PopStart and PopEnd to start, so PopEnd is corrected next; PopCoorS and
    // PopCoorE name the window itself.
    rec = ScreenRecord(start, start, end);
    rec.Enable = true;
    rec.PopEnd = end;
    // The provisional rectangle goes into the record first so SetPopPos fits it into the preview
    // and places the view; WritePopConfig then reads the fitted rectangle back from the view and
    // stores that.
    SetRect(rec, provisional);
    SetPopPos(s, view, start, end);
    WritePopConfig(s, view, ini, start, end);
    ++s.ListLeng;
}

}  // namespace wall
