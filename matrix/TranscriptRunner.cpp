#include "matrix/TranscriptRunner.h"

#include "core/Links.h"

namespace matrix {

void RunTranscript(const Transcript& transcript, const LinkWriter& writer) {
    for (const TranscriptStep& step : transcript.Steps()) {
        // After a fatal error or a stop signal the run ends at its next step.
        if (step.kind == TranscriptStep::Kind::Sleep) {
            if (!core::PauseUnlessHalted(step.ms)) return;
        } else if (core::LinksHalted()) {
            return;
        } else if (writer) {
            writer(step.link, step.bytes);
        }
    }
}

void RecordMapWrites(const Transcript& transcript, core::AppState& state) {
    for (const MapWrite& w : transcript.MapWrites()) {
        if (w.type < 0 || w.type >= core::kMatrixTypes || w.entry < 0 || w.entry >= core::kMapEntries) continue;
        state.MatrixInputMap[w.type][w.entry] = w.value;
    }
}

}  // namespace matrix
