// The serial link over pseudo-terminals, with real timing: the 50 ms package
// gap is tested with chunks 10 ms and 200 ms apart. Other waits are for
// conditions (bytes received, packages taken, a wait for room begun), so a
// busy machine only slows them down; the bounds the link keeps in time
// leave room for a machine four times slower.
#include "platform/SerialLink.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/SerialLinkTexts.h"
#include "platform/SerialPortMap.h"
#include "tests/support/Hex.h"
#include "tests/support/LineDescription.h"
#include "tests/support/LineRest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/RoomWaitWatch.h"
#include "tests/support/WaitUntil.h"

namespace {

using platform::SerialLink;
using testsupport::FromHex;
using testsupport::Hex;
using testsupport::PtyPair;
using testsupport::RoomWaitWatch;
using testsupport::WaitUntil;

constexpr int kCom = 5;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The packages the link holds, taken once it has received `received` bytes
// in whole packages since it was opened.
std::vector<std::string> CollectPackages(SerialLink& link, quint64 received) {
    EXPECT_TRUE(WaitUntil([&] { return link.BytesReceived() >= received; }));
    std::vector<std::string> got;
    std::vector<char> buf(SerialLink::kMaxPackage);
    while (int n = link.ReadPackage(buf.data(), int(buf.size()))) got.push_back(Hex(QByteArray(buf.data(), n)));
    return got;
}

QByteArray WaitForPackage(SerialLink& link) {
    std::vector<char> buf(SerialLink::kMaxPackage);
    int n = 0;
    WaitUntil([&] { return (n = link.ReadPackage(buf.data(), int(buf.size()))) > 0; });
    return QByteArray(buf.data(), n);
}

class SerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        ports.SetDevicePath(kCom, pty.SlavePath());
        Configure(link);
    }
    void Configure(SerialLink& l) {
        l.SetPortMap(&ports);
        l.SetPortNo(kCom);
    }
    void Open(SerialLink& l) {
        QString error;
        ASSERT_TRUE(l.SetActive(true, &error)) << error.toStdString();
    }
    platform::LineTermios SlaveLine() {
        platform::LineTermios t;
        EXPECT_EQ(platform::ReadLineTermios(pty.SlaveFd(), &t), 0);
        return t;
    }

    PtyPair pty;
    platform::MemorySerialPortMap ports;
    SerialLink link;
};

TEST_F(SerialLinkTest, EveryByteValuePassesUnchangedBothWays) {
    Open(link);
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));

    ASSERT_TRUE(link.WritePackage(all));
    EXPECT_EQ(Hex(pty.ReadCount(256, 20000)), Hex(all));

    ASSERT_TRUE(pty.Write(all));
    EXPECT_EQ(Hex(WaitForPackage(link)), Hex(all));
}

TEST_F(SerialLinkTest, SilenceOfFiftyMillisecondsEndsAPackage) {
    struct Case {
        const char* name;
        int gapMs;
        std::vector<std::string> packages;
    } cases[] = {
        {"chunks 10 ms apart", 10, {"FB B0 11 11 41 01 AE"}},
        {"chunks 200 ms apart", 4 * SerialLink::kPackageGapMs, {"FB B0 11", "11 41 01", "AE"}},
    };
    Open(link);
    for (const Case& c : cases) {
        // A machine too busy to keep chunks within the package gap tries again.
        std::vector<std::string> got;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const quint64 received = link.BytesReceived() + 7;
            auto longestGap = std::chrono::steady_clock::duration::zero();
            auto last = std::chrono::steady_clock::now();
            for (const char* chunk : {"FB B0 11", "11 41 01", "AE"}) {
                longestGap = std::max(longestGap, std::chrono::steady_clock::now() - last);
                ASSERT_TRUE(pty.Write(FromHex(chunk)));
                last = std::chrono::steady_clock::now();
                SleepMs(c.gapMs);
            }
            got = CollectPackages(link, received);
            if (c.gapMs > SerialLink::kPackageGapMs || longestGap < std::chrono::milliseconds(40)) break;
        }
        EXPECT_EQ(got, c.packages) << c.name;
    }
}

TEST_F(SerialLinkTest, LongBurstSplitsAt4096Bytes) {
    Open(link);
    QByteArray burst;
    for (int i = 0; i < 5000; ++i) burst.append(char(i * 7));
    ASSERT_TRUE(pty.Write(burst));
    std::vector<std::string> got = CollectPackages(link, quint64(burst.size()));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], Hex(burst.left(4096)));
    EXPECT_EQ(got[1], Hex(burst.mid(4096)));
}

