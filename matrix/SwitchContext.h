#pragma once
// The inputs of a matrix switch: what the windows hand to MatrixControl
// (SwitchRequest), and what a protocol's one-output command is built from
// (CommandContext).

#include "core/AppState.h"
#include "core/BoardFrame.h"

namespace matrix {

// What the calling window provides for one MatrixControl call. The rest
// (configuration, wiring, link flags, switch type, controller model) is read
// from the shared state.
struct SwitchRequest {
    int source = core::SrcNone;  // SignalSource chosen; selects the matrix
    int input = 1;               // matrix input, counted from 1
    int address = 0;             // device address as the caller passes it
    core::ScreenRect selection;  // StringGrid1's selected cells, 0-based, inclusive
    int wallRows = 1;            // wall-size window: ComboBox1 index + 1
    int wallCols = 1;            // wall-size window: ComboBox2 index + 1
    // Controller model 9 only: the input-control window's last choices.
    int selectedSource = core::SrcNone;  // SelectedSource
    int sourceListIndex = -1;            // ComboBox18 position: 1..4 AV1..AV4, 5 the quad source
    int subSignalIndex = 0;              // suiComboBox1 position: 0 "NULL", 1..4 "AV1".."AV4"
};

// What a protocol's command for one output is built from. MakeCommandContext
// fills it from the shared state as the live switch does; plan recall may
// change fields (link, source) where its own rules differ.
struct CommandContext {
    core::MatrixSignalType type = core::MatrixAV;
    int code = 0;               // MatrixCompany
    int address = 0;            // the call's device address
    int switchType = 1;         // MatrixSwitchType, always 0..2
    core::MatrixConfig config;  // the type's stored ID, InputMax, size model, DelayTime
    int source = core::SrcNone; // SignalSource of the call (VGA 0 / RGB 1 matter to VGA protocols)
    int link = 1;               // link of the commands, 1..5
    int delayMs = 0;            // DelayTime, 0 when negative
    int settingRows = 1;        // Row and Col of the wall
    int settingCols = 1;
};

// MatrixSwitchType as the builders use it: a value outside 0..2 is taken as
// 1 (video), as the start-up loader does.
int ValidSwitchType(int stored);

// The context of the live switch for protocol `code` of `type`: the stored
// configuration and switch type, the protocol's link under the current
// flags, the type's delay.
CommandContext MakeCommandContext(const core::AppState& state, core::MatrixSignalType type, int code, int address,
                                  int source);

}  // namespace matrix
