#pragma once
// Room in the pop-window record table (wall/PopWindows): how many records an
// opening appends, and the records that no lookup reaches any more, dropped
// to make room.
//
// A record is reached when GetPopIndex can find it (no later record of the
// table, used or not, has its start and end) or when PopList lists it (it is
// open). The others are dropped: the closed records hidden by a later one
// with the same key (a window reopened, a screen's record reset under a
// one-screen window), and the closed records whose start and end are both
// 00, a code only a wall past 15 rows or columns gives: an unused record is
// all zero, so once the table is not full one answers for that key, as it
// does on every table that is not full. The kept records keep their order;
// every lookup finds the same content as before, PopList lists the same
// records in the same order, and each opening sends the same frames.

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

// Drops the used records that no lookup reaches, moving the rest down in
// order, in memory and in [WallPop]: the moved records' nine keys are
// written at their new indexes and every record key at or past the new
// ListLeng is deleted (unknown keys and lines stay). Records past the old
// ListLeng are left as they are. All in the operation of `ini`. Returns how
// many records were dropped.
int DropUnreachedRecords(core::AppState& s, platform::IniFile& ini);

// Room for an opening over start..end, dropping unreached records when it
// is short of it; false when the records still in use leave none.
bool MakeRoomFor(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end);

}  // namespace wall