TEST_F(SerialLinkTest, PackageAfterOneCutAtTheSizeContinuesItUnlessASilenceCame) {
    Open(link);
    std::vector<char> buf(SerialLink::kMaxPackage);
    auto take = [&](int expectedSize) {
        SerialLink::PackageInfo info;
        EXPECT_EQ(link.ReadPackage(buf.data(), int(buf.size()), &info), expectedSize);
        return info;
    };
    // One burst: cut at the size, the rest continues it.
    ASSERT_TRUE(testsupport::GiveWholePackage(pty, link, QByteArray(5000, 'b')));
    const SerialLink::PackageInfo first = take(4096), rest = take(904);
    EXPECT_FALSE(first.ContinuesPrevious);
    EXPECT_TRUE(rest.ContinuesPrevious);
    EXPECT_EQ(rest.Number, first.Number + 1);

    // A package of exactly the size, then a silence: the next one stands alone.
    ASSERT_TRUE(testsupport::GiveWholePackage(pty, link, QByteArray(SerialLink::kMaxPackage, 'c')));
    SleepMs(80);   // the silence
    ASSERT_TRUE(testsupport::GiveWholePackage(pty, link, "END"));
    const SerialLink::PackageInfo full = take(4096), after = take(3);
    EXPECT_EQ(full.Number, rest.Number + 1);
    EXPECT_FALSE(full.ContinuesPrevious) << "the one before ended at a silence";
    EXPECT_EQ(after.Number, full.Number + 1);
    EXPECT_FALSE(after.ContinuesPrevious);

    const SerialLink::PackageInfo none = take(0);
    EXPECT_EQ(none.Number, 0u);
    EXPECT_FALSE(none.ContinuesPrevious);
}

TEST_F(SerialLinkTest, ReceiveQueueIsBoundedByBytesAndDropsTheOldestPastIt) {
    Open(link);
    // Full packages up to the bound exactly, package i filled with byte i:
    // all are kept.
    constexpr int kFull = SerialLink::kReceiveQueueBytes / SerialLink::kMaxPackage;
    for (int i = 0; i < kFull; ++i)
        ASSERT_TRUE(testsupport::GiveWholePackage(pty, link, QByteArray(SerialLink::kMaxPackage, char(i))));
    ASSERT_TRUE(WaitUntil([&] { return link.ReceivedBytes() == SerialLink::kReceiveQueueBytes; }));
    EXPECT_EQ(link.ReceiveDrops(), 0u);

    // Three bytes more: the oldest package goes, and only it.
    ASSERT_TRUE(pty.Write("END"));
    ASSERT_TRUE(WaitUntil([&] { return link.ReceiveDrops() == 1; }));
    EXPECT_EQ(link.ReceivedBytes(), SerialLink::kReceiveQueueBytes - SerialLink::kMaxPackage + 3);
    std::vector<char> buf(SerialLink::kMaxPackage);
    for (int i = 1; i < kFull; ++i) {
        ASSERT_EQ(link.ReadPackage(buf.data(), int(buf.size())), SerialLink::kMaxPackage) << i;
        EXPECT_EQ(buf.front(), char(i));
        EXPECT_EQ(buf.back(), char(i));
    }
    ASSERT_EQ(link.ReadPackage(buf.data(), int(buf.size())), 3);
    EXPECT_EQ(QByteArray(buf.data(), 3), "END");
    EXPECT_EQ(link.ReadPackage(buf.data(), int(buf.size())), 0);
    EXPECT_EQ(link.ReceivedBytes(), 0);
}

TEST_F(SerialLinkTest, TrafficCountsSinceTheLastOpen) {
    EXPECT_EQ(link.UnsentBytes(), 0);
    EXPECT_EQ(link.BytesSent(), 0u);
    Open(link);
    ASSERT_TRUE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE")));
    EXPECT_EQ(Hex(pty.ReadCount(7, 20000)), "FB B0 11 11 41 01 AE");
    ASSERT_TRUE(WaitUntil([&] { return link.BytesSent() == 7; }));
    EXPECT_EQ(link.UnsentBytes(), 0);
    ASSERT_TRUE(pty.Write(FromHex("11 41 32 AE")));
    ASSERT_TRUE(WaitUntil([&] { return link.BytesReceived() == 4; }));
    char buf[8];
    EXPECT_EQ(link.ReadPackage(buf, sizeof buf), 4);
    EXPECT_EQ(link.BytesReceived(), 4u) << "taking a package leaves the count";

    ASSERT_TRUE(link.SetActive(false));
    Open(link);
    EXPECT_EQ(link.BytesSent(), 0u);
    EXPECT_EQ(link.BytesReceived(), 0u);
}

