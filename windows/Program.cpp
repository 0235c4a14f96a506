#include "windows/Program.h"

#include <QApplication>
#include <QTimer>

#include "core/FatalError.h"
#include "core/Links.h"
#include "core/SettingsNotSaved.h"
#include "platform/IniFile.h"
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

int RunProgram(const std::function<void()>& started) {
    // An exception that escapes the loop is told to the operator and on
    // standard error, and ends the program with a failure status.
    bool unsaved = false;
    int status = core::RunGuarded(
        [&] {
            platform::InstallWidgetSeams();
            CreateForms();
            // A failure told while the windows were made (inside a start-up box) ends the run here.
            if (core::FatalErrorTold()) return;
            Form1->show();
            if (started) QTimer::singleShot(0, Form1, started);
            QApplication::exec();
            // Changes not yet on disk: saved now, or told.
            if (!core::FatalErrorTold()) unsaved = core::SaveOrTellUnsavedSettings(stderr);
        },
        stderr, &HaltProgram);
    if (status == 0 && unsaved) status = core::kSettingsNotSavedExitStatus;
    DestroyForms();
    // Notice windows have no owner: they go before the application object.
    platform::RemoveWidgetSeams();
    return status;
}
