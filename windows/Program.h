#pragma once
// The program's run once its application object exists: the production seams,
// every window, the main window shown, the loop until the main window
// closes, and the way out after a fatal error.

#include <functional>

// Stops everything the program does on its own: every window's timers, then
// (platform/ProgramEnd: after a fatal error) sends, paced sequences and
// writes to the settings file; the links close (what waits to be sent is
// dropped). Runs when a fatal error was caught, before the operator is told.
void HaltProgram();

// Runs the program and returns its exit status (core/ExitStatus.h):
// kCleanExitStatus, kFatalExitStatus after an exception ended the loop, or
// kSettingsNotSavedExitStatus when changed settings could not be saved at
// close (told first). SIGTERM, SIGHUP and SIGINT close it as its main window
// closes, with no box from then on; they stay taken (or ignored, when the
// program started so) until the process exits. The windows, then the notice
// windows, are destroyed; the links send what they were handed, all of them
// side by side within one second (what a held or slow line has not taken by
// then is dropped), and close; and what the end cut is told on standard
// error (core/EndCuts), before it returns. started, for tests, runs in the
// loop once it has started.
int RunProgram(const std::function<void()>& started = {});
