// A whole-wall recall with delay 0 run on a pseudo-terminal at 9600 baud
// through the links: every frame arrives in order, also when the line is
// held while the recall waits for room; a line held shut ends the recall
// within its bound with one notice. The far side works in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/LinkTexts.h"
#include "core/Links.h"
#include "matrix/TranscriptRunner.h"
#include "platform/RecordingSeams.h"
#include "platform/SerialPortMap.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/ProgramLinks.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/RoomWaitWatch.h"
#include "tests/support/plans/WholeWallRecall.h"

namespace {

using namespace planstest;
using testsupport::FromHex;
using testsupport::Hex;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class WholeWallRecallOnTheLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        state = WholeWallState();
        planned = WholeWallRecall(*state);
        sends = SendsOf(planned);
        ASSERT_EQ(sends.frames, kWholeWallScreens);
        ASSERT_EQ(sends.bytes.size(), kWholeWallScreens * kWholeWallFrameSize);
        ASSERT_GE(sends.link, 1);

        core::App() = core::AppState();
        core::App().SettingIniPath = folder.SettingIniPath();
        folder.PointComAt(sends.link, pty.SlavePath());
        core::UseSettingsPortMap(folder.SettingIniPath());
        core::ResetLinks();
        platform::SerialLink& link = core::YbCommDevice(sends.link);
        link.SetPortNo(sends.link);
        link.SetBaud(6);          // 9600
        link.SetFlowControl(3);   // the sending side obeys XOFF
        QString error;
        ASSERT_TRUE(link.SetActive(true, &error)) << error.toStdString();
        // XOFF holds the line; the byte after it, received, shows it was seen.
        ASSERT_TRUE(pty.Write(FromHex("13")));
        ASSERT_TRUE(testsupport::GiveWholePackage(pty, link, "M"));
    }
    void TearDown() override {
        core::ResetLinks();
        platform::InstallSerialPortMap(nullptr);
        core::App() = core::AppState();
    }

    testsupport::TestFolder folder;
    testsupport::PtyPair pty;
    testsupport::ScopedLinkFinder linkFinder{testsupport::ProgramLinkOn};
    platform::ScopedSeams seams;
    std::unique_ptr<core::AppState> state;
    matrix::Transcript planned;
    RecallSends sends;
};

TEST_F(WholeWallRecallOnTheLine, EveryFrameArrivesInOrderAtDelayZero) {
    // The far side lets the line go a moment after the recall began to wait
    // for room (the line's bound is seconds off), and reads everything.
    const testsupport::RoomWaitWatch waiting;
    auto far = std::async(std::launch::async, [&] {
        waiting.WaitBegan();
        SleepMs(200);
        pty.Write(FromHex("11"));   // XON
        return pty.ReadCount(int(sends.bytes.size()), 30000);
    });
    matrix::RunTranscript(planned, core::SendOnLink);
    EXPECT_EQ(Hex(far.get()), Hex(sends.bytes));
    EXPECT_TRUE(waiting.Began()) << "the recall waited for room";
    EXPECT_TRUE(seams.messages.notices.empty());
}

TEST_F(WholeWallRecallOnTheLine, ALineHeldShutEndsTheRecallWithinItsBoundWithOneNotice) {
    const auto start = std::chrono::steady_clock::now();
    matrix::RunTranscript(planned, core::SendOnLink);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The link's bound for a line held shut: the wire time of what it holds
    // (the queue and the frame its writer has), 2 s more.
    const double wire = (platform::SerialLink::kMaxWaiting + 1) * kWholeWallFrameSize * 10 / 9600.0;
    const double bound = wire + platform::SerialLink::kHeldShutLeewayMs / 1000.0;
    EXPECT_LT(took, 4 * bound) << "within the line's bound, with room for a machine four times slower";

    ASSERT_EQ(seams.messages.notices.size(), 1u);
    EXPECT_EQ(seams.messages.notices[0].text, core::LinkSendRefusedText(0, sends.link, sends.link));
    EXPECT_TRUE(seams.messages.shown.empty());

    // Once the line is let go, the frames the link took arrive whole and in order.
    ASSERT_TRUE(pty.Write(FromHex("11")));
    const QByteArray got = pty.ReadUntilSilence(300, 10000);
    EXPECT_GE(got.size(), kWholeWallFrameSize * (1 + platform::SerialLink::kMaxWaiting));
    EXPECT_LT(got.size(), sends.bytes.size());
    EXPECT_EQ(got.size() % kWholeWallFrameSize, 0);
    EXPECT_EQ(Hex(got), Hex(sends.bytes.left(got.size())));
}

}  // namespace
