// What the operator is told about the links: a refused package once per link
// and incident, dropped received packages once per backlog, as notices that
// never wait for the operator; what the program's end lets through.
#include "core/Links.h"

#include <csignal>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

#include "WallLinkFixture.h"
#include "core/EndCuts.h"
#include "core/LinkTexts.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "platform/StopSignals.h"
#include "tests/support/Hex.h"
#include "tests/support/RoomWaitWatch.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;

class LinkNotices : public testsupport::WallLinkFixture {
protected:
    std::vector<platform::RecordedNotice>& Shown() { return seams.messages.notices; }
    // Holds the wall link's line shut by XOFF (a byte after it shows it was
    // seen), then fills its queue; returns what was queued.
    QByteArray HoldAndFill() {
        EXPECT_TRUE(wall.Write(FromHex("13")));
        EXPECT_TRUE(testsupport::GiveWholePackage(wall, core::YbCommDevice(1), "M"));
        QByteArray queued;
        for (int i = 0; i <= platform::SerialLink::kMaxWaiting; ++i) {
            const QByteArray frame = FromHex("FB B0 11 11 41 02 AE");
            EXPECT_TRUE(core::SendOnLink(1, frame)) << i;
            queued += frame;
        }
        return queued;
    }
    void TearDown() override {
        EXPECT_TRUE(seams.messages.shown.empty()) << "no message box waits inside a send or a receive";
        testsupport::WallLinkFixture::TearDown();
    }
};

TEST_F(LinkNotices, RefusedPackagesAreReportedOncePerLinkAndIncidentInTheOperatorsLanguage) {
    struct Case {
        int language;
        const char* text;
    } cases[] = {
        {1, "Commands were not sent on matrix link 2 (COM3): the port is closed, the device is gone, or the "
            "device takes no data (flow control). Check the cable, the device and the serial settings."},
        {0, "命令没有在矩阵串口2 (COM3) 上发送：串口已关闭、设备已断开，或设备不接收数据（流控制）。"
            "请检查电缆、设备和串口设置。"},
        {2, "命令沒有在矩陣序列埠2 (COM3) 上傳送：序列埠已關閉、裝置已中斷，或裝置不接收資料（流量控制）。"
            "請檢查纜線、裝置和序列埠設定。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        core::ResetLinks();
        Shown().clear();
        core::App().Setting.Language = c.language;
        core::YbCommDevice(2).SetPortNo(3);   // not open
        EXPECT_FALSE(core::SendOnLink(2, FromHex("BB 04 07 01 04 01 55")));
        EXPECT_FALSE(core::SendOnLink(2, FromHex("BB 04 07 01 09 02 55")));
        EXPECT_FALSE(core::SendOnLink(2, FromHex("BB 04 07 01 09 03 55")));
        ASSERT_EQ(Shown().size(), 1u) << "one message for the incident";
        EXPECT_EQ(Shown()[0].text, QString::fromUtf8(c.text));
    }
}

TEST_F(LinkNotices, AnIncidentEndsWhenTheLinkTakesAPackageAgain) {
    platform::SerialLink& wallLink = core::YbCommDevice(1);
    const QByteArray frame = FromHex("FB B0 11 11 41 01 AE");
    core::SendOnLink(2, QByteArray());
    EXPECT_TRUE(Shown().empty()) << "nothing to send is no incident";
    EXPECT_TRUE(core::SendOnLink(1, frame));
    wallLink.SetActive(false);
    EXPECT_FALSE(core::SendOnLink(1, frame));
    EXPECT_FALSE(core::SendOnLink(1, frame));
    EXPECT_FALSE(core::SendOnLink(2, frame)) << "another link: its own incident";
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, core::LinkSendRefusedText(0, 1, 1));
    EXPECT_EQ(Shown()[1].text, core::LinkSendRefusedText(0, 2, 0));

    ASSERT_TRUE(wallLink.SetActive(true));
    EXPECT_TRUE(core::SendOnLink(1, frame));
    wallLink.SetActive(false);
    EXPECT_FALSE(core::SendOnLink(1, frame));
    EXPECT_EQ(Shown().size(), 3u) << "a new incident is reported again";
}

