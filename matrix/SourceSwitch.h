#pragma once
// The input-control window's confirm, planned as one transcript.
//
// Normal form (the grid's selection): with SwitchOrder 1 the board command
// and MatrixToScreenTime ms; the prefix frame some matrices want; the matrix
// switch; with SwitchOrder 0 the pause and then the board command. Roaming
// form (the current roaming window CurPopStart..CurPopEnd): its source
// command, 1000 + 20 ms, its position, 300 ms, its size, then the matrix
// switch. The matrix part is PlanMatrixSwitch's, nothing of it is decided here.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/AppState.h"
#include "core/BoardFrame.h"
#include "core/RoamFrame.h"
#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchContext.h"
#include "matrix/Transcript.h"

namespace platform {
class IniFile;
}

namespace matrix {

constexpr uint8_t CmdSingleSource = 0x31;   // source of a screen on its own (单屏模式)
using core::CmdPIPSource;      // source of a sub-window

// Pauses of the roaming form, in ms.
constexpr int kRoamSourcePauseMs = 1000;
constexpr int kRoamResendPauseMs = 20;
constexpr int kRoamMoveToSizeMs = 300;

struct SourceSwitch {
    // The source (SelectedSource), the matrix input and address, the grid's
    // selection and the wall for the switch dispatch and the board command.
    SwitchRequest request;
    bool singleScreen = false;   // CmdSingleSource in place of CmdMainSource
    // The matrix-input list of the source's type has an entry selected; when
    // not, neither the prefix frame nor the matrix switch goes.
    bool inputChosen = true;
};

// A source a board can show (0..11); SrcNone and anything else is none.
bool IsBoardSource(int source);

// The link of MatrixPrefixFrame before a switch of `source`, or none: only
// while Matrix_Use is not 0, for a source of a type whose protocol wants the
// frame and whose own link flag is off; link 2 with MatrixUseComOnly, else 1.
std::optional<int> SourceSwitchPrefixLink(const core::AppState& state, int source);

// The board command of the normal form: FB B0 for the request's selection,
// 0x30 (0x31 on its own) with the source's board code, in CmdForm's layout.
QByteArray SourceBoardFrame(const core::AppState& state, const SourceSwitch& sw);

// The normal form. A source that is no board source (SrcNone: none chosen)
// plans nothing. A SwitchOrder other than 0 and 1 sends no board command
// and no pause.
Transcript PlanSourceSwitch(const core::AppState& state, const SourceSwitch& sw,
                            const ProtocolRegistry& registry = Protocols());

// Where the roaming window stands in its preview: the rectangle Panel3 on
// the grid suiStringGrid1 of areaWidth x areaHeight pixels.
struct RoamGeometry {
    core::RoamRect window;
    int areaWidth = 0;
    int areaHeight = 0;
};

// The roaming form: never the board command, the prefix frame or SwitchOrder.
// The source command is not sent while CurPopStart..CurPopEnd names no
// screen; the two roaming frames always go, in the 8-byte form.
Transcript PlanRoamSourceSwitch(const core::AppState& state, const SourceSwitch& sw, const RoamGeometry& geometry,
                                const ProtocolRegistry& registry = Protocols());

// The normal form's storage: every screen of the Row x Col wall inside the
// selection gets `source` in ScreenSource and [Unit1] "Source"<k>, then
// cellChanged(row, col).
void StoreScreenSources(core::AppState& state, platform::IniFile& ini, int source, const core::ScreenRect& selection,
                        const std::function<void(int row, int col)>& cellChanged);

}  // namespace matrix
