/*
 * Plans the input-control confirm as one transcript and stores its result per screen. The normal
 * form places the board command and pause before or after the matrix part according to
 * SwitchOrder. The roaming form sends the roaming window's source, move and size frames, then the
 * matrix part. Both forms share AppendMatrixPart, which adds the prefix frame (normal form only)
 * and the switch dispatch's own plan. StoreScreenSources then writes the chosen source into state
 * and the ini file.
 */
#include "matrix/SourceSwitch.h"

#include "core/BoardFrame.h"
#include "core/ReadBack.h"
#include "core/SourceTables.h"
#include "matrix/MatrixSwitch.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/IniFile.h"

namespace matrix {

namespace {

// The matrix part of either form: the prefix frame (normal form only) and
// the switch dispatch's own plan.
void AppendMatrixPart(Transcript& out, const core::AppState& state, const SourceSwitch& sw, bool prefix,
                      const ProtocolRegistry& registry) {
    // With no matrix input chosen, neither the prefix frame nor the switch goes, but the board
    // command still does.
    if (!sw.inputChosen) return;
    if (prefix)
        if (const std::optional<int> link = SourceSwitchPrefixLink(state, sw.request.source))
            out.Send(*link, MatrixPrefixFrame());
    // The switch needs Matrix_Use exactly 1, while the prefix link only needs it nonzero, so any
    // other nonzero value sends the prefix frame alone.
    if (state.Matrix_Use == 1) out.Append(PlanMatrixSwitch(state, sw.request, registry));
}

}  // namespace

// Board sources are the contiguous codes from SrcVGA up to, but not including, SrcNone.
bool IsBoardSource(int source) { return source >= core::SrcVGA && source < core::SrcNone; }

std::optional<int> SourceSwitchPrefixLink(const core::AppState& state, int source) {
    if (state.Matrix_Use == 0) return std::nullopt;
    const std::optional<core::MatrixSignalType> type = MatrixTypeOfSource(source);
    // A type whose own link flag is on gets no prefix frame, because the frame only goes on link 1
    // or the common link 2.
    if (!type || OwnLinkFlag(*type, state.Links)) return std::nullopt;
    const ProtocolRow* row = FindProtocol(*type, state.Matrix[*type].Company);
    if (!row || !row->prefixFrame) return std::nullopt;
    return state.Links.MatrixUseComOnly ? 2 : 1;
}

QByteArray SourceBoardFrame(const core::AppState& state, const SourceSwitch& sw) {
    const uint8_t command = sw.singleScreen ? CmdSingleSource : core::CmdMainSource;
    return core::BoardFrame(state.Setting.CmdForm, core::KindStep,
                            core::FrameAddress::FromSelection(sw.request.selection), command,
                            core::SourceToBoardCode(sw.request.source));
}

Transcript PlanSourceSwitch(const core::AppState& state, const SourceSwitch& sw, const ProtocolRegistry& registry) {
    Transcript out;
    if (!IsBoardSource(sw.request.source)) return out;
    const int order = state.Setting.SwitchOrder;
    const int pause = state.Setting.MatrixToScreenTime;
    // SwitchOrder 1 sends the board command, then the pause, then the matrix part; 0 sends the
    // matrix part, the pause, then the board command; any other value sends only the matrix part.
    if (order == 1) {
        out.Send(1, SourceBoardFrame(state, sw));
        out.Sleep(pause);
    }
    AppendMatrixPart(out, state, sw, /*prefix=*/true, registry);
    if (order == 0) {
        out.Sleep(pause);
        out.Send(1, SourceBoardFrame(state, sw));
    }
    return out;
}

Transcript PlanRoamSourceSwitch(const core::AppState& state, const SourceSwitch& sw, const RoamGeometry& geometry,
                                const ProtocolRegistry& registry) {
    Transcript out;
    if (!IsBoardSource(sw.request.source)) return out;
    // CurPopStart and CurPopEnd are kept as eight-bit screen numbers, the form PopCmdFrame and
    // RoamFrame take.
    const uint8_t start = state.CurPopStart;
    const uint8_t end = state.CurPopEnd;
    const QByteArray source = core::PopCmdFrame(state.Setting.CmdForm, start, end, CmdPIPSource,
                                                core::SourceToBoardCode(sw.request.source));
    if (!source.isEmpty()) out.Send(1, source);
    // Two separate waits, 1000 ms then 20 ms, come between the source command and the move frame.
    out.Sleep(kRoamSourcePauseMs);
    out.Sleep(kRoamResendPauseMs);
    // Position and size are sent as percentages of the preview area, computed from the window
    // rectangle.
    const core::RoamPercent move = core::RoamMovePercent(geometry.window, geometry.areaWidth, geometry.areaHeight);
    out.Send(1, core::RoamFrame(start, end, core::RoamMove, move.x, move.y));
    out.Sleep(kRoamMoveToSizeMs);
    const core::RoamPercent size = core::RoamSizePercent(geometry.window, geometry.areaWidth, geometry.areaHeight);
    out.Send(1, core::RoamFrame(start, end, core::RoamSize, size.x, size.y));
    AppendMatrixPart(out, state, sw, /*prefix=*/false, registry);
    return out;
}

void StoreScreenSources(core::AppState& state, platform::IniFile& ini, int source, const core::ScreenRect& selection,
                        const std::function<void(int row, int col)>& cellChanged) {
    const int rows = state.Setting.Row;
    const int cols = state.Setting.Col;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // The loop covers the Row x Col wall and skips cells outside the selection, so a
            // selection reaching past the wall is clipped to it.
            if (row < selection.Top || row > selection.Bottom || col < selection.Left || col > selection.Right) continue;
            const int k = core::ScreenIndex(row, col, cols);
            // Screens whose index falls outside the ScreenSource array are skipped, neither stored
            // nor reported.
            if (k < 0 || k >= core::kMaxScreens) continue;
            state.ScreenSource[size_t(k)] = uint8_t(source);
            // One ini key per screen, e.g. k = 5 writes "Source5" in section Unit1.
            ini.WriteInteger("Unit1", "Source" + QString::number(k), source);
            if (cellChanged) cellChanged(row, col);
        }
    }
}

}  // namespace matrix