TEST_F(SerialLinkTest, ReadPackageTruncatesAndDropsTheRest) {
    Open(link);
    char buf[8] = {};
    EXPECT_EQ(link.ReadPackage(buf, sizeof buf), 0) << "nothing has arrived";
    ASSERT_TRUE(pty.Write(FromHex("E5 11 41 2C 01 E0 E5 11")));
    ASSERT_TRUE(WaitUntil([&] { return link.BytesReceived() == 8; }));
    ASSERT_EQ(link.ReadPackage(buf, 4), 4);
    EXPECT_EQ(Hex(QByteArray(buf, 4)), "E5 11 41 2C");
    EXPECT_EQ(link.ReadPackage(buf, sizeof buf), 0);
}

TEST_F(SerialLinkTest, WriteLimits) {
    EXPECT_FALSE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE"))) << "closed";
    Open(link);
    char byte = 0;
    EXPECT_TRUE(link.WritePackage(&byte, 0));
    EXPECT_TRUE(link.WritePackage(QByteArray()));
    EXPECT_EQ(Hex(pty.ReadUntilSilence(200)), "") << "a zero-length package sends nothing";

    EXPECT_FALSE(link.WritePackage(QByteArray(SerialLink::kMaxPackage + 1, 'x')));
    EXPECT_FALSE(link.WritePackage(&byte, -1));
    ASSERT_TRUE(link.WritePackage(QByteArray(SerialLink::kMaxPackage, 'y')));
    QByteArray sent = pty.ReadCount(SerialLink::kMaxPackage, 20000);
    sent += pty.ReadUntilSilence(100);
    EXPECT_EQ(sent, QByteArray(SerialLink::kMaxPackage, 'y'));

    ASSERT_TRUE(link.SetActive(false));
    EXPECT_FALSE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE"))) << "closed again";
}

TEST_F(SerialLinkTest, PackagesGoOutInOrderAcrossAFullOutputBuffer) {
    Open(link);
    // Nobody reads the master for a while: the kernel buffer fills and the
    // writer goes on with partial writes once it drains.
    QByteArray expected;
    for (int i = 0; i < SerialLink::kMaxWaiting; ++i) {
        QByteArray package(SerialLink::kMaxPackage, char('a' + i));
        package[0] = char(i);
        expected += package;
        ASSERT_TRUE(link.WritePackage(package)) << i;
    }
    // Once the writer has begun, a while for it to fill the buffer (it
    // holds far less than the packages).
    ASSERT_TRUE(WaitUntil([&] { return link.BytesSent() > 0; }));
    SleepMs(200);
    EXPECT_EQ(Hex(pty.ReadCount(int(expected.size()), 20000)), Hex(expected));
}

// The line is stopped by XOFF; P00 is held by the writer and P01 .. P15 wait.
QByteArray FillHeldQueue(SerialLink& link, PtyPair& pty) {
    // XOFF stops the line; the byte after it, received, shows it was seen.
    EXPECT_TRUE(pty.Write(FromHex("13")));
    EXPECT_TRUE(testsupport::GiveWholePackage(pty, link, "M"));
    // P15 finds room only once the writer holds P00.
    EXPECT_TRUE(link.WritePackage(QByteArray("P00")));
    QByteArray expected = "P00";
    for (int i = 1; i <= SerialLink::kMaxWaiting; ++i) {
        QByteArray p = QByteArray("P") + QByteArray::number(i).rightJustified(2, '0');
        EXPECT_TRUE(link.WritePackage(p)) << i;
        expected += p;
    }
    return expected;
}

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

TEST_F(SerialLinkTest, APackageBeyondFifteenWaitsForRoomInOrder) {
    link.SetFlowControl(3);   // the sending side obeys XOFF
    link.SetBaud(0);          // 110 baud: the held-shut bound is far off
    Open(link);
    QByteArray expected = FillHeldQueue(link, pty);
    std::atomic<bool> returned{false};
    bool accepted = false;
    const RoomWaitWatch waiting;
    std::thread caller([&] {
        accepted = link.WritePackage(QByteArray("P16"));
        returned = true;
    });
    // Once its wait for room has begun, a while in it.
    EXPECT_TRUE(waiting.WaitBegan()) << "the caller waits while fifteen wait";
    SleepMs(300);
    EXPECT_FALSE(returned) << "the caller waits while fifteen wait";
    EXPECT_EQ(pty.ReadUntilSilence(50), QByteArray()) << "stopped by XOFF";
    EXPECT_TRUE(pty.Write(FromHex("11")));   // XON
    caller.join();
    EXPECT_TRUE(accepted);
    expected += "P16";
    EXPECT_EQ(pty.ReadCount(int(expected.size())), expected);
}

