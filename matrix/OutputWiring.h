#pragma once
// Which matrix output feeds each screen (MatrixOutputMap): the wiring grid's
// cell texts, one-to-one and clear, the output windows' choices and the
// [Matrix] Matrix_<type>_OutputStr<entry> keys. Screen k's entries: one per
// screen (entry k), but on controller model 9 four AV entries 4k..4k+3 and
// two DVI entries 2k, 2k+1.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/AppState.h"

namespace platform {
class IniFile;
}

namespace matrix {

// Map entries of one screen: 4 AV and 2 DVI on model 9, else 1.
int EntriesPerScreen(core::MatrixSignalType type, bool model9);

// The text of screen k's cell when the grid is laid out: its entries in
// decimal, four AV entries joined by single blanks, two DVI entries by six.
QString WiringCellText(const core::MatrixMap& map, core::MatrixSignalType type, int screen, bool model9);

// The output windows' lists: "不接矩阵", then "矩阵输出1".."矩阵输出<count>".
QStringList OutputChoiceList(int count);
constexpr int kOutputChoices = 1000;        // the one-output window
constexpr int kModel9OutputChoices = 512;   // the four-output window

// Entries 0..screens-1 := 1..screens (one-to-one), or 0 (clear).
void WireOneToOne(core::MatrixMap& map, int screens);
void ClearWiring(core::MatrixMap& map, int screens);

// Screen k's entries := outputs (as many as the screen has); false, and
// nothing changed, for a screen outside the largest wall.
bool SetScreenOutputs(core::MatrixMap& map, core::MatrixSignalType type, int screen, bool model9,
                      const std::vector<int>& outputs);

// The output keys of a rows x cols wall: for each screen AV, VGA, DVI, YUV;
// on model 9 the AV entries 0..4*screens-1, then the DVI entries
// 0..2*screens-1, and no VGA or YUV keys.
void WriteOutputMaps(platform::IniFile& ini, const std::array<core::MatrixMap, core::kMatrixTypes>& maps, int rows,
                     int cols, bool model9);

}  // namespace matrix
