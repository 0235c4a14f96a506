#pragma once
// `tessaline --login-hash`: makes the value an owner stores in [Access] of
// "Setting.ini". Reads a user-name line (empty for FactoryEntry) and a
// password or code line, the latter without echo when the input is a
// terminal, and prints the value alone on one line.

#include <cstdio>

namespace ui {

// The command's work; returns the exit status (core/ExitStatus.h:
// kLoginHashMadeExitStatus when the value was printed, else
// kLoginHashFailedExitStatus).
// Prompts and errors go to err.
int RunLoginHash(std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace ui
