#pragma once
// A new run of the program in a test process that has had one, as a fresh
// process starts it: the program's end back to Running (ProgramEnd::BeginRun
// resets the end's state only), every link made anew (a fatal error halted
// them: core::ResetLinks), and one pass of the application's loop, after
// which loops run again (a fatal error ended every loop, and a later one
// would return at once). Call it before a run, or after a test that caused
// a fatal error.

namespace testsupport {

void StartCleanRun();

}  // namespace testsupport
