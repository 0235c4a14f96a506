/*
 * Picks the AV link from the routing flags and turns one optional command into a send followed by
 * the AV matrix's delay.
 */
#include "camera/PtzSend.h"

#include "matrix/ProtocolCatalogue.h"
#include "matrix/protocols/TextFields.h"

namespace camera {

int AvLink(const core::LinkFlags& flags) {
    return matrix::LinkFor(matrix::GeneralLinkRule(core::MatrixAV), core::MatrixAV, flags);
}

matrix::Transcript PtzSend(const core::AppState& state, const std::optional<PtzCommand>& command) {
    if (!command) return {};
    matrix::CommandContext ctx;
    ctx.link = AvLink(state.Links);
    // The delay comes from the AV matrix's own configuration, whichever link is used.
    ctx.delayMs = matrix::DelayMs(state.Matrix[core::MatrixAV]);
    return matrix::CommandSteps(ctx, command->bytes, command->text);
}

}  // namespace camera
