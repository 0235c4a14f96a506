#pragma once
// The program's end in one place: the phase a run is in, what each phase
// allows, how long the end may take, and the one way to wait in it. Every
// part that acts otherwise once the program ends asks here; nothing else
// keeps an "ending" flag, the first stop signal's moment or the end's.
//
// The end begins at the first stop signal or at the main window's close,
// whichever comes first (EndBegan); every bound of the end below counts
// from that moment, so a plain close ends within the same worst case as a
// stop. The close hides every window as it begins, before anything of it
// waits (windows/Forms.h, CloseForms).
//
//   phase       begins at                  paced steps  sends        links may  boxes and   saves of the settings file
//                                                                     open       notices
//   Running     the run's start            go on        taken        yes        shown       wait once per incident, tell
//   StopSeen    the first stop signal      end (1)      a whole      no         none        only try, tell nothing (2)
//                                                       sequence's (1),
//                                                       a close
//                                                       action's (3)
//   Closing     the main window's close    end (1)      taken (3)    no         shown (4)   only try, tell nothing (2)
//   AfterFatal  a fatal error              end          none         no         shown (4)   none: writes are held
//   Over        the run's end: after the   end          none         no         none        only try, tell nothing
//               close's wait, its box and
//               the windows' end
//
// Who begins them: RunProgram (BeginRun, RunIsOver), the stop signals'
// handler (StopCame), the main window's close event (CloseBegins) and
// HaltProgram (FatalErrorCame). A fatal error holds over every other
// phase, the run's end over the close, the close over a stop signal.
//
// (1) A whole sequence that has begun (while a WholeSequence made in
//     Running lives: a plan save) takes its steps and sends to its end,
//     pauses and waits for room included, so that nothing is half saved;
//     but for at most kWholeSequenceRunsOn after the end began: a pause or
//     a wait for room under way then is cut. A fatal error or the run's end
//     ends it too.
// (2) The close then makes the one wait for another program's lock and
//     tells what is left (IniFile::SaveUnsaved): an EndWait, which a stop
//     signal that comes during it cuts short.
// (3) The close's own frames: the sends of a window's close action (while a
//     CloseAction lives; platform/windows/Form.h). Such a send keeps its
//     place after what was queued before it. While the program runs (a
//     window closed then) it waits for room as any send does, up to its
//     link's bound for a line held shut; once the end began it waits until
//     EndWaitsEndBy() (an EndWait) or until its link is closed or lost,
//     a line held shut notwithstanding.
// (4) None once a stop signal came, in any phase: nobody may be there to
//     answer, and a box would only flash.
//
// What the end cuts is told (CutsTold: from a stop signal or the close on,
// not after a fatal error): what was meant to go out and did not (a whole
// sequence cut at its bound, a close action's frame not taken, bytes the
// links' drain drops) goes to standard error at the run's end, one line per
// link (core/EndCuts.h). While the program runs, a refused send is told by
// the link's notice instead (core/Links.h).
//
// A paced step is a pause between two steps of a sequence (PauseStep in
// platform/Seams.h), a send's wait for room on a link (core::SendOnLink),
// or a step itself; a paced sequence checks StepsGoOn before each send.
//
// How long the end takes, from its beginning (the first stop signal or the
// main window's close) to the process's end (the build checks the sum
// against StopSignals::kGrace in ProgramEnd.cpp):
//
//   a whole sequence under way goes on         at most kWholeSequenceRunsOn  4 s
//   the end's waits (EndWait): the close's      end by kEndWaitsWithin        5 s after the end began at the latest
//     frames' waits for room, then the close's
//     one wait for another program's lock
//     (a whole sequence and the close's steps come before them, inside those 5 s)
//   the links send what they were handed        at most SerialLink::kCloseDrain 1 s, all links side by side
//   the close's own steps, destroying the        kEndSteps                     1 s allowed: none of them waits
//     windows, the process's exit
//   in all                                      kWorstEnd                     7 s, kEndMargin (3 s) under the grace
//
// The sum leaves out the time the disk takes to write the settings file: on
// a disk that takes seconds for one write the end takes longer, and the
// margin under the grace covers about 3 s of it.
//
// The state is reset in one place, BeginRun; it resets this state only. A
// test that starts a run again after one (a fatal error halts the links and
// ends every loop) calls testsupport::StartCleanRun
// (tests/support/windows/CleanRun.h), which also makes the links anew and
// lets loops run. Everything here may be asked from any thread; StopCame,
// Stops, SinceFirstStop, EndBegan and SinceEndBegan are safe in a signal
// handler.

