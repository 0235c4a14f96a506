/*
 * Fills the CommandContext of one live switch from the shared state. The call supplies type, code,
 * address and source, and the state supplies the switch type, that type's configuration and delay,
 * the link and the wall's Row and Col.
 */
#include "matrix/SwitchContext.h"

#include "matrix/ProtocolCatalogue.h"

namespace matrix {

// A stored 7 or -1 becomes 1, while 0, 1 and 2 pass unchanged.
int ValidSwitchType(int stored) { return stored >= 0 && stored <= 2 ? stored : 1; }

CommandContext MakeCommandContext(const core::AppState& state, core::MatrixSignalType type, int code, int address,
                                  int source) {
    CommandContext ctx;
    ctx.type = type;
    ctx.code = code;
    ctx.address = address;
    ctx.switchType = ValidSwitchType(state.MatrixSwitchType);
    ctx.config = state.Matrix[type];
    ctx.source = source;
    const ProtocolRow* row = FindProtocol(type, code);
    // When no protocol row matches type and code, the link comes from the type's general link rule
    // instead of a row's own rule.
    ctx.link = row ? LinkFor(*row, state.Links) : LinkFor(GeneralLinkRule(type), type, state.Links);
    ctx.delayMs = DelayMs(ctx.config);
    ctx.settingRows = state.Setting.Row;
    ctx.settingCols = state.Setting.Col;
    return ctx;
}

}  // namespace matrix
