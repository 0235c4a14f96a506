#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace testsupport {

TestFolder::TestFolder() {
    if (!dir_.isValid()) ADD_FAILURE() << "no temporary folder: " << dir_.errorString().toStdString();
}

}  // namespace testsupport
