#pragma once
// Runs a planned transcript: each send goes to the link writer, each wait
// through the Sleeper seam (platform::PauseStep), in order, on the calling
// thread. Once the program's end ends paced steps (platform/ProgramEnd: a
// stop signal, the close, a fatal error; a whole sequence under way, as a
// plan save, goes on for a bounded time but for a fatal error) the run ends
// at its next step, or within its pause or a send's wait for room.

#include <QByteArray>
#include <cstddef>
#include <functional>

#include "core/AppState.h"
#include "matrix/Transcript.h"

namespace matrix {

// Hands one package to serial link 1..5 (YbCommDevice1 .. YbCommDevice5)
// and says whether the link took it. It queues and returns, as WritePackage
// does (waiting only while the link has no room); the window layer wires it.
using LinkWriter = std::function<bool(int link, const QByteArray& bytes)>;

// The sends and waits of a transcript; a missing writer drops the sends but
// keeps the waits. Returns how many steps it took: all of them, or, where
// the program's end ended it, the index of the step it ended at (a pause,
// a send not begun, or a send whose wait for room the end ended). A send
// the link refused while the steps go on is taken, as it was handed.
std::size_t RunTranscript(const Transcript& transcript, const LinkWriter& writer);

// Writes the transcript's MatrixInputMap entries into the state; entries
// outside the maps are skipped.
void RecordMapWrites(const Transcript& transcript, core::AppState& state);

}  // namespace matrix
