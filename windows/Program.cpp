#include "windows/Program.h"

#include <QApplication>
#include <QTimer>

#include "core/ExitStatus.h"
#include "core/FatalError.h"
#include "core/Links.h"
#include "core/SettingsNotSaved.h"
#include "platform/IniFile.h"
#include "platform/StopSignals.h"
#include "platform/windows/WidgetSeams.h"
#include "windows/Forms.h"
#include "windows/WindowTable.h"
#include "windows/main/TForm1.h"

void HaltProgram() {
    // The ticks first: none may run while the links close.
    for (const WindowRow& row : WindowTable())
        if (QWidget* window = row.window.instance())
            for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    core::HaltLinks();
    platform::IniFile::HoldWrites(true);
}

namespace {

// Ends every event loop, a modal window's too, and makes any later one
// return at once. The code it passes decides nothing: the run's status is
// decided once the loops are over.
void EndEveryLoop() { QCoreApplication::exit(0); }

}  // namespace

int RunProgram(const std::function<void()>& started) {
    // SIGTERM, SIGHUP and SIGINT end the run as a close of the main window
    // does, from the loop: the close's own steps run and no question waits
    // for an answer (what cannot be saved goes to standard error only, as
    // nobody may be there to answer a box). Further signals never skip the
    // close; a wait or a paced sequence under way ends at its next step
    // (platform/StopSignals). After a fatal error a signal just ends the run.
    bool looping = false;   // the main loop runs
    bool signalled = false;
    platform::StopSignals stopSignals([&](int) {
        if (core::FatalErrorTold()) {
            EndEveryLoop();
            return;
        }
        signalled = true;
        if (looping)
            Form1->close();
        else
            EndEveryLoop();   // what waits for an answer ends at once
    });

    // An exception that escapes the loop is told to the operator and on
    // standard error, and ends the program with a failure status.
    bool unsaved = false;
    int status = core::RunGuarded(
        [&] {
            platform::InstallWidgetSeams();
            CreateForms();
            // A failure told while the windows were made (inside a start-up box) ends the run here.
            if (core::FatalErrorTold()) return;
            if (signalled) {
                // Stopped while the windows were made: the close's steps, no loop.
                Form1->close();
            } else {
                Form1->show();
                if (started) QTimer::singleShot(0, Form1, started);
                looping = true;
                QApplication::exec();
                looping = false;
            }
            // Changes not yet on disk: saved now, or told.
            // Once a stop signal came (also during the close's wait) no box is made.
            if (!core::FatalErrorTold()) unsaved = core::SaveOrTellUnsavedSettings(stderr);
        },
        stderr, &HaltProgram);
    if (status == core::kCleanExitStatus && unsaved) status = core::kSettingsNotSavedExitStatus;
    DestroyForms();
    // Notice windows have no owner: they go before the application object.
    platform::RemoveWidgetSeams();
    // The run is over: a later one (a test's) saves as a fresh start does.
    platform::IniFile::SetClosing(false);
    return status;
}