TEST_F(LinkNotices, DroppedReceivedPackagesAreReportedOncePerBacklog) {
    platform::SerialLink& wallLink = core::YbCommDevice(1);
    constexpr int kFull = platform::SerialLink::kReceiveQueueBytes / platform::SerialLink::kMaxPackage;
    auto overfill = [&](quint64 drops) {
        for (int i = 0; i <= kFull; ++i)
            ASSERT_TRUE(testsupport::GiveWholePackage(wall, wallLink, QByteArray(platform::SerialLink::kMaxPackage, 'x')));
        ASSERT_GE(wallLink.ReceiveDrops(), drops);
    };
    core::NoticeReceiveDrops(1);
    EXPECT_TRUE(Shown().empty());

    overfill(1);
    core::NoticeReceiveDrops(1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, core::LinkReceiveDroppedText(0, 1, 1));
    overfill(wallLink.ReceiveDrops() + 1);
    core::NoticeReceiveDrops(1);
    EXPECT_EQ(Shown().size(), 1u) << "the same backlog";

    std::vector<char> buf(platform::SerialLink::kMaxPackage);
    while (wallLink.ReadPackage(buf.data(), int(buf.size())) > 0) {
    }
    core::NoticeReceiveDrops(1);   // the backlog is gone
    overfill(wallLink.ReceiveDrops() + 1);
    core::NoticeReceiveDrops(1);
    EXPECT_EQ(Shown().size(), 2u) << "a new backlog";
}

