/*
 * Keeps one EndCut note per link in a static array. The Note functions add to a note only once
 * ProgramEnd::CutsTold reports that the end has begun. TellEndCuts prints one line for each link
 * that lost something, then clears every note.
 */
#include "core/EndCuts.h"

#include <array>

#include "core/AppState.h"
#include "core/LinkTexts.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"

namespace core {

namespace {

std::array<EndCut, kLinkCount>& Cuts() {
    static std::array<EndCut, kLinkCount> cuts;
    return cuts;
}

// The note of link n, where the moment takes one.
EndCut* NoteOf(int link) {
    // Link n uses slot n - 1. A link out of range, or a call before the end, gets no slot and
    // notes nothing.
    if (link < 1 || link > kLinkCount || !platform::ProgramEnd::CutsTold()) return nullptr;
    return &Cuts()[size_t(link - 1)];
}

}  // namespace

void NotePlanSaveCut(int link, int plan) {
    // A later plan save replaces the plan noted earlier.
    if (EndCut* cut = NoteOf(link); cut && plan > 0) cut->planSave = plan;
}

void NoteCloseFrameCut(int link) {
    if (EndCut* cut = NoteOf(link)) ++cut->closeFrames;
}

void NoteBytesDropped(int link, qint64 bytes) {
    if (EndCut* cut = NoteOf(link); cut && bytes > 0) cut->bytes += bytes;
}

// Reads the note whether or not the end has begun; a link out of range gives an empty note.
EndCut EndCutOf(int link) { return link >= 1 && link <= kLinkCount ? Cuts()[size_t(link - 1)] : EndCut{}; }

bool TellEndCuts(std::FILE* err) {
    bool told = false;
    const int language = App().Setting.Language;
    for (int n = 1; n <= kLinkCount; ++n) {
        const EndCut& cut = Cuts()[size_t(n - 1)];
        if (!cut.Any()) continue;
        const QString text = LinkCutAtEndText(language, n, YbCommDevice(n).PortNo(), cut);
        std::fprintf(err, "%s\n", text.toUtf8().constData());
        told = true;
    }
    std::fflush(err);
    // Clearing the notes means a second call prints nothing until new notes arrive.
    ForgetEndCuts();
    return told;
}

void ForgetEndCuts() { Cuts().fill(EndCut{}); }

}  // namespace core
