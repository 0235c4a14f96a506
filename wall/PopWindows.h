#pragma once
// The pop-window records: one record per open (or once opened) sub-window
// and one per screen that a window has covered, kept in AppState::PopWindows
// (ListLeng of them in use) and in section [WallPop] of "Setting.ini" under
// keys that put the record index first ("4Enable", "12PopCoorE"). A newer
// record hides an older one with the same start and end. When an opening is
// short of room, records go: which are kept, and why, is in wall/PopRoom.h.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "core/RoamFrame.h"

namespace platform {
class IniFile;
}

namespace wall {

// What the records need of the roaming window: its window rectangle and
// its preview grid, whose current size is the area of every computation.
class RoamView {
public:
    virtual ~RoamView() = default;
    virtual core::RoamRect WindowRect() const = 0;
    virtual void SetWindowRect(const core::RoamRect& r) = 0;
    virtual int PreviewWidth() const = 0;
    virtual int PreviewHeight() const = 0;
    // Rows and columns of the preview grid and their default sizes.
    virtual void SetPreviewGrid(int rows, int cols, int rowHeight, int colWidth) = 0;
};

constexpr uint8_t CmdPIPClose = 0x6D;

// Row and column (counted from 1) of a ScreenCode.
inline int CodeRow(uint8_t code) { return code >> 4; }
inline int CodeCol(uint8_t code) { return code & 0x0F; }

// The highest index of all records, used or not, with this start and end;
// -1 when there is none.
int GetPopIndex(const core::AppState& s, uint8_t start, uint8_t end);
// Whether the record GetPopIndex finds is open.
bool IsOldPop(const core::AppState& s, uint8_t start, uint8_t end);
// Indexes of the open records in ascending order (PopListIndex).
std::vector<int> PopList(const core::AppState& s);

// The field names of a record's nine [WallPop] keys, in the record's order.
inline constexpr const char* kPopFields[9] = {"Enable",      "PopStart",    "PopEnd",   "IntPIPHPos", "IntPIPVPos",
                                              "IntPIPHSize", "IntPIPVSize", "PopCoorS", "PopCoorE"};

// The nine [WallPop] keys of record i.
QString PopKey(int index, const char* field);
void WritePopRecord(platform::IniFile& ini, const core::AppState& s, int index);

// Places the window rectangle at the record's rectangle when that record
// exists and is open; the rectangle is fitted into the preview.
void SetPopPos(const core::AppState& s, RoamView& view, uint8_t start, uint8_t end);
// The preview grid for the window start..end (at least one row and one
// column), then the rectangle at the record's rectangle, open or not.
void DrawPopGrid(const core::AppState& s, RoamView& view, uint8_t start, uint8_t end);
// The record gets the window rectangle and all nine keys are written.
void WritePopConfig(core::AppState& s, const RoamView& view, platform::IniFile& ini, uint8_t start, uint8_t end);
// Marks the record closed (its "Enable" key first) and sends the close
// command as a write for start..end.
void SendCloseCmd(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end);

// Records a new window over start..end: every covered screen's record names
// it as its owner, every open window it overlaps is closed first (100 ms
// after each), and the window's record is written with the rectangle
// `provisional`. The caller makes room for it first (MakeRoomFor,
// wall/PopRoom); without room it does nothing.
// Once the program ends (platform/ProgramEnd) it ends instead of pausing.
void OpenNewPop(core::AppState& s, RoamView& view, platform::IniFile& ini, uint8_t start, uint8_t end,
                const core::RoamRect& provisional);

}  // namespace wall