// A line held shut refuses a package once the queued bytes had their time
// on the wire and two seconds more, unless the caller waits on regardless.
TEST_F(SerialLinkTest, HeldShutLineRefusesOnceTheQueuedBytesHadTheirTimeAndTwoSeconds) {
    link.SetFlowControl(3);
    Open(link);   // 9600 baud: the 48 queued bytes need 50 ms
    const auto beforeHeld = SteadyClock::now();
    QByteArray expected = FillHeldQueue(link, pty);
    auto start = SteadyClock::now();
    EXPECT_FALSE(link.WritePackage(QByteArray("P16")));
    // Not before the bound, which counts from a moment after beforeHeld;
    // near it, with room for a machine four times slower.
    constexpr double kLeeway = SerialLink::kHeldShutLeewayMs / 1000.0;
    EXPECT_GE(SecondsSince(beforeHeld), kLeeway) << "refused before the bound";
    EXPECT_LT(SecondsSince(start), 10.0) << "not released near its bound";

    start = SteadyClock::now();
    EXPECT_FALSE(link.WritePackage(QByteArray("P17"))) << "still held shut";
    EXPECT_LT(SecondsSince(start), kLeeway / 2) << "a held line refuses at once";

    // A wait that the line held shut does not end: past the bound, until room comes.
    std::atomic<bool> returned{false};
    SerialLink::Handed handed = SerialLink::Handed::Refused;
    const RoomWaitWatch waiting;
    std::thread caller([&] {
        handed = link.WritePackageWhile(QByteArray("P18"), [] { return true; }, SerialLink::HeldShut::WaitOn);
        returned = true;
    });
    // Once its wait for room has begun, a while in it.
    EXPECT_TRUE(waiting.WaitBegan()) << "waits on, held shut past its bound";
    SleepMs(300);
    EXPECT_FALSE(returned) << "waits on, held shut past its bound";
    EXPECT_TRUE(pty.Write(FromHex("11")));   // XON: what was queued goes out, then P18
    caller.join();
    EXPECT_EQ(handed, SerialLink::Handed::Taken);
    expected += "P18";
    EXPECT_EQ(pty.ReadCount(int(expected.size())), expected);
    EXPECT_TRUE(link.WritePackage(QByteArray("P19")));
    EXPECT_EQ(pty.ReadCount(3), "P19");
}

// A wait for room with a condition: asked only once the queue is full, it
// ends the wait within a slice of turning false and queues nothing; room
// that comes first takes the package as ever.
TEST_F(SerialLinkTest, AWaitForRoomEndsWhenItsConditionTurnsFalse) {
    link.SetFlowControl(3);   // the sending side obeys XOFF
    link.SetBaud(0);          // 110 baud: the held-shut bound is far off
    Open(link);
    std::atomic<int> asked{0};
    std::atomic<bool> goOn{false};
    const std::function<bool()> condition = [&] {
        ++asked;
        return goOn.load();
    };
    EXPECT_EQ(link.WritePackageWhile(QByteArray("Q00"), condition), SerialLink::Handed::Taken);
    EXPECT_EQ(asked, 0) << "not asked while there is room";
    EXPECT_EQ(pty.ReadCount(3), "Q00");

    QByteArray expected = FillHeldQueue(link, pty);
    // The condition turns false from another thread once the wait has begun.
    goOn = true;
    std::optional<RoomWaitWatch> waiting(std::in_place);
    SteadyClock::time_point turnedAt;
    std::thread turner([&] {
        waiting->WaitBegan();
        SleepMs(100);
        turnedAt = SteadyClock::now();
        goOn = false;
    });
    EXPECT_EQ(link.WritePackageWhile(QByteArray("P16"), condition), SerialLink::Handed::WaitEnded);
    const double after = SecondsSince(turnedAt);
    turner.join();
    waiting.reset();
    EXPECT_LT(after, 1.0) << "within a few slices";
    EXPECT_GE(asked, 2) << "asked again while it waited";

    // Room that comes during the wait takes the package.
    goOn = true;
    SerialLink::SetRoomWaitProbe([&] { ASSERT_TRUE(pty.Write(FromHex("11"))); });   // XON
    EXPECT_EQ(link.WritePackageWhile(QByteArray("P17"), condition), SerialLink::Handed::Taken);
    SerialLink::SetRoomWaitProbe(nullptr);
    expected += "P17";
    EXPECT_EQ(pty.ReadCount(int(expected.size())), expected) << "nothing of P16";

    ASSERT_TRUE(link.SetActive(false));
    EXPECT_EQ(link.WritePackageWhile(QByteArray("P18"), condition), SerialLink::Handed::Refused);
}

