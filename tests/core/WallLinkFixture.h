#pragma once
// The wall link YbCommDevice1 opened on a pseudo-terminal, a fixed grid
// selection and recording seams, for tests of the senders and the reads.

#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/RecordingSeams.h"
#include "platform/SerialPortMap.h"
#include "tests/support/LineRest.h"
#include "tests/support/ProgramLinks.h"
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
    explicit WallLinkFixture(TestFolder::Storage storage = TestFolder::Storage::Disk) : folder(storage) {}
    void SetUp() override {
        core::App() = core::AppState();
        core::App().SettingIniPath = folder.SettingIniPath();
        folder.PointComAt(1, wall.SlavePath());
        core::UseSettingsPortMap(folder.SettingIniPath());
        core::ResetLinks();
        QString error;
        ASSERT_TRUE(core::YbCommDevice(1).SetActive(true, &error)) << error.toStdString();
        core::SetSelectionSource(&selection);
        // A poll's wait lasts until the line rests, so that replies (a
        // package ends after 50 ms of silence) have arrived; other waits are
        // only recorded.
        seams.sleeper.onSleep = [this](int ms) {
            if (ms == 10) WaitUntilLineRests(core::YbCommDevice(1), wall);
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
    ScopedLinkFinder linkFinder{ProgramLinkOn};
    FixedSelection selection;
    platform::ScopedSeams seams;
};

}  // namespace testsupport
