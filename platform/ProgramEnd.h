#pragma once
// The program's end in one place: the phase a run is in and what each phase
// allows. Every part that acts otherwise once the program ends asks here;
// nothing else keeps an "ending" flag.
//
//   phase       begins at                  paced steps  sends        links  boxes and   saves of the settings file
//                                                                     open   notices
//   Running     the run's start            go on        taken        yes    shown       wait once per incident, tell
//   StopSeen    the first stop signal      end (1)      a save's (1) no     none        only try, tell nothing (2)
//   Closing     the main window's close    end (1)      taken (3)    no     shown (4)   only try, tell nothing (2)
//   AfterFatal  a fatal error              end          none         no     shown (4)   none: writes are held
//   Over        the close's steps done     end          none         no     none        only try, tell nothing
//
// Who begins them: RunProgram (BeginRun, RunIsOver), the stop signals'
// handler (StopCame), the main window's close event (CloseBegins) and
// HaltProgram (FatalErrorCame). A fatal error holds over every other
// phase, the run's end over the close, the close over a stop signal.
//
// (1) A save that has begun (while a Save made in Running lives) takes its
//     steps and sends to its end, pauses included, so that nothing is half
//     saved; a fatal error or the run's end ends it too.
// (2) The close then makes the one wait for another program's lock and
//     tells what is left (IniFile::SaveUnsaved); a stop signal during a
//     wait for another program's lock ends it (StopAfterNow).
// (3) The close's own frames: the windows' close actions.
// (4) None once a stop signal came, in any phase: nobody may be there to
//     answer, and a box would only flash.
//
// A paced step is a pause between two steps of a sequence (PauseStep in
// platform/Seams.h) or a step itself; the sequences check StepsGoOn.
//
// The state is reset in one place, BeginRun. Everything here may be asked
// from any thread; StopCame and Stops are safe in a signal handler.

namespace platform {

class ProgramEnd {
public:
    enum class Phase { Running, StopSeen, Closing, AfterFatal, Over };

    // The phases' beginnings. BeginRun: a run starts (Running, no stop
    // counted, no save under way).
    static void BeginRun();
    // A stop signal came (platform/StopSignals); returns how many came in
    // this run before it.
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
    static bool LinksOpen();
    static bool BoxesShown();
    static bool SavesWait();
    static bool WritesHeld();

    // A wait's condition to give up: true once a stop signal comes after
    // this call (one that came before leaves the wait whole).
    class StopAfterNow {
    public:
        StopAfterNow() : stops_(Stops()) {}
        bool operator()() const { return Stops() != stops_; }

    private:
        int stops_;
    };

    // A save (a plan's, on the matrices and the boards) for its lifetime.
    // Begun() is false when the program was no longer running as it was
    // made: such a save does nothing.
    class Save {
    public:
        Save();
        ~Save();
        Save(const Save&) = delete;
        Save& operator=(const Save&) = delete;
        bool Begun() const { return begun_; }

    private:
        bool begun_;
    };
};

}  // namespace platform
