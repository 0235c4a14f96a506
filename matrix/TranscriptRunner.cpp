/*
 * Plays a transcript's steps in order through the pause seam and the link writer, returning the
 * index where the program's end stopped it. Copying its map writes into the state's MatrixInputMap
 * is a separate call.
 */
#include "matrix/TranscriptRunner.h"

#include "platform/ProgramEnd.h"
#include "platform/Seams.h"

namespace matrix {

std::size_t RunTranscript(const Transcript& transcript, const LinkWriter& writer) {
    const std::vector<TranscriptStep>& steps = transcript.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TranscriptStep& step = steps[i];
        // Once the program ends the run ends at its next step.
        if (step.kind == TranscriptStep::Kind::Sleep) {
            // PauseStep returning false means the end came during or before this pause, which is
            // counted as not taken.
            if (!platform::PauseStep(step.ms)) return i;
        } else if (!platform::ProgramEnd::StepsGoOn()) {
            return i;
        } else if (writer && !writer(step.link, step.bytes) && !platform::ProgramEnd::StepsGoOn()) {
            return i;
        }
    }
    return steps.size();
}

void RecordMapWrites(const Transcript& transcript, core::AppState& state) {
    for (const MapWrite& w : transcript.MapWrites()) {
        // A write with a type or entry outside the maps, such as entry -1, is skipped.
        if (w.type < 0 || w.type >= core::kMatrixTypes || w.entry < 0 || w.entry >= core::kMapEntries) continue;
        state.MatrixInputMap[w.type][w.entry] = w.value;
    }
}

}  // namespace matrix
