#pragma once
// What the program's end cut that was meant to go out on the links: a whole
// sequence cut at its bound (a plan save), a window's close frame not taken,
// bytes the links' drain dropped. Noted only once the end has begun
// (platform::ProgramEnd::CutsTold); told at the run's end on standard error,
// one line per link, in the window language (the texts in core/LinkTexts).

#include <QtGlobal>
#include <cstdio>

namespace core {

// What one link lost at the end.
struct EndCut {
    int planSave = 0;      // the plan (1..16) whose save had sends left here; 0 none
    int closeFrames = 0;   // windows' close frames not taken
    qint64 bytes = 0;      // bytes handed over that the drain dropped

    bool Any() const { return planSave != 0 || closeFrames != 0 || bytes != 0; }
};

// Links outside 1..5, nothing to note, or a moment outside the end note nothing.
void NotePlanSaveCut(int link, int plan);
void NoteCloseFrameCut(int link);
void NoteBytesDropped(int link, qint64 bytes);

// What link n lost so far.
EndCut EndCutOf(int link);

// One line per link that lost something, in the window language, then the
// notes are forgotten. True when a line was told.
bool TellEndCuts(std::FILE* err = stderr);
// Forgets every note (a run's start).
void ForgetEndCuts();

}  // namespace core