// Links closed together send what they were handed side by side, within
// one drain for all: a free line gets its bytes, and held lines make the
// whole close last one drain, not one each. Five held lines: one drain each
// would take longer than four drains, the room left for a machine four
// times slower.
TEST_F(SerialLinkTest, LinksClosedTogetherDrainSideBySideWithinOneBudget) {
    constexpr size_t kHeld = 5;
    std::array<PtyPair, kHeld> heldLines;
    std::array<SerialLink, kHeld> held;
    std::array<SerialLink*, kHeld + 1> all{};
    std::vector<qsizetype> expectedDrops;
    for (size_t i = 0; i < kHeld; ++i) {
        ASSERT_TRUE(heldLines[i].Ok());
        const int com = kCom + 1 + int(i);
        ports.SetDevicePath(com, heldLines[i].SlavePath());
        held[i].SetPortMap(&ports);
        held[i].SetPortNo(com);
        held[i].SetFlowControl(3);
        held[i].SetBaud(0);
        Open(held[i]);
        expectedDrops.push_back(FillHeldQueue(held[i], heldLines[i]).size());
        all[i] = &held[i];
    }
    Open(link);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(link.WritePackage(FromHex("FB B1 11 11 41 2C AE")));
    all[kHeld] = &link;
    expectedDrops.push_back(0);

    const auto start = SteadyClock::now();
    const std::vector<qsizetype> dropped = SerialLink::CloseTogether(all);
    const double took = SecondsSince(start);
    const double drain = std::chrono::duration<double>(SerialLink::kCloseDrain).count();
    EXPECT_LT(took, 4 * drain) << "one drain for all, not one a link";
    EXPECT_GE(took, drain * 0.9) << "the held lines had their time";
    EXPECT_FALSE(link.Active());
    for (const SerialLink& l : held) EXPECT_FALSE(l.Active());
    pty.ExpectSentThenNothing("FB B1 11 11 41 2C AE FB B1 11 11 41 2C AE FB B1 11 11 41 2C AE");
    // What each link dropped is counted: all a held line had, none of the free one's.
    EXPECT_EQ(dropped, expectedDrops);
    for (PtyPair& line : heldLines) {
        ASSERT_TRUE(line.Write(FromHex("11")));   // XON: nothing was left to send
        EXPECT_EQ(line.ReadUntilSilence(200), QByteArray());
    }
}

TEST_F(SerialLinkTest, ClosingOrLosingTheLinkReleasesAWaitingCaller) {
    struct Case {
        const char* name;
        std::function<void(SerialLink&, PtyPair&)> end;
    } cases[] = {
        {"closed", [](SerialLink& l, PtyPair&) { EXPECT_TRUE(l.SetActive(false)); }},
        {"far side gone", [](SerialLink&, PtyPair& p) { p.CloseMaster(); }},
    };
    for (const Case& c : cases) {
        for (const bool heldShutWaitsOn : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (heldShutWaitsOn ? ", a wait a held line does not end" : ""));
            PtyPair far;
            ASSERT_TRUE(far.Ok());
            ports.SetDevicePath(kCom, far.SlavePath());
            SerialLink l;
            Configure(l);
            l.SetFlowControl(3);
            l.SetBaud(0);   // the held-shut bound is far off
            Open(l);
            FillHeldQueue(l, far);
            std::atomic<bool> returned{false};
            bool accepted = true;
            SteadyClock::time_point returnedAt;
            const RoomWaitWatch waiting;
            const auto send = [&] {
                if (!heldShutWaitsOn) return l.WritePackage(QByteArray("P16"));
                const SerialLink::Handed handed =
                    l.WritePackageWhile(QByteArray("P16"), [] { return true; }, SerialLink::HeldShut::WaitOn);
                return handed == SerialLink::Handed::Taken;
            };
            std::thread caller([&] {
                accepted = send();
                returnedAt = SteadyClock::now();
                returned = true;
            });
            EXPECT_TRUE(waiting.WaitBegan()) << "the caller waits for room";
            EXPECT_FALSE(returned);
            const auto endedAt = SteadyClock::now();
            c.end(l, far);
            caller.join();
            EXPECT_FALSE(accepted);
            // At once: not at the end of the close's drain, nor at the line's bound.
            EXPECT_LT(returnedAt - endedAt, SerialLink::kCloseDrain) << "released at once";
            l.SetActive(false);
        }
    }
}

