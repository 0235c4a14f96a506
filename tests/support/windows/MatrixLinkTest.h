#pragma once
// Window tests that watch the wall link on COM1 and the matrix link on COM2
// (link 2 open), the program started and activated with the serial monitor off.

#include "tests/support/windows/MainWindowTest.h"

namespace testsupport {

class MatrixLinkTest : public MainWindowTest {
protected:
    void SetUp() override;
    // Starts the program and checks that link 2 is open; recorded waits cleared.
    void StartWithMatrixLink();

    PtyPair matrixLink;
};

}  // namespace testsupport
