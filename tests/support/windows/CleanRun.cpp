/*
 * Sets the program's end running again and makes every link anew, then spins the application loop
 * once so later loops run again.
 */
#include "tests/support/windows/CleanRun.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/Links.h"
#include "platform/ProgramEnd.h"

namespace testsupport {

void StartCleanRun() {
    platform::ProgramEnd::BeginRun();
    core::ResetLinks();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace testsupport