#include <chrono>

namespace platform {

class ProgramEnd {
public:
    enum class Phase { Running, StopSeen, Closing, AfterFatal, Over };

    // The bounds of the end after its beginning (the table above).
    static constexpr std::chrono::milliseconds kWholeSequenceRunsOn{4000};
    static constexpr std::chrono::milliseconds kEndWaitsWithin{5000};
    static constexpr std::chrono::milliseconds kEndSteps{1000};
    static constexpr std::chrono::milliseconds kWorstEnd{7000};
    static constexpr std::chrono::milliseconds kEndMargin{3000};

    // The phases' beginnings. BeginRun: a run starts (Running, no stop
    // counted, no whole sequence under way).
    static void BeginRun();
    // A stop signal came (platform/StopSignals); returns how many came in
    // this run before it. The first one's moment is kept, here only.
    static int StopCame();
    // The main window's close begins (TForm1::closeEvent).
    static void CloseBegins();
    static void FatalErrorCame();
    static void RunIsOver();

    static Phase Now();
    // Stop signals in this run.
    static int Stops();
    // Time since the first stop signal of this run; zero while none came.
    static std::chrono::nanoseconds SinceFirstStop();
    // The end began: a stop signal or the main window's close came. Its
    // moment is the first of the two; zero before it.
    static bool EndBegan();
    static std::chrono::nanoseconds SinceEndBegan();

    // What the phase of the moment allows (the table above).
    static bool StepsGoOn();
    static bool SendsTaken();
    static bool LinksMayOpen();
    static bool BoxesShown();
    static bool SettingsSavesWaitAndTell();
    static bool SettingsWritesHeld();
    // What the end cuts is told (the note on cuts above).
    static bool CutsTold();

    // The moment by which the end's waits end: kEndWaitsWithin after the
    // end began; time_point::max() before it.
    static std::chrono::steady_clock::time_point EndWaitsEndBy();

    // A wait's condition to give up: true once a stop signal comes after
    // this call (one that came before leaves the wait whole).
    class StopAfterNow {
    public:
        StopAfterNow() : stops_(Stops()) {}
        bool operator()() const { return Stops() != stops_; }

    private:
        int stops_;
    };

    // A wait of the end's own: a close action's send waiting for room, the
    // close's wait for another program's lock. It goes on for at most `most`
    // from its making and, once the end began, never past EndWaitsEndBy(),
    // so that the build's sum holds every such wait; a fatal error ends it.
    // Cut::ByALaterStop: a stop signal that comes after its making ends it
    // too. PauseStep (platform/Seams.h) ends at once during the end, but in
    // a whole sequence: so a wait in the close (a close action's, the close's
    // own) is an EndWait, never a pause.
    class EndWait {
    public:
        enum class Cut { AtTheDeadline, ByALaterStop };
        static constexpr std::chrono::milliseconds kUnbounded = std::chrono::milliseconds::max();

        explicit EndWait(std::chrono::milliseconds most = kUnbounded, Cut cut = Cut::AtTheDeadline);
        bool GoesOn() const;
        // Until its deadline as known now (the end's beginning may bring
        // it nearer); zero once over, kUnbounded while it has none.
        std::chrono::milliseconds Left() const;

    private:
        std::chrono::steady_clock::time_point Deadline() const;

        std::chrono::steady_clock::time_point until_;
        Cut cut_;
        StopAfterNow laterStop_;
    };

    // A window's close action, for its lifetime: its sends are the close's
    // own frames (note 3).
    class CloseAction {
    public:
        CloseAction();
        ~CloseAction();
        CloseAction(const CloseAction&) = delete;
        CloseAction& operator=(const CloseAction&) = delete;
    };
    static bool InCloseAction();

    // A sequence that runs whole once begun (a plan save, on the matrices
    // and the boards), for its lifetime. Begun() is false when the program
    // was no longer running as it was made: such a sequence does nothing.
    class WholeSequence {
    public:
        WholeSequence();
        ~WholeSequence();
        WholeSequence(const WholeSequence&) = delete;
        WholeSequence& operator=(const WholeSequence&) = delete;
        bool Begun() const { return begun_; }

    private:
        bool begun_;
    };
};

}  // namespace platform
