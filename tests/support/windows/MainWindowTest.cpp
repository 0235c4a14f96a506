/*
 * Sets up main window tests, with COM1 pointed at the wall pseudo-terminal. Start creates and
 * activates the program, turns the serial monitor off and drops the waits recorded while starting.
 * Helpers read or choose a list's items.
 */
#include "tests/support/windows/MainWindowTest.h"

#include "core/AppState.h"
#include "tests/support/LineRest.h"

namespace testsupport {

void MainWindowTest::SetUp() { folder.PointComAt(1, wall.SlavePath()); }

void MainWindowTest::TearDown() { run.reset(); }

void MainWindowTest::Start() {
    run = std::make_unique<ProgramRun>(folder);
    run->Activate();
    core::App().SerialMonitorOn = false;
    // Waits recorded during the start are dropped, so a test sees only the waits it caused itself.
    run->seams.sleeper.waits.clear();
}

void MainWindowTest::RealPollWaits() {
    run->seams.sleeper.onSleep = [this](int ms) {
        // Only a 10 ms wait blocks until the wall line rests; every other wait returns at once.
        if (ms == 10) WaitUntilLineRests(wall);
    };
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for the user's choice, so
    // it is emitted here by hand.
    emit list->activated(index);
}

}  // namespace testsupport
