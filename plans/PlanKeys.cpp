/*
 * Moves a plan's matrix routing and screen sources between the settings file and the shared
 * AppState. LoadPlanKeys and SavePlanKeys both walk the matrix keys through ForEachInputKey. A
 * recall therefore reads the same entries a save wrote, for the same board model and R x C size.
 * Both reject plan indices outside the plan count and record the plan in [Wall] Wall_Mode.
 */
#include "plans/PlanKeys.h"

#include <algorithm>

#include "platform/IniFile.h"

namespace plans {

namespace {

// Indexed by the matrix type constants, so InputKey needs a type below kMatrixTypes.
const char* const kTypeNames[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};

// The matrix key entries of one type: R x C, four per screen for AV on model 9.
int InputEntries(const core::AppState& state, int type, int rows, int cols) {
    // Negative sizes clamp to 0, so a 2 x 3 wall gives 6 entries; on model 9, AV gets 24, capped
    // at kMapEntries.
    const int screens = std::clamp(rows, 0, core::kMaxRows) * std::clamp(cols, 0, core::kMaxCols);
    const bool model9 = state.BoardSel == 9;
    if (model9 && type == core::MatrixAV) return std::min(4 * screens, core::kMapEntries);
    if (model9 && type == core::MatrixYUV) return 0;
    return screens;
}

int Screens(const core::AppState& state) {
    return std::clamp(state.Setting.Row, 0, core::kMaxRows) * std::clamp(state.Setting.Col, 0, core::kMaxCols);
}

// The order of the matrix keys: model 9 every AV key first, then VGA and DVI
// entry by entry; other models AV, VGA, DVI, YUV entry by entry.
template <typename Visit>
void ForEachInputKey(const core::AppState& state, int rows, int cols, Visit visit) {
    if (state.BoardSel == 9) {
        for (int k = 0; k < InputEntries(state, core::MatrixAV, rows, cols); ++k) visit(core::MatrixAV, k);
        for (int k = 0; k < InputEntries(state, core::MatrixVGA, rows, cols); ++k) {
            visit(core::MatrixVGA, k);
            visit(core::MatrixDVI, k);
        }
        return;
    }
    // VGA's count stands for all four types, since off model 9 every type has the same R x C
    // count.
    for (int k = 0; k < InputEntries(state, core::MatrixVGA, rows, cols); ++k)
        for (int type : {core::MatrixAV, core::MatrixVGA, core::MatrixDVI, core::MatrixYUV}) visit(type, k);
}

}  // namespace

bool ValidPlan(int plan) { return plan >= 0 && plan < core::kPlanCount; }

QString SavedKey(int plan) { return QStringLiteral("Wall_Mode%1_En").arg(plan); }
QString NameKey(int plan) { return QStringLiteral("Wall_Mode%1").arg(plan); }
QString InputKey(int plan, int type, int entry) {
    return QStringLiteral("Wall_Mode%1Matrix_%2_InputStr%3").arg(plan).arg(kTypeNames[type]).arg(entry);
}
QString SourceKey(int plan, int screen) { return QStringLiteral("SrcMode%1Source%2").arg(plan).arg(screen); }

void LoadPlanKeys(platform::IniFile& ini, core::AppState& state, int plan, int rows, int cols) {
    if (!ValidPlan(plan)) return;
    ini.WriteInteger("Wall", "Wall_Mode", plan);
    ForEachInputKey(state, rows, cols, [&](int type, int k) {
        // A key missing from the file reads as 1.
        state.MatrixInputMap[type][k] = ini.ReadInteger("Matrix", InputKey(plan, type, k), 1);
    });
    // The source keys follow the stored Setting size, not the rows and cols passed in.
    for (int k = 0; k < Screens(state); ++k) {
        const int source = ini.ReadInteger("Unit1", SourceKey(plan, k), core::SrcNone);
        // Values outside 0 .. SrcNone, such as -1, are stored as SrcNone.
        state.ScreenSource[k] = uint8_t(source >= 0 && source <= core::SrcNone ? source : core::SrcNone);
        // Copies the loaded source into the plain [Unit1] Source<k> key.
        ini.WriteInteger("Unit1", QStringLiteral("Source%1").arg(k), state.ScreenSource[k]);
    }
}

void SavePlanKeys(platform::IniFile& ini, core::AppState& state, int plan, int rows, int cols) {
    if (!ValidPlan(plan)) return;
    state.CurrentPlan = uint8_t(plan);
    state.PlanSaved[plan] = 1;
    ini.WriteInteger("Wall", "Wall_Mode", plan);
    ini.WriteString("Wall", SavedKey(plan), QStringLiteral("1"));
    ForEachInputKey(state, rows, cols, [&](int type, int k) {
        ini.WriteInteger("Matrix", InputKey(plan, type, k), state.MatrixInputMap[type][k]);
    });
    for (int k = 0; k < Screens(state); ++k) ini.WriteInteger("Unit1", SourceKey(plan, k), state.ScreenSource[k]);
}

}  // namespace plans
