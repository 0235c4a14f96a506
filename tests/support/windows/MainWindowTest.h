#pragma once
// Window tests of the main window's pages: the program started on a test
// folder whose COM1 is a pseudo-terminal, activated, with the serial monitor
// off so that read-backs get every reply.

#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"

namespace testsupport {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (settings keys are set on folder before).
    void Start();
    // A read-back poll's wait really waits: until the wall line rests (the
    // request answered and the replies received, or none to come); every
    // other wait is only recorded.
    void RealPollWaits();
    platform::ScopedSeams& Seams() { return run->seams; }

    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
};

// A control of the main window by its name; fails the test when missing.
template <typename T>
T* Control(const char* name) {
    T* c = Form1 ? Form1->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// A control of any window by its name; fails the test when missing.
template <typename T>
T* Control(const QObject* window, const char* name) {
    T* c = window ? window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The operator chooses an item of a list.
void Choose(QComboBox* list, int index);
// The texts of a list's items.
QStringList Items(const QComboBox* list);

}  // namespace testsupport
