#pragma once
// The wall link YbCommDevice1 opened on a pseudo-terminal, a fixed grid
// selection and recording seams, for tests of the senders and the reads.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/RecordingSeams.h"
#include "platform/SerialPortMap.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"

namespace testsupport {

class FixedSelection : public core::SelectionSource {
public:
    core::ScreenRect Selection() const override { return rect; }
    core::ScreenRect rect;
};

class WallLinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::App() = core::AppState();
        core::App().SettingIniPath = folder.SettingIniPath();
        folder.PointComAt(1, wall.SlavePath());
        core::UseSettingsPortMap(folder.SettingIniPath());
        core::ResetLinks();
        QString error;
        ASSERT_TRUE(core::YbCommDevice(1).SetActive(true, &error)) << error.toStdString();
        core::SetSelectionSource(&selection);
        // Poll waits pass for real, so that replies (a package ends after
        // 50 ms of silence) can arrive; other waits are only recorded.
        seams.sleeper.onSleep = [](int ms) {
            if (ms == 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
    }
    void TearDown() override {
        core::SetSelectionSource(nullptr);
        core::ResetLinks();
        platform::InstallSerialPortMap(nullptr);
        core::App() = core::AppState();
    }

    TestFolder folder;
    PtyPair wall;
    FixedSelection selection;
    platform::ScopedSeams seams;
};

}  // namespace testsupport