TEST_F(SerialLinkTest, SettingsReachTheLine) {
    struct Case {
        int baud, parity, byteSize, stopBits, flow;
        const char* line;
    } cases[] = {
        {6, 0, 8, 0, 0, "B9600 CS8"},
        {0, 0, 8, 0, 0, "B110 CS8"},
        {7, 0, 8, 0, 0, "BOTHER 14400 CS8"},
        {10, 0, 8, 0, 0, "BOTHER 56000 CS8"},
        {12, 0, 8, 0, 0, "B115200 CS8"},
        {14, 0, 8, 0, 0, "BOTHER 256000 CS8"},
        {6, 1, 7, 0, 0, "B9600 CS7 PARENB PARODD"},
        {6, 2, 7, 0, 0, "B9600 CS7 PARENB"},
        {6, 3, 8, 0, 0, "B9600 CS8 PARENB PARODD CMSPAR"},
        {6, 4, 8, 0, 0, "B9600 CS8 PARENB CMSPAR"},
        {6, 0, 5, 1, 0, "B9600 CS5 CSTOPB"},
        {6, 0, 6, 2, 0, "B9600 CS6 CSTOPB"},
        {6, 0, 8, 0, 1, "B9600 CS8 CRTSCTS"},
        {6, 0, 8, 0, 2, "B9600 CS8 IXON IXOFF"},
        {6, 0, 8, 0, 3, "B9600 CS8 IXON"},
        {6, 0, 8, 0, 4, "B9600 CS8 CRTSCTS IXON IXOFF"},
    };
    for (const Case& c : cases) {
        platform::SerialLineSettings s{c.baud, c.parity, c.byteSize, c.stopBits, c.flow};
        SCOPED_TRACE(c.line);
        // What the link asks of the driver...
        platform::LineTermios asked = platform::ComputeLineTermios(platform::LineTermios{}, s);
        EXPECT_EQ(testsupport::DescribeLine(asked), c.line);
        EXPECT_TRUE(testsupport::IsRaw(asked));

        // ...and what the line holds after opening.
        link.SetBaud(c.baud);
        link.SetParity(c.parity);
        link.SetByteSize(c.byteSize);
        link.SetStopBits(c.stopBits);
        link.SetFlowControl(c.flow);
        Open(link);
        platform::LineTermios held = SlaveLine();
        EXPECT_EQ(testsupport::DescribeLine(held), testsupport::AsPtyKeepsIt(c.line));
        EXPECT_TRUE(testsupport::IsRaw(held));
        ASSERT_TRUE(link.SetActive(false));
    }
}

TEST_F(SerialLinkTest, ChangingASettingOfAnOpenLinkAppliesIt) {
    Open(link);
    link.SetBaud(13);
    link.SetStopBits(2);
    EXPECT_EQ(testsupport::DescribeLine(SlaveLine()), "BOTHER 128000 CS8 CSTOPB");
    link.SetBaud(99);   // kept, not applied; opening would refuse it
    EXPECT_EQ(link.Baud(), 99);
    EXPECT_EQ(testsupport::DescribeLine(SlaveLine()), "BOTHER 128000 CS8 CSTOPB");
    EXPECT_TRUE(link.Active());
}

TEST_F(SerialLinkTest, SettingPortNoClosesAndReleasesTheDevice) {
    Open(link);
    link.SetPortNo(kCom);
    EXPECT_FALSE(link.Active());
    SerialLink other;
    Configure(other);
    Open(other);
    EXPECT_TRUE(other.Active());
}

TEST_F(SerialLinkTest, SecondOpenerIsTurnedAwayAsBusy) {
    Open(link);
    SerialLink other;
    Configure(other);
    QString error;
    EXPECT_FALSE(other.SetActive(true, &error));
    EXPECT_FALSE(other.Active());
    EXPECT_EQ(error, platform::SerialOpenErrorText(1, platform::SerialOpenError::Busy, kCom, pty.SlavePath()));
    EXPECT_TRUE(error.contains("in use by another program")) << error.toStdString();
    other.SetLanguage(2);
    EXPECT_FALSE(other.SetActive(true, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("正被其他程序使用"))) << error.toStdString();
    EXPECT_TRUE(link.Active());
}

TEST_F(SerialLinkTest, OpeningFailuresSayWhatHappened) {
    struct Case {
        const char* name;
        int portNo;
        const char* device;   // mapped to the port; null: the pseudo-terminal
        int baud, byteSize;
        const char* text;
    } cases[] = {
        {"missing device", 9, "/nonexistent/ttyUSB7", 6, 8,
         "COM9 cannot be opened: the device /nonexistent/ttyUSB7 does not exist. Check that the cable or USB "
         "adapter is connected, or choose another device in the serial settings."},
        {"no port", 0, nullptr, 6, 8, "No serial port is chosen (COM0). Choose a port in the serial settings."},
        {"bad baud", kCom, nullptr, 15, 8,
         "COM5 cannot be opened: the setting Baud = 15 is not valid. Choose a valid value in the serial settings."},
        {"bad data bits", kCom, nullptr, 6, 9,
         "COM5 cannot be opened: the setting ByteSize = 9 is not valid. Choose a valid value in the serial "
         "settings."},
        {"not a serial device", 8, "/dev/null", 6, 8,
         "COM8 cannot be opened: /dev/null is not a serial device. Choose another device in the serial settings."},
    };
    for (const Case& c : cases) {
        SerialLink l;
        if (c.device) ports.SetDevicePath(c.portNo, c.device);
        l.SetPortMap(&ports);
        l.SetPortNo(c.portNo);
        l.SetBaud(c.baud);
        l.SetByteSize(c.byteSize);
        QString error;
        EXPECT_FALSE(l.SetActive(true, &error)) << c.name;
        EXPECT_FALSE(l.Active()) << c.name;
        EXPECT_EQ(error.toStdString(), c.text) << c.name;
    }
}