// What the program's end lets through, phase by phase: a send on an open
// link (refused ones are told nothing) and a loop's pause (one that ends
// the loop does not wait). A whole sequence under way (a plan save) goes on
// after a stop signal or the close, never after a fatal error.
TEST_F(LinkNotices, TheProgramsEndDecidesWhatIsSentAndWhetherALoopGoesOn) {
    using platform::ProgramEnd;
    struct Case {
        const char* name;
        std::function<void()> phase;
        bool inASave;
        bool sent;
        bool goesOn;
    } cases[] = {
        {"running", [] {}, false, true, true},
        {"a stop signal", [] { ::raise(SIGTERM); }, false, false, false},
        {"a stop signal, in a save", [] { ::raise(SIGTERM); }, true, true, true},
        {"a stop signal, then the close", [] { ::raise(SIGTERM); ProgramEnd::CloseBegins(); }, false, true, false},
        {"the close", [] { ProgramEnd::CloseBegins(); }, false, true, false},
        {"the close, in a save", [] { ProgramEnd::CloseBegins(); }, true, true, true},
        {"a fatal error, in a save", [] { ProgramEnd::FatalErrorCame(); }, true, false, false},
        {"the run over", [] { ProgramEnd::RunIsOver(); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnd::BeginRun();
        seams.sleeper.waits.clear();
        platform::StopSignals stops([](int) {});
        std::optional<ProgramEnd::WholeSequence> save;
        if (c.inASave) save.emplace();
        c.phase();
        EXPECT_EQ(core::SendOnLink(1, FromHex("FB B0 11 11 41 02 AE")), c.sent);
        EXPECT_EQ(platform::PauseStep(300), c.goesOn);
        EXPECT_EQ(seams.sleeper.waits, c.goesOn ? std::vector<int>{300} : std::vector<int>{});
        EXPECT_TRUE(Shown().empty());
        EXPECT_TRUE(core::YbCommDevice(1).Active());
        EXPECT_EQ(Hex(wall.ReadUntilSilence()), c.sent ? "FB B0 11 11 41 02 AE" : "");
    }
    ProgramEnd::BeginRun();
}

// A send that waits for room in a full queue when the program's end comes
// (a stop signal, or the main window's close): a sequence's wait ends at
// once and nothing is sent or told, that is no refusal of the link's. A
// whole sequence's send and a window close action's send wait on and go out
// once there is room, after what was queued before them.
TEST_F(LinkNotices, TheEndEndsASequencesWaitForRoomButNotAWholeSequencesOrACloseActions) {
    using platform::ProgramEnd;
    using platform::SerialLink;
    platform::SerialLink& wallLink = core::YbCommDevice(1);
    wallLink.SetFlowControl(3);   // the sending side obeys XOFF
    wallLink.SetBaud(0);          // 110 baud: the held-shut bound is far off
    enum class Sender { Recall, WholeSequence, CloseAction };
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {{"a stop signal", [] { ::raise(SIGTERM); }}, {"the close", [] { ProgramEnd::CloseBegins(); }}};
    const struct {
        const char* name;
        Sender sender;
    } senders[] = {{"a recall", Sender::Recall},
                   {"a whole sequence", Sender::WholeSequence},
                   {"a window's close action", Sender::CloseAction}};
    for (const auto& end : ends) {
        for (const auto& sender : senders) {
            SCOPED_TRACE(std::string(end.name) + ", " + sender.name);
            ProgramEnd::BeginRun();
            core::ForgetEndCuts();
            platform::StopSignals stops([](int) {});
            const QByteArray queued = HoldAndFill();
            std::optional<ProgramEnd::WholeSequence> sequence;
            if (sender.sender == Sender::WholeSequence) sequence.emplace();
            std::optional<ProgramEnd::CloseAction> closeAction;
            if (sender.sender == Sender::CloseAction) closeAction.emplace();
            const bool waitsOn = sender.sender != Sender::Recall;
            // The end comes as the wait begins; for those that wait on, room comes after it.
            SerialLink::SetRoomWaitProbe([&] {
                end.end();
                if (waitsOn) {
                    ASSERT_TRUE(wall.Write(FromHex("11")));   // XON
                }
            });
            const auto start = std::chrono::steady_clock::now();
            const bool sent = core::SendOnLink(1, FromHex("FB B0 11 11 41 03 AE"));
            const auto took = std::chrono::steady_clock::now() - start;
            SerialLink::SetRoomWaitProbe(nullptr);
            EXPECT_EQ(sent, waitsOn);
            EXPECT_LT(took, std::chrono::seconds(1));
            EXPECT_TRUE(Shown().empty()) << "the program's end is no refusal of the link's";
            EXPECT_FALSE(core::EndCutOf(1).Any()) << "nothing the end cut: the recall is simply ended";
            if (!waitsOn) {
                ASSERT_TRUE(wall.Write(FromHex("11")));   // XON
            }
            EXPECT_EQ(Hex(wall.ReadUntilSilence()), Hex(queued + (waitsOn ? FromHex("FB B0 11 11 41 03 AE") : "")));
            sequence.reset();
            closeAction.reset();
            ProgramEnd::BeginRun();
        }
    }
}

// A window's close frame on a line held shut: while the program runs (a
// window closed then) the link refuses it at its bound for a held line, as
// any send, and tells; once the end began (the close or a stop signal) the
// frame waits on past that bound until room comes, and goes out after what
// was queued before it.
TEST_F(LinkNotices, ACloseFrameOutwaitsAHeldLinesBoundOnlyOnceTheEndBegan) {
    using platform::ProgramEnd;
    using platform::SerialLink;
    SerialLink& wallLink = core::YbCommDevice(1);
    wallLink.SetFlowControl(3);   // the sending side obeys XOFF; at 9600 baud the bound is about 2.1 s off
    const QByteArray leave = FromHex("F0 B5 00 00 00 00 03 00 00 00 00 00 00 00 BE");
    const struct {
        const char* name;
        std::function<void()> begin;
    } ends[] = {{"the close", [] { ProgramEnd::CloseBegins(); }}, {"a stop signal", [] { ::raise(SIGTERM); }}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        ProgramEnd::BeginRun();
        core::ForgetEndCuts();
        Shown().clear();
        platform::StopSignals stops([](int) {});
        const QByteArray queued = HoldAndFill();
        {
            const ProgramEnd::CloseAction closeAction;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(core::SendOnLink(1, leave));
            EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "at the link's bound";
        }
        EXPECT_EQ(Shown().size(), 1u) << "the link's notice";

        end.begin();
        {
            const ProgramEnd::CloseAction closeAction;
            const testsupport::RoomWaitWatch waiting;
            std::thread reopen([&] {
                waiting.WaitBegan();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_TRUE(wall.Write(FromHex("11")));   // XON
            });
            EXPECT_TRUE(core::SendOnLink(1, leave)) << "waits on, held shut past its bound";
            reopen.join();
        }
        EXPECT_EQ(Shown().size(), 1u) << "nothing more told";
        EXPECT_FALSE(core::EndCutOf(1).Any());
        EXPECT_EQ(Hex(wall.ReadUntilSilence()), Hex(queued + leave));
    }
    ProgramEnd::BeginRun();
}

// A close action's frame the link does not take is noted for the end's
// report once the end has begun; while the program runs it is the link's
// notice's alone.
TEST_F(LinkNotices, ACloseActionsFrameNotTakenInTheEndIsNotedForTheEndsReport) {
    using platform::ProgramEnd;
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "the close" : "running");
        ProgramEnd::BeginRun();
        core::ForgetEndCuts();
        Shown().clear();
        core::ResetLinks();   // closed, no incident told yet
        if (closing) ProgramEnd::CloseBegins();
        {
            const ProgramEnd::CloseAction closeAction;
            EXPECT_FALSE(core::SendOnLink(1, FromHex("F0 B5 00 00 00 00 03 00 00 00 00 00 00 00 BE")));
        }
        EXPECT_EQ(core::EndCutOf(1).closeFrames, closing ? 1 : 0);
        EXPECT_EQ(Shown().size(), 1u) << "the link's notice, as for any refused send while boxes are shown";
    }
    ProgramEnd::BeginRun();
    core::ForgetEndCuts();
}

}  // namespace
