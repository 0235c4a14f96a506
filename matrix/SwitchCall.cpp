/*
 * SwitchCall holds one switch call's state and walks the selected screens of the wall, turning
 * each into an entry of the type's output map. Hooks let a live emitter record map values, see
 * each screen, and act once per distinct output. On controller model 9, each screen's entry is
 * chosen by Model9Entry. The free helpers build two common live patterns: walking only the outputs
 * a predicate accepts, and sending one command per new output.
 */
#include "matrix/SwitchCall.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace matrix {

namespace {
constexpr int kModel9Board = 9;
}

// Examples: a DVI matrix with SrcHDMI gives entry 1. For an AV matrix with StoredSource, SrcAV + 2
// gives position 3, so entry 2; position 5 takes subSignalIndex 1..4 as entries 0..3.
std::optional<int> Model9Entry(Model9Rule rule, int type, const SwitchRequest& request) {
    if (rule == Model9Rule::None) return std::nullopt;
    if (type == core::MatrixDVI) {
        if (request.selectedSource == core::SrcDVI) return 0;
        if (request.selectedSource == core::SrcHDMI) return 1;
        return std::nullopt;
    }
    if (type != core::MatrixAV) return std::nullopt;
    // Position in the model-9 source list: 1..4 AV1..AV4, 5 the quad source.
    const int position = rule == Model9Rule::SourceList ? request.sourceListIndex
                                                        : request.selectedSource - core::SrcAV + 1;
    if (position >= 1 && position <= 4) return position - 1;
    if (position == 5 && request.subSignalIndex >= 1 && request.subSignalIndex <= 4)
        return request.subSignalIndex - 1;
    return std::nullopt;
}

SwitchCall::SwitchCall(const core::AppState& state, const SwitchRequest& request, const ProtocolRow& row,
                       const CommandContext& context, Transcript& out)
    : state_(state), request_(request), row_(row), ctx_(context), out_(out) {
    // Clamping keeps the walk inside kMaxRows x kMaxCols whatever the request carries.
    rows_ = std::clamp(request.wallRows, 0, core::kMaxRows);
    cols_ = std::clamp(request.wallCols, 0, core::kMaxCols);
    if (state.BoardSel == kModel9Board && row.model9 != Model9Rule::None &&
        (row.type == core::MatrixAV || row.type == core::MatrixDVI)) {
        model9_ = true;
        const std::optional<int> j = Model9Entry(row.model9, row.type, request);
        hasEntry_ = j.has_value();
        model9Entry_ = j.value_or(0);
    }
}

bool SwitchCall::EntryOf(int row, int col, int* entry) const {
    long long e;
    if (model9_) {
        // The model-9 layout counts screens by Setting.Col, not the request's wall width: AV has
        // four entries per screen, DVI two. E.g. row 1, col 2, Col 4 gives s = 6, so AV entry 24 +
        // choice.
        const long long s = (long long)row * state_.Setting.Col + col;
        e = row_.type == core::MatrixAV ? 4 * s + model9Entry_ : 2 * s + model9Entry_;
    } else {
        e = (long long)row * cols_ + col;
    }
    // The product is taken in long long so a large index cannot overflow; an entry outside the map
    // makes the cell count as unselected.
    if (e < 0 || e >= core::kMapEntries) return false;
    *entry = int(e);
    return true;
}

void SwitchCall::Walk(const WalkHooks& hooks) {
    // Without a model-9 entry, nothing is walked: no records and no hooks.
    if (!hasEntry_) return;
    const core::ScreenRect& sel = request_.selection;
    const core::MatrixMap& outputs = state_.MatrixOutputMap[row_.type];
    std::unordered_set<int> seen;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            int entry = 0;
            // A cell counts only if it is selected, maps to a valid entry, and that entry holds an
            // output above 0.
            if (sel.Top <= r && r <= sel.Bottom && sel.Left <= c && c <= sel.Right && EntryOf(r, c, &entry) &&
                outputs[entry] > 0) {
                const int output = outputs[entry];
                if (hooks.recordMap) out_.Record(row_.type, entry, MapValue());
                if (hooks.screen) hooks.screen(Screen{r, c, entry, output});
                // The seen set fires newOutput once per distinct output, at its first screen in
                // row-major order.
                if (seen.insert(output).second && hooks.newOutput) hooks.newOutput(output);
            }
            // afterCell runs for every wall cell, selected or not; its last flag is true only for
            // the bottom-right cell.
            if (hooks.afterCell) hooks.afterCell(Cell{r, c, r == rows_ - 1 && c == cols_ - 1});
        }
    }
}

void SwitchCall::WalkOutputs(const std::function<void(int output)>& newOutput) {
    WalkHooks hooks;
    hooks.newOutput = newOutput;
    Walk(hooks);
}

bool SwitchCall::WholeWallSelected() const {
    const core::ScreenRect& sel = request_.selection;
    return rows_ > 0 && cols_ > 0 && sel.Top == 0 && sel.Left == 0 && sel.Bottom == rows_ - 1 &&
           sel.Right == cols_ - 1;
}

void SwitchCall::RecordWholeWall() {
    // Records entries 0 .. rows*cols-1, capped at the map size, in the plain row-major layout even
    // on model 9.
    const int count = std::min(rows_ * cols_, core::kMapEntries);
    for (int k = 0; k < count; ++k) out_.Record(row_.type, k, MapValue());
}

int SwitchCall::MapValue() const { return matrix::MapValue(row_.inputMap, request_.input); }

void WalkCarriedOutputs(SwitchCall& call, const std::function<bool(int output)>& carried,
                        const std::function<void(int output)>& newOutput) {
    SwitchCall::WalkHooks hooks;
    hooks.recordMap = false;
    // With recordMap off, only the screens whose output the predicate accepts get their entry
    // recorded.
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        if (carried(screen.output)) call.Out().Record(call.Row().type, screen.entry, call.MapValue());
    };
    hooks.newOutput = [&](int output) {
        if (carried(output)) newOutput(output);
    };
    call.Walk(hooks);
}

void PerOutputLive(SwitchCall& call, const CommandBuilder& command) {
    std::unordered_map<int, bool> sent;  // output -> its command went out
    SwitchCall::WalkHooks hooks;
    hooks.recordMap = false;
    hooks.screen = [&](const SwitchCall::Screen& screen) {
        auto it = sent.find(screen.output);
        if (it == sent.end()) {
            const Transcript steps = command(call.Context(), call.Input(), screen.output);
            // Each output's command is built once; if it produced no send, none of that output's
            // screens are recorded.
            it = sent.emplace(screen.output, steps.SendCount() > 0).first;
            call.Append(steps);
        }
        if (it->second) call.Out().Record(call.Row().type, screen.entry, call.MapValue());
    };
    call.Walk(hooks);
}

}  // namespace matrix
