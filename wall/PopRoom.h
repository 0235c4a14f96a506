#pragma once
// Room in the pop-window record table (wall/PopWindows): how many records an
// opening appends, and which records go when an opening is short of room.
//
// What a record is used for, and so what dropping it may change:
// - PopList lists, and the roaming window draws and places, open records
//   only.
// - An opening looks up each covered screen's record (GetPopIndex(c, c)),
//   then the window that covered the screen last (its owner). Only an open
//   owner makes a frame (its close); a closed one is marked closed again,
//   and a screen without a record gets a new one: the same frames.
// - IsOldPop and SetPopPos act on open records only; SendCloseCmd sends its
//   close whether or not a record answers; WritePopConfig and DrawPopGrid
//   are used on the windows the roaming window lists (open) and on the
//   records an opening has just written. The main window's own
//   DrawPopGrid, SetPopPos and WritePopConfig have no caller.
//
// Dropped, in two steps, each only while the opening is still short:
// 1. The records no lookup reaches (DropUnreachedRecords): closed records
//    that a later record with the same start and end hides (a window
//    reopened, a screen's record reset under a one-screen window).
// 2. The closed records no frame depends on (DropRecordsNoFrameNeeds): the
//    closed windows and the records of screens whose covering window is
//    closed.
// Always kept: every open record; the record a lookup finds for a screen
// whose covering window is open (the next opening over that screen closes
// that window first); and a closed record that hides an open one with the
// same start and end (a lookup of that key would otherwise find it open).
// The kept records keep their order, in memory and in [WallPop]. After
// step 1 every lookup finds what it found before; after step 2 every lookup
// of an open window or of a screen whose covering window is open does,
// while one of a dropped record finds none (00-00 aside, below). So the
// frames of every later opening and the roaming window's list are those of
// a table that never fills, and only the open windows and the records of
// their screens can fill the table.
//
// Start and end 00 (a code only a wall past 15 rows or columns gives) are
// the exception: an unused record is all zero, so on a table that is not
// full record 1023 answers a lookup of 00-00, and screen 00's record lives
// there, past ListLeng, where no start reads it back. The used records of
// 00-00 that a drop leaves below record 1023 are hidden by it. On a full
// table the 00-00 record a lookup finds is a used one: the drop moves it to
// record 1023 when it is screen 00's record and its covering window is
// open (so the next window over screen 00 still closes that window), and
// drops it otherwise, closed; an open one stays in order like any open
// record, and a lookup of 00-00 then finds record 1023.

#include <cstdint>

#include "core/AppState.h"

namespace platform {
class IniFile;
}

namespace wall {

// The records an opening over start..end appends: one for each screen
// without a record of its own (none for a one-screen window, which shares
// its screen's record), and always one for the window (ListLeng grows by
// one also when the window's open record is used again).
int RecordsAdded(const core::AppState& s, uint8_t start, uint8_t end);
bool HasRoomFor(const core::AppState& s, uint8_t start, uint8_t end);

// The two drops above. Each moves the records it keeps down in order, in
// memory and in [WallPop]: the moved records' nine keys are written at
// their new indexes and every record key at or past the new ListLeng is
// deleted (unknown keys and lines stay). Records past the old ListLeng are
// left as they are. All in the operation of `ini`. Each returns how many
// records it dropped.
int DropUnreachedRecords(core::AppState& s, platform::IniFile& ini);
int DropRecordsNoFrameNeeds(core::AppState& s, platform::IniFile& ini);

// Room for an opening over start..end: when it is short of room, the first
// drop, then, still short, the second; false when the records still in use
// leave none.
bool MakeRoomFor(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end);

}  // namespace wall