// The Traditional Chinese texts call the serial port 序列埠, as the windows do.
TEST(SerialLinkTexts, TraditionalChineseCallsThePortAsTheWindowsDo) {
    using platform::SerialOpenError;
    EXPECT_EQ(platform::SerialOpenErrorText(3, SerialOpenError::NoPort, 3, "/dev/ttyS2").toStdString(),
              "未選擇序列埠 (COM3)。請在序列埠設定中選擇序列埠。");
    for (const SerialOpenError error : {SerialOpenError::BadSetting, SerialOpenError::Missing, SerialOpenError::Busy,
                                        SerialOpenError::NotSerial, SerialOpenError::Other}) {
        const std::string text = platform::SerialOpenErrorText(3, error, 3, "/dev/ttyS2", "x").toStdString();
        EXPECT_NE(text.find("序列埠設定"), std::string::npos) << text;
        EXPECT_EQ(text.find("串列埠"), std::string::npos) << text;
    }
}

TEST(SerialLinkTexts, EveryLanguageExplainsPermission) {
    struct Case {
        int language;
        const char* start;
    } cases[] = {
        {1, "COM3 cannot be opened: no permission to use /dev/ttyUSB0. Add your user to the \"dialout\" group"},
        {2, "无法打开 COM3：没有使用 /dev/ttyUSB0 的权限。请将您的用户加入 \"dialout\" 组"},
        {3, "無法開啟 COM3：沒有使用 /dev/ttyUSB0 的權限。請將您的使用者加入 \"dialout\" 群組"},
    };
    for (const Case& c : cases) {
        QString text = platform::SerialOpenErrorText(c.language, platform::SerialOpenError::Permission, 3,
                                                     "/dev/ttyUSB0");
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.start))) << text.toStdString();
    }
    // A device path with a place marker stays as it is.
    EXPECT_EQ(platform::SerialOpenErrorText(1, platform::SerialOpenError::Other, 2, "/dev/x%3", "Oops"),
              "COM2 cannot be opened: /dev/x%3: Oops. Check the device, or choose another one in the serial settings.");
}

