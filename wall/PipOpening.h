#pragma once
// Opening a sub-window on the selected screens: its records, the layout and
// source frames to the boards, the matrix input that feeds it, and its
// rectangle in the roaming window's preview.

#include <array>
#include <cstdint>
#include <functional>

#include "core/AppState.h"
#include "core/BoardFrame.h"
#include "matrix/SwitchContext.h"
#include "wall/PopWindows.h"

namespace platform {
class IniFile;
}

namespace wall {

using core::CmdPIPSource;
using core::CmdPIPLayout;

// What the sub-window panel holds when a window opens.
struct PipChoice {
    int source = core::SrcNone;  // PipSource
    int sizeMode = 0;            // PipSizeMode 0..9: 10 % .. 100 %
    int posMode = 0;             // PipPosMode: 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 centre
    bool useMatrix = false;      // "使用矩阵"
    // Chosen item of each matrix input list, by MatrixSignalType; -1 none.
    std::array<int, core::kMatrixTypes> input{-1, -1, -1, -1};
};

// The switch request of the grid's selection for a matrix switch.
using SwitchRequestFor = std::function<matrix::SwitchRequest(int source, int input, int address)>;

// A sub-window's rectangle in a preview of previewWidth x previewHeight:
// (sizeMode + 1) tenths of it, placed by posMode from the free space left by
// a rectangle of placeWidth x placeHeight (centre rounded toward zero).
core::RoamRect PipRect(int sizeMode, int posMode, int previewWidth, int previewHeight, int placeWidth, int placeHeight);

// Switches the matrix input (with "使用矩阵"), sends the layout (new window
// only, then 200 ms) and the source to the selected screens; a new window
// then gets its final rectangle, also written to [Wall] IntPIP*, and 200 ms.
// Once the program ends (platform/ProgramEnd) it ends at its next step:
// false.
bool openPopWin(core::AppState& s, RoamView& view, platform::IniFile& ini, const PipChoice& choice, bool newWindow,
                const SwitchRequestFor& requestFor);

// "开子窗口" for the window start..end. Short of room in the record table it
// first drops the records no frame needs (wall/PopRoom, in the operation of
// `ini`); when the open windows and the records of their screens leave no
// room for those it adds, it tells the operator and does nothing else
// (false). Once the program
// ends it ends at its next step (false).
bool OpenSubWindow(core::AppState& s, RoamView& view, platform::IniFile& ini, const PipChoice& choice, uint8_t start,
                   uint8_t end, const SwitchRequestFor& requestFor);

// Writes the roaming window's rectangle to [Wall] IntPIPHPos .. IntPIPVSize.
void WriteRoamGeometry(platform::IniFile& ini, const core::RoamRect& r);

}  // namespace wall
