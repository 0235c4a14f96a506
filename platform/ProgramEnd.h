#pragma once
// The program's end in one place: the phase a run is in, what each phase
// allows, and how long the end may take. Every part that acts otherwise
// once the program ends asks here; nothing else keeps an "ending" flag.
//
//   phase       begins at                  paced steps  sends        links may  boxes and   saves of the settings file
//                                                                     open       notices
//   Running     the run's start            go on        taken        yes        shown       wait once per incident, tell
//   StopSeen    the first stop signal      end (1)      a whole      no         none        only try, tell nothing (2)
//                                                       sequence's (1)
//   Closing     the main window's close    end (1)      taken (3)    no         shown (4)   only try, tell nothing (2)
//   AfterFatal  a fatal error              end          none         no         shown (4)   none: writes are held
//   Over        the close's steps done     end          none         no         none        only try, tell nothing
//
// Who begins them: RunProgram (BeginRun, RunIsOver), the stop signals'
// handler (StopCame), the main window's close event (CloseBegins) and
// HaltProgram (FatalErrorCame). A fatal error holds over every other
// phase, the run's end over the close, the close over a stop signal.
//
// (1) A whole sequence that has begun (while a WholeSequence made in
//     Running lives: a plan save) takes its steps and sends to its end,
//     pauses and waits for room included, so that nothing is half saved;
//     but for at most kWholeSequenceRunsOn after the first stop signal. A
//     fatal error or the run's end ends it too.
// (2) The close then makes the one wait for another program's lock and
//     tells what is left (IniFile::SaveUnsaved); a stop signal during a
//     wait for another program's lock ends it (StopAfterNow), and after a
//     stop signal that wait ends by EndWaitsEndBy() at the latest.
// (3) The close's own frames: the windows' close actions (platform/windows/
//     Form.h). A frame that finds its link's queue full is not sent: the
//     wait for room ends as paced steps do.
// (4) None once a stop signal came, in any phase: nobody may be there to
//     answer, and a box would only flash.
//
// A paced step is a pause between two steps of a sequence (PauseStep in
// platform/Seams.h), a send's wait for room on a link (core::SendOnLink),
// or a step itself; the sequences check StepsGoOn.
//
// How long the end takes, from the first stop signal to the process's end
// (the build checks the sum against StopSignals::kGrace in ProgramEnd.cpp):
//
//   a whole sequence under way goes on         at most kWholeSequenceRunsOn  4 s
//   the close's one wait for another program    ends kEndWaitsAfterStop        5 s after the stop at the latest
//     (a whole sequence and the close's steps come before it, inside those 5 s)
//   the links send what they were handed        at most SerialLink::kCloseDrain 1 s, all links side by side
//   the close's own steps, destroying the        kEndSteps                     1 s allowed: none of them waits
//     windows, the process's exit
//   in all                                      kWorstEnd                     7 s, kEndMargin (3 s) under the grace
//
// The state is reset in one place, BeginRun; it resets this state only. A
// test that starts a run again after one (a fatal error halts the links and
// ends every loop) calls testsupport::StartCleanRun
// (tests/support/windows/CleanRun.h), which also makes the links anew and
// lets loops run. Everything here may be asked from any thread; StopCame and
// Stops are safe in a signal handler.

#include <chrono>

namespace platform {

class ProgramEnd {
public:
    enum class Phase { Running, StopSeen, Closing, AfterFatal, Over };

    // The bounds of the end after the first stop signal (the table above).
    static constexpr std::chrono::milliseconds kWholeSequenceRunsOn{4000};
    static constexpr std::chrono::milliseconds kEndWaitsAfterStop{5000};
    static constexpr std::chrono::milliseconds kEndSteps{1000};
    static constexpr std::chrono::milliseconds kWorstEnd{7000};
    static constexpr std::chrono::milliseconds kEndMargin{3000};

    // The phases' beginnings. BeginRun: a run starts (Running, no stop
    // counted, no whole sequence under way).
    static void BeginRun();
    // A stop signal came (platform/StopSignals); returns how many came in
    // this run before it. The first one's moment is kept.
    static int StopCame();
    static void CloseBegins();
    static void FatalErrorCame();
    static void RunIsOver();

    static Phase Now();
    // Stop signals in this run.
    static int Stops();

    // What the phase of the moment allows (the table above).
    static bool StepsGoOn();
    static bool SendsTaken();
    static bool LinksMayOpen();
    static bool BoxesShown();
    static bool SettingsSavesWaitAndTell();
    static bool SettingsWritesHeld();

    // The moment by which the end's waits end: kEndWaitsAfterStop after the
    // first stop signal; time_point::max() while none came.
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
