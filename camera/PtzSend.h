#pragma once
// Sending a camera or display command: on the AV matrix's link, by the AV
// link rule (link 2 when MatrixUseComOnly or AVMatrixUseComOnly is set, else
// the wall link).

#include <optional>

#include "camera/PtzCommands.h"
#include "core/AppState.h"
#include "matrix/Transcript.h"

namespace camera {

// The link of camera and display commands under the routing flags.
int AvLink(const core::LinkFlags& flags);

// One send of the command on the AV link, then the AV matrix's delay; no
// steps when there is no command.
matrix::Transcript PtzSend(const core::AppState& state, const std::optional<PtzCommand>& command);

}  // namespace camera
