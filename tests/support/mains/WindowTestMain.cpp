// Test programs of windows: the program's application object on the
// offscreen platform.
#include <gtest/gtest.h>

#include "platform/windows/GuardedApplication.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
