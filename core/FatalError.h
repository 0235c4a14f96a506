#pragma once
// An exception that escapes the program's main loop ends the program: the
// operator and standard error are told what happened, in the window language
// (0 Simplified Chinese, 1 English, 2 Traditional Chinese; other values
// English), and the exit status says failure.

#include <QString>
#include <cstdio>
#include <functional>

#include "core/ExitStatus.h"

namespace core {

// The text for an exception whose message is what; an empty what (or an
// object that is no std::exception) gives the unexpected-error text.
QString FatalErrorText(int language, const QString& what = QString());
// The text for a fault met while the program ends after the first one.
QString FurtherErrorText(int language, const QString& what = QString());

// Runs body (the main loop) and returns kCleanExitStatus. When an exception
// escapes it, halt runs first (it stops everything that could still send,
// receive or write), then the exception is written to err and shown in a
// message box (MessageSink), both with the text above in the language App()
// holds at that moment; the result is then kFatalExitStatus. Short of memory
// for the text, err gets the unexpected-error text all the same.
//
// While body runs, a fault caught where an event is delivered
// (platform::HandEventFault) is told the same way, once, where it was
// caught; then every event loop ends (QCoreApplication::exit) and the result
// is kFatalExitStatus however body ends. A fault met while one is being told
// (its box is up) or after it goes to err only, with FurtherErrorText.
int RunGuarded(const std::function<void()>& body, std::FILE* err = stderr, const std::function<void()>& halt = {});

// Whether a fatal error has been told in the run that RunGuarded is running.
bool FatalErrorTold();

}  // namespace core
