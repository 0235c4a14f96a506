#pragma once
// The program's exit statuses, which a service manager or a script acts on.

namespace core {

// The run ended from its main window or on a stop signal, with every
// changed setting saved (values the file already gives need no saving).
constexpr int kCleanExitStatus = 0;
// A fatal error ended the run (told on standard error, and in a box unless
// a stop signal came).
constexpr int kFatalExitStatus = 1;
// The run ended with changed settings that could not be saved (told on
// standard error, and in a box unless a stop signal ended it).
constexpr int kSettingsNotSavedExitStatus = 2;
// `tessaline --login-hash`: the value was printed; or it was not, as the
// input was not a user-name line and a non-empty password or code line of
// UTF-8 text (or, rarely, the value could not be made).
constexpr int kLoginHashMadeExitStatus = 0;
constexpr int kLoginHashFailedExitStatus = 1;

}  // namespace core
