/*
 * Sums the sleep steps of transcripts and, for a matrix type, finds the protocol whose plan saves
 * pause longest.
 */
#include "tests/support/plans/LongestPlanSave.h"

#include "core/AppState.h"
#include "matrix/ProtocolCatalogue.h"
#include "plans/PlanSave.h"

namespace planstest {

int PausesMs(const matrix::Transcript& t) {
    int ms = 0;
    for (const matrix::TranscriptStep& step : t.Steps())
        if (step.kind == matrix::TranscriptStep::Kind::Sleep) ms += step.ms;
    return ms;
}

int ProtocolWithLongestPlanSave(int type, const std::function<bool(int code)>& keep) {
    // bestMs starts at -1 so the first kept protocol wins even with 0 ms of pauses; with none
    // kept, 0 is returned.
    int best = 0, bestMs = -1;
    for (int code = 0; code < matrix::ProtocolCount(type); ++code) {
        if (keep && !keep(code)) continue;
        core::AppState one;
        one.Matrix_Use = 1;
        one.Matrix[type].Company = code;
        for (int plan = 0; plan < core::kPlanCount; ++plan) {
            // Strictly greater: on a tie the lower protocol code stays.
            if (const int ms = PausesMs(plans::PlanSaveCommands(one, plan)); ms > bestMs) {
                bestMs = ms;
                best = code;
            }
        }
    }
    return best;
}

}  // namespace planstest
