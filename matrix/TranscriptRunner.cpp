#include "matrix/TranscriptRunner.h"

#include "platform/ProgramEnd.h"
#include "platform/Seams.h"

namespace matrix {

void RunTranscript(const Transcript& transcript, const LinkWriter& writer) {
    for (const TranscriptStep& step : transcript.Steps()) {
        // Once the program ends the run ends at its next step.
        if (step.kind == TranscriptStep::Kind::Sleep) {
            if (!platform::PauseStep(step.ms)) return;
        } else if (!platform::ProgramEnd::StepsGoOn()) {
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
