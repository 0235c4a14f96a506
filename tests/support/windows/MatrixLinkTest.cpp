/*
 * Adds a second pseudo-terminal on COM2 and sets link 2 to port 2; after the start, a test fails
 * when link 2 is not open.
 */
#include "tests/support/windows/MatrixLinkTest.h"

#include "core/Links.h"

namespace testsupport {

void MatrixLinkTest::SetUp() {
    MainWindowTest::SetUp();
    folder.PointComAt(2, matrixLink.SlavePath());
    folder.SetKey("YbCommDevice2 Com Set", "PortNo", "2");
}

void MatrixLinkTest::StartWithMatrixLink() {
    Start();
    ASSERT_TRUE(core::YbCommDevice(2).Active());
}

}  // namespace testsupport
