/*
 * Turns a switch request into a transcript of link commands by finding the source's matrix type,
 * the configured protocol's catalogue row and its registered implementation, then running that
 * implementation on a call that writes into the transcript. MatrixControl plans against the global
 * application state, records the plan's map writes, then runs it through the writer.
 * MatrixSwitchCommand builds one command straight from a context after checking its switch type
 * and delay.
 */
#include "matrix/MatrixSwitch.h"

#include <algorithm>

#include "matrix/ProtocolCatalogue.h"
#include "matrix/SwitchCall.h"

namespace matrix {

Transcript PlanMatrixSwitch(const core::AppState& state, const SwitchRequest& request,
                            const ProtocolRegistry& registry) {
    Transcript out;
    const std::optional<core::MatrixSignalType> type = MatrixTypeOfSource(request.source);
    // Each failed lookup here and below, from source type to catalogue row, registry entry or call
    // entry, returns an empty transcript, so nothing is sent.
    if (!type) return out;
    const int code = state.Matrix[*type].Company;
    const ProtocolRow* row = FindProtocol(*type, code);
    // A protocol marked NoSwitch sends nothing even when it has an implementation.
    if (!row || row->family == Family::NoSwitch) return out;
    const ProtocolImpl* impl = registry.Find(*type, code);
    if (!impl) return out;

    const CommandContext ctx = MakeCommandContext(state, *type, code, request.address, request.source);
    SwitchCall call(state, request, *row, ctx, out);
    if (!call.HasEntry()) return out;
    // A protocol with its own live handler drives the whole call; otherwise PerOutputLive builds
    // the commands with the protocol's command maker.
    if (impl->live)
        impl->live(call);
    else
        PerOutputLive(call, impl->command);
    return out;
}

void MatrixControl(const SwitchRequest& request, const LinkWriter& writer) {
    const Transcript plan = PlanMatrixSwitch(core::App(), request);
    // The plan's map writes are recorded before its commands run.
    RecordMapWrites(plan, core::App());
    RunTranscript(plan, writer);
}

std::optional<Transcript> MatrixSwitchCommand(const CommandContext& ctx, int input, int output,
                                              const ProtocolRegistry& registry) {
    const ProtocolRow* row = FindProtocol(ctx.type, ctx.code);
    if (!row || row->family == Family::NoSwitch) return std::nullopt;
    const ProtocolImpl* impl = registry.Find(ctx.type, ctx.code);
    if (!impl) return std::nullopt;
    CommandContext checked = ctx;
    checked.switchType = ValidSwitchType(ctx.switchType);
    // A negative delay is raised to 0 before the command maker sees it.
    checked.delayMs = std::max(ctx.delayMs, 0);
    return impl->command(checked, input, output);
}

}  // namespace matrix