TEST_F(SerialLinkTest, FarSideClosingEndsTheLinkCleanly) {
    Open(link);
    ASSERT_TRUE(pty.Write(FromHex("11 41 32 AE")));
    ASSERT_TRUE(WaitUntil([&] { return link.BytesReceived() == 4; }));
    pty.CloseMaster();
    EXPECT_TRUE(WaitUntil([&] { return !link.Active(); })) << "hang-up not noticed";
    EXPECT_FALSE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE")));
    EXPECT_EQ(Hex(WaitForPackage(link)), "11 41 32 AE") << "what came before stays readable";

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(link.SetActive(false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(SerialLinkTest, ClosingWithPackagesQueuedSendsThem) {
    Open(link);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(link.WritePackage(FromHex("FB B1 11 11 41 2C AE")));
    ASSERT_TRUE(link.SetActive(false));
    pty.ExpectSentThenNothing("FB B1 11 11 41 2C AE FB B1 11 11 41 2C AE FB B1 11 11 41 2C AE");
}

// No thread for the reader or the writer: the link is not open, says why,
// leaves no thread behind and frees the device for the next open.
TEST_F(SerialLinkTest, ALinkWhoseThreadCannotStartIsNotOpen) {
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing == 1 ? "writer" : "reader");
        int starts = 0;
        SerialLink::SetThreadStartProbe([&] {
            if (++starts == failing) throw std::system_error(EAGAIN, std::generic_category(), "thread");
        });
        QString error;
        EXPECT_FALSE(link.SetActive(true, &error));
        SerialLink::SetThreadStartProbe(nullptr);
        EXPECT_EQ(starts, failing);
        EXPECT_FALSE(link.Active());
        EXPECT_EQ(error, platform::SerialOpenErrorText(1, platform::SerialOpenError::Other, kCom, pty.SlavePath(),
                                                       QString::fromLocal8Bit(strerror(EAGAIN))));
        EXPECT_FALSE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE")));

        Open(link);
        ASSERT_TRUE(link.WritePackage(FromHex("FB B0 11 11 41 01 AE")));
        EXPECT_EQ(Hex(pty.ReadCount(7)), "FB B0 11 11 41 01 AE");
        ASSERT_TRUE(link.SetActive(false));
    }
}

// After a fatal error: what waits to be sent is dropped, also what the
// driver holds, and the link closes without waiting for the line.
TEST_F(SerialLinkTest, HaltingDropsWhatWaits) {
    link.SetFlowControl(3);   // the sending side obeys XOFF
    Open(link);
    FillHeldQueue(link, pty);
    const auto start = SteadyClock::now();
    link.Halt();
    EXPECT_LT(SecondsSince(start), 0.9) << "waited for the line";
    EXPECT_FALSE(link.Active());
    EXPECT_FALSE(link.WritePackage(QByteArray("P16")));
    ASSERT_TRUE(pty.Write(FromHex("11")));   // XON
    EXPECT_EQ(Hex(pty.ReadUntilSilence(200)), "");
}

TEST_F(SerialLinkTest, SettingsDialogNeedsAProvider) {
    SerialLink::SetDialogProvider(nullptr);
    EXPECT_FALSE(link.SettingsDialog(nullptr));
    SerialLink::SetDialogProvider([](SerialLink& l, QObject*) {
        l.SetBaud(12);
        return true;
    });
    EXPECT_TRUE(link.SettingsDialog(nullptr));
    EXPECT_EQ(link.Baud(), 12);
    SerialLink::SetDialogProvider(nullptr);
}

TEST(SerialLinkSettings, DefaultsAndBounds) {
    SerialLink l;
    EXPECT_EQ(l.PortNo(), 1);
    EXPECT_EQ(l.Baud(), 6);
    EXPECT_EQ(l.Parity(), 0);
    EXPECT_EQ(l.ByteSize(), 8);
    EXPECT_EQ(l.StopBits(), 0);
    EXPECT_EQ(l.FlowControl(), 0);
    EXPECT_EQ(l.InBufSize(), 8192);
    EXPECT_EQ(l.OutBufSize(), 8192);
    EXPECT_EQ(l.PackageType(), 2);
    EXPECT_TRUE(l.UsePackage());
    EXPECT_EQ(l.Language(), 1);

    l.SetInBufSize(-5);
    l.SetOutBufSize(1 << 30);
    EXPECT_EQ(l.InBufSize(), 1);
    EXPECT_EQ(l.OutBufSize(), 1 << 20);
    l.SetLanguage(3);
    l.SetLanguage(7);
    EXPECT_EQ(l.Language(), 3) << "an unknown language leaves it unchanged";
}

TEST(SerialPortMap, DefaultsToTtySAndKeepsEntries) {
    platform::MemorySerialPortMap map;
    EXPECT_EQ(map.DevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(map.DevicePath(12), "/dev/ttyS11");
    EXPECT_EQ(map.DevicePath(0), "");
    map.SetDevicePath(2, "/dev/serial/by-id/usb-Adapter-if00-port0");
    EXPECT_EQ(map.DevicePath(2), "/dev/serial/by-id/usb-Adapter-if00-port0");
    map.SetDevicePath(2, "");
    EXPECT_EQ(map.DevicePath(2), "/dev/ttyS1");

    SerialLink l;
    l.SetPortNo(3);
    EXPECT_EQ(l.DevicePath(), "/dev/ttyS2") << "the process-wide map";
    platform::InstallSerialPortMap(&map);
    map.SetDevicePath(3, "/dev/ttyUSB0");
    EXPECT_EQ(l.DevicePath(), "/dev/ttyUSB0");
    platform::InstallSerialPortMap(nullptr);
    EXPECT_EQ(l.DevicePath(), "/dev/ttyS2");
}

}  // namespace

namespace {

TEST(SerialLinkPermission, DeniedDeviceSaysToJoinDialout) {
    if (geteuid() == 0) GTEST_SKIP() << "root opens every device";
    QTemporaryDir dir;
    QString device = dir.filePath("ttyLocked");
    QFile f(device);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions()));
    platform::MemorySerialPortMap ports;
    ports.SetDevicePath(4, device);
    platform::SerialLink l;
    l.SetPortMap(&ports);
    l.SetPortNo(4);
    QString error;
    EXPECT_FALSE(l.SetActive(true, &error));
    EXPECT_EQ(error, platform::SerialOpenErrorText(1, platform::SerialOpenError::Permission, 4, device));
}

}  // namespace
