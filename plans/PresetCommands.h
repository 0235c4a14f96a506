#pragma once
// The preset commands of the matrices: for the protocols whose matrices keep
// plans of their own, the command that makes the matrix store its crosspoints
// as plan n (PresetSaveCommand) and the one that brings them back
// (PresetRecallCommand). The protocol's catalogue row names the kind of its
// preset commands (ProtocolRow::preset); one table here holds both commands
// of each kind, with the plan numbers each command can name, its own pauses
// and whether it goes out one byte per package.
//
// Preset commands go on the link of the row's preset link rule
// (ProtocolRow::presetLink), save and recall alike: by default the general
// rule (link 2 when MatrixUseComOnly is set, else the type's own link when its
// flag is set, else link 1).

#include <optional>

#include "core/AppState.h"
#include "matrix/ProtocolCatalogue.h"
#include "matrix/Transcript.h"

namespace plans {

// Whether protocol `code` of `type` recalls plans by a preset command, and
// whether it has a preset-save command (some kinds have only one of them).
bool HasPresetRecall(int type, int code);
bool HasPresetSave(int type, int code);

// The link rule of a protocol's preset commands.
matrix::LinkRule PresetLinkRule(int type, int code);

// The preset-recall command of the type's protocol for plan `plan` (0..15),
// with its own pauses and nothing else (no matrix delay): nullopt when the
// protocol has no preset recall; empty when the plan lies beyond the
// protocol's range or a number of the command has no form.
std::optional<matrix::Transcript> PresetRecallCommand(const core::AppState& state, int type, int plan);

// The preset-save command of the type's protocol for plan `plan`, with its
// own pauses; empty when there is none or the plan lies beyond its range.
matrix::Transcript PresetSaveCommand(const core::AppState& state, int type, int plan);

}  // namespace plans
