#pragma once
// Shared set-up of the text-command family tests: one live switch of one
// protocol described as a value, planned against a fresh shared state.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"

namespace texttest {

// Each type's DelayTime in these tests, so the transcript shows whose delay follows.
constexpr int kDelay[core::kMatrixTypes] = {10, 20, 30, 40};

using matrixtest::OwnFlag;
using matrixtest::SourceOf;

// One MatrixControl call of one protocol.
struct Switch {
    int type = core::MatrixAV;
    int code = 0;
    int switchType = 1;
    int input = 1;
    int address = 1;              // the call's address
    int rows = 1;
    int cols = 1;
    std::vector<int> wiring{};    // output map entries 0, 1, ...
    std::optional<core::ScreenRect> selection{};  // the whole wall when unset
    core::LinkFlags flags{};
    int storedId = 1;             // the type's stored ID
};

inline void Configure(const Switch& s) {
    core::App() = core::AppState();
    core::AppState& state = core::App();
    for (int type = 0; type < core::kMatrixTypes; ++type) state.Matrix[type].DelayTime = kDelay[type];
    state.Matrix[s.type].Company = s.code;
    state.Matrix[s.type].ID = s.storedId;
    state.MatrixSwitchType = uint8_t(s.switchType);
    state.Links = s.flags;
    int k = 0;
    for (int output : s.wiring) state.MatrixOutputMap[s.type][k++] = output;
}

inline matrix::SwitchRequest RequestOf(const Switch& s) {
    matrix::SwitchRequest r = matrixtest::WholeWall(SourceOf(s.type), s.input, s.address, s.rows, s.cols);
    if (s.selection) r.selection = *s.selection;
    return r;
}

// The whole transcript of the live switch.
inline std::string PlanSwitch(const Switch& s) {
    Configure(s);
    return matrix::PlanMatrixSwitch(core::App(), RequestOf(s)).Text().toStdString();
}

// The one-output command (MatrixSwitchCommand) under the same configuration.
inline std::string OneOutput(const Switch& s, int output) {
    Configure(s);
    const matrix::CommandContext ctx =
        matrix::MakeCommandContext(core::App(), core::MatrixSignalType(s.type), s.code, s.address, SourceOf(s.type));
    const std::optional<matrix::Transcript> t = matrix::MatrixSwitchCommand(ctx, s.input, output);
    return t ? t->Text().toStdString() : "not built";
}

// A constructor, not an aggregate: GCC 12 at -O3 warns falsely (maybe
// uninitialized) on arrays of the aggregate.
struct LiveCase {
    LiveCase(const char* name, Switch sw, std::string expected)
        : name(name), sw(std::move(sw)), expected(std::move(expected)) {}
    const char* name;
    Switch sw;
    std::string expected;
};

// Flag combinations of the link tables: none, MatrixUseComOnly alone, the
// type's own flag alone.
inline core::LinkFlags NoFlags() { return {}; }
inline core::LinkFlags CommonFlag() { return {1, 0, 0, 0, 0}; }

// Replaces every "L?" of a transcript template by the link's name.
inline std::string WithLink(std::string text, int link) {
    const std::string name = 'L' + std::to_string(link);
    for (size_t at = text.find("L?"); at != std::string::npos; at = text.find("L?", at + name.size()))
        text.replace(at, 2, name);
    return text;
}

}  // namespace texttest
