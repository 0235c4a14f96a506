/*
 * Wraps the board frame builders in one-call sends on the wall link, which is link 1. Most calls
 * address the boards through the current selection, which comes from a registered SelectionSource.
 * Every call reads CmdForm from the shared state, so the frame layout follows the setting at the
 * time of sending. Each call returns whatever the link send returns.
 */
#include "core/BoardCommands.h"

#include "core/AppState.h"
#include "core/Links.h"

namespace core {

namespace {

// This pointer is not owned here. The registered source must stay alive until it is replaced or
// cleared with null.
const SelectionSource* g_selection = nullptr;

bool SendOnWallLink(const QByteArray& frame) { return SendOnLink(1, frame); }

}  // namespace

void SetSelectionSource(const SelectionSource* source) { g_selection = source; }

// With no source registered, the default ScreenRect is used as the selection.
ScreenRect CurrentSelection() { return g_selection ? g_selection->Selection() : ScreenRect{}; }

bool ButtonIncDec(uint8_t command, uint8_t value) {
    return SendOnWallLink(
        BoardFrame(App().Setting.CmdForm, KindStep, FrameAddress::FromSelection(CurrentSelection()), command, value));
}

bool ButtonWrite(uint8_t command, uint32_t value) {
    return SendOnWallLink(
        BoardWriteFrame(App().Setting.CmdForm, FrameAddress::FromSelection(CurrentSelection()), command, value));
}

bool PopCmd(uint8_t start, uint8_t end, uint8_t command, uint8_t value) {
    const QByteArray frame = PopCmdFrame(App().Setting.CmdForm, start, end, command, value);
    // When the frame builder returns an empty frame, nothing is sent and the result is false.
    return !frame.isEmpty() && SendOnWallLink(frame);
}

bool ButtonIncDecAll(int command, int value) {
    return SendOnWallLink(
        BoardFrame(App().Setting.CmdForm, KindStep, FrameAddress::AllBoards(), uint8_t(command), uint8_t(value)));
}

bool ButtonWriteRGB(uint8_t red, uint8_t green, uint8_t blue) {
    // This frame and the ID frame below are built without reading CmdForm.
    return SendOnWallLink(BoardRgbFrame(CurrentSelection(), red, green, blue));
}

bool ButtonWriteDunraIDSet(uint32_t code, uint8_t mode, uint8_t row, uint8_t col, uint8_t rows, uint8_t cols) {
    return SendOnWallLink(BoardIdFrame(code, mode, row, col, rows, cols));
}

}  // namespace core
