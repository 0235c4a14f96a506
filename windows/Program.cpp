#include "windows/Program.h"

#include <QApplication>
#include <QTimer>

#include "core/EndCuts.h"
#include "core/ExitStatus.h"
#include "core/FatalError.h"
#include "core/Links.h"
#include "core/SettingsNotices.h"
#include "platform/ProgramEnd.h"
#include "platform/StopSignals.h"
#include "platform/windows/WidgetSeams.h"
#include "windows/Forms.h"
#include "windows/WindowTable.h"
#include "windows/main/TForm1.h"

using platform::ProgramEnd;

void HaltProgram() {
    // The ticks first: none may run while the links close.
    for (const WindowRow& row : WindowTable())
        if (QWidget* window = row.window.instance())
            for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    ProgramEnd::FatalErrorCame();
    core::HaltLinks();
}

namespace {

// Ends every event loop, a modal window's too, and makes any later one
// return at once. The code it passes decides nothing: the run's status is
// decided once the loops are over.
void EndEveryLoop() { QCoreApplication::exit(0); }

bool AfterFatalError() { return ProgramEnd::Now() == ProgramEnd::Phase::AfterFatal; }

}  // namespace

int RunProgram(const std::function<void()>& started) {
    ProgramEnd::BeginRun();
    core::ForgetEndCuts();
    // SIGTERM, SIGHUP and SIGINT end the run as a close of the main window
    // does, from the loop: the close's own steps and frames run and no
    // question waits for an answer (what cannot be saved goes to standard
    // error only, as nobody may be there to answer a box). Further signals
    // never skip the close, and the handlers stay until the process exits
    // (platform/StopSignals). After a fatal error a signal just ends the run.
    bool looping = false;   // the main loop runs
    platform::StopSignals stopSignals(
        [&](int) {
            if (AfterFatalError() || !looping)
                EndEveryLoop();   // what waits for an answer ends at once
            else
                Form1->close();
        },
        platform::StopSignals::AtEnd::KeepTaken);

    // An exception that escapes the loop is told to the operator and on
    // standard error, and ends the program with a failure status.
    bool unsaved = false;
    int status = core::RunGuarded(
        [&] {
            platform::InstallWidgetSeams();
            CreateForms();
            // A failure told while the windows were made (inside a start-up box) ends the run here.
            if (AfterFatalError()) return;
            if (ProgramEnd::Stops() > 0) {
                // Stopped while the windows were made: the close's steps, no loop.
                Form1->close();
            } else {
                Form1->show();
                if (started) QTimer::singleShot(0, Form1, started);
                looping = true;
                QApplication::exec();
                looping = false;
            }
            // Changes not yet on disk: saved now, or told (no box once a stop signal came).
            if (!AfterFatalError()) unsaved = core::SaveOrTellUnsavedSettings(stderr);
        },
        stderr, &HaltProgram);
    if (status == core::kCleanExitStatus && unsaved) status = core::kSettingsNotSavedExitStatus;
    DestroyForms();
    // Notice windows have no owner: they go before the application object.
    platform::RemoveWidgetSeams();
    ProgramEnd::RunIsOver();
    // What the links were handed goes out now, while the stop signals are
    // still taken (after a fatal error they are closed already); then what
    // the end cut is told, one line per link.
    core::CloseLinks();
    core::TellEndCuts(stderr);
    return status;
}
