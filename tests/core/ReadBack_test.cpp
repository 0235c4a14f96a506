/*
 * Checks reading parameters back from the wall boards: how a request frame is built for each
 * command layout, which reply packages are accepted, how polling waits between tries, and how the
 * main sources of selected screens reach AppState and the settings file. ScriptedChannel replays
 * packages given in advance, while the fixture tests run the same reads against SimulatedWallBoard
 * over the wall link. ReadParameter sends one request, then alternates TakePackage with
 * BetweenPolls until a package is accepted, the polls run out or the channel is halted.
 */
#include "core/ReadBack.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/MainSourceRead.h"
#include "platform/IniFile.h"
#include "tests/core/WallLinkFixture.h"
#include "tests/support/Hex.h"
#include "tests/support/SimulatedWallBoard.h"

namespace {

using core::ReadTarget;
using testsupport::FromHex;
using testsupport::Hex;
using testsupport::SimulatedWallBoard;

// Renders a result for comparison: "dropped" when nothing was accepted, otherwise the value
// followed by any minimum and maximum, as in "300 min 0 max 1000".
std::string Describe(const std::optional<core::ReadValue>& v) {
    if (!v) return "dropped";
    std::string s = std::to_string(v->value);
    if (v->minimum) s += " min " + std::to_string(*v->minimum);
    if (v->maximum) s += " max " + std::to_string(*v->maximum);
    return s;
}

// The frame length follows the layout: 7 bytes for CmdForm 0 and 3, 8 for CmdForm 1 with an extra
// 00 before the end byte, and 9 for CmdForm 2 with the address spread over four bytes.
TEST(ReadRequest, OneFramePerLayout) {
    const core::FrameAddress one = core::FrameAddress::FromSelection({0, 0, 0, 0});
    const core::FrameAddress sel = core::FrameAddress::FromSelection({1, 2, 4, 3});
    EXPECT_EQ(Hex(core::ReadRequestFrame(0, one, 0x41)), "FB B2 11 11 41 01 AE");
    EXPECT_EQ(Hex(core::ReadRequestFrame(3, sel, 0x41)), "FB B2 32 45 41 01 AE");
    EXPECT_EQ(Hex(core::ReadRequestFrame(1, sel, 0x65)), "FB B2 32 45 65 01 00 AE");
    EXPECT_EQ(Hex(core::ReadRequestFrame(2, sel, 0x30)), "FB B2 03 02 04 05 30 01 AE");
}

// Most dropped cases change one byte of an accepted package, so each shows a single check that
// drops it.
TEST(ReadReply, AcceptedAndDroppedPackagesInTheThreeLayouts) {
    const ReadTarget bar = ReadTarget::Bar, list = ReadTarget::List;
    struct Case {
        int cmdForm;
        ReadTarget target;
        uint8_t command;
        const char* package;
        const char* result;
    } cases[] = {
        {0, bar, 0x41, "11 41 32 AE", "50"},
        {0, bar, 0x41, "34 41 32 AE 00", "50"},  // any screen, longer package
        {0, list, 0x45, "11 45 02 AE", "2"},
        {0, bar, 0x41, "11 41 32 AF", "dropped"},
        {0, bar, 0x41, "11 40 32 AE", "dropped"},
        {0, bar, 0x41, "11 41 32", "dropped"},
        {3, bar, 0x41, "11 41 FF AE", "255"},
        {2, bar, 0x41, "01 01 41 32 AE", "50"},
        {2, bar, 0x41, "01 01 41 32 AF", "dropped"},
        {2, bar, 0x41, "01 01 41 32", "dropped"},
        {2, bar, 0x41, "11 41 32 AE", "dropped"},  // a 7-byte reply
        {1, bar, 0x41, "E5 11 41 2C 01 E0", "299"},
        {1, list, 0xBC, "E5 11 BC 02 00 E0", "2"},
        {1, bar, 0x41, "E5 11 41 2C 01 E1", "dropped"},
        {1, bar, 0x41, "E5 11 41 2C 01", "dropped"},
        {1, bar, 0x41, "E4 11 41 2C 01 E0", "dropped"},
        {1, bar, 0x65, "E5 11 65 2C 01 E0 E5 11 65 00 00 E0 E5 11 65 E8 03 E0", "300 min 0 max 1000"},
        {1, bar, 0x68, "E5 11 68 00 01 E0 E5 11 68 01 00 E0 E5 11 68 FF 00 E0", "256 min 1 max 255"},
        {1, bar, 0x65, "E5 11 65 2C 01 E0 E5 11 65 00 00 E0 E5 11 65 E8 03", "dropped"},
        {1, bar, 0x65, "E5 11 65 2C 01 E0 E4 11 65 00 00 E0 E5 11 65 E8 03 E0", "dropped"},
        {1, bar, 0x65, "E5 11 65 2C 01 E0 E5 11 65 00 00 E0 E5 11 65 E8 03 E1", "dropped"},
        {1, list, 0x65, "E5 11 65 2C 01 E0", "299"},  // a list read takes one record
        {1, bar, 0x80, "E5 11 80 64 00 E0 E5 11 80 32 00 E0", "50 max 100"},
        {1, bar, 0x81, "E5 11 81 2D 01 E0 E5 11 81 05 01 E0", "260 max 300"},
        {1, bar, 0x80, "E5 11 80 64 00 E0 E5 11 81 32 00 E0", "dropped"},
        {1, bar, 0x80, "E5 11 80 64 00 E0 E5 11 80 32 00", "dropped"},
        {1, list, 0x80, "E5 11 80 64 00 E0", "100"},
        {0, bar, 0x41, "", "dropped"},
        {1, bar, 0x41, "", "dropped"},
        {2, bar, 0x41, "", "dropped"},
    };
    // CmdForm 0 and 2 drop a package whose end byte is not AE, and CmdForm 1 drops one not framed
    // by E5 and E0. Any layout drops a wrong command or a short package. In CmdForm 1 the value is
    // two bytes, low first: 2C 01 gives 299. Commands 0x65 and 0x68 take three records (value,
    // minimum, maximum), and 0x80 and 0x81 take two (value, maximum) that must share the command.
    // The value is not held to its range (256 with max 255), and a list read takes only the first
    // record.
    for (const Case& c : cases)
        EXPECT_EQ(Describe(core::AcceptReadReply(c.cmdForm, c.target, c.command, FromHex(c.package))), c.result)
            << "CmdForm " << c.cmdForm << ", " << c.package;
}

// Main source replies are checked against the screen only as far as each layout carries it:
// CmdForm 0 drops a reply for another screen, CmdForm 1 checks no address, and CmdForm 2 checks
// the column alone.
TEST(ReadReply, MainSourceRepliesIdentifyTheScreenAsEachLayoutCan) {
    struct Case {
        int cmdForm;
        int row, col;
        const char* package;
        int value;  // -1: dropped
    } cases[] = {
        {0, 1, 2, "23 30 0E AE", 14},
        {0, 1, 2, "22 30 0E AE", -1},  // another screen
        {0, 1, 2, "23 31 0E AE", -1},
        {0, 1, 2, "23 30 0E", -1},
        {1, 1, 2, "E5 23 30 0E 01 E0", 14},  // the low byte only
        {1, 1, 2, "E5 99 30 0E 00 E0", 14},  // no address check
        {1, 1, 2, "E5 23 30 0E 00 E1", -1},
        {2, 1, 2, "02 03 30 0E AE", 14},
        {2, 1, 2, "07 03 30 0E AE", 14},  // only the column is checked
        {2, 1, 2, "02 02 30 0E AE", -1},
        {2, 1, 2, "02 03 30 0E", -1},
    };
    for (const Case& c : cases) {
        const std::optional<int> v = core::AcceptMainSourceReply(c.cmdForm, c.row, c.col, FromHex(c.package));
        EXPECT_EQ(v ? *v : -1, c.value) << "CmdForm " << c.cmdForm << ", " << c.package;
    }
}

// A link whose packages are given in advance, one per poll (empty: none yet).
class ScriptedChannel : public core::ReadChannel {
public:
    // Records each frame as hex and lets a test react to it, for example by loading the packages
    // the next polls will take.
    void Send(const QByteArray& frame) override {
        sent.push_back(Hex(frame));
        if (onSend) onSend(frame);
    }
    // An empty QByteArray means no package has come yet for this poll; every call counts as a
    // take.
    QByteArray TakePackage() override {
        ++takes;
        if (packages.empty()) return {};
        QByteArray p = packages.front();
        packages.pop_front();
        return p;
    }
    // Counts the wait and reports whether polling may go on, so the wait that reaches
    // haltAfterWaits is also the last one.
    bool BetweenPolls() override {
        ++waits;
        return !Halted();
    }
    // With the default of -1 the channel never halts.
    bool Halted() const override { return haltAfterWaits >= 0 && waits >= haltAfterWaits; }

    int haltAfterWaits = -1;   // halted once this many waits have passed
    std::vector<std::string> sent;
    std::deque<QByteArray> packages;
    std::function<void(const QByteArray&)> onSend;
    // These counters show how many polls a read ran and how many waits it made.
    int takes = 0, waits = 0;
};

TEST(ReadPoll, NoWaitBeforeTheFirstPollAndAWaitAfterEachUnansweredOne) {
    struct Case {
        const char* what;
        std::vector<const char*> packages;
        int polls;
        const char* result;
        int takes, waits;
    } cases[] = {
        {"answer at once", {"11 41 32 AE"}, 5, "50", 1, 0},
        {"wrong end dropped, polling goes on", {"11 41 33 AF", "", "11 41 34 AE"}, 5, "52", 3, 2},
        {"no answer", {}, 4, "dropped", 4, 4},
        {"answer too late", {"", "", "11 41 32 AE"}, 2, "dropped", 2, 2},
        {"no polls at all", {"11 41 32 AE"}, 0, "dropped", 0, 0},
    };
    // In "wrong end dropped" the first package ends in AF and is dropped, and a wait follows. The
    // empty second poll waits again, and the third (34, which is 52) is accepted: 3 takes, 2
    // waits. An unanswered last poll still gets its wait, so "no answer" with 4 polls counts 4 of
    // each.
    for (const Case& c : cases) {
        ScriptedChannel channel;
        for (const char* p : c.packages) channel.packages.push_back(FromHex(p));
        const auto v = core::ReadParameter(channel, 0, {0, 0, 0, 0}, 0x41, ReadTarget::Bar, c.polls);
        EXPECT_EQ(Describe(v), c.result) << c.what;
        // Whatever the polls, exactly one request goes out, even with zero polls.
        EXPECT_EQ(channel.sent, std::vector<std::string>{"FB B2 11 11 41 01 AE"}) << c.what;
        EXPECT_EQ(channel.takes, c.takes) << c.what;
        EXPECT_EQ(channel.waits, c.waits) << c.what;
    }
}

// After a fatal error no reply can come: a read of many polls ends at once.
TEST(ReadPoll, AHaltedChannelPollsNoMore) {
    // Halted is checked before each take. With 0, nothing is taken. With 2, the second wait
    // returns false and ends the read after two takes, although 1000 polls were allowed.
    for (int haltAfter : {0, 2}) {
        ScriptedChannel channel;
        channel.haltAfterWaits = haltAfter;
        const auto v = core::ReadParameter(channel, 0, {0, 0, 0, 0}, 0x41, ReadTarget::Bar, 1000);
        EXPECT_EQ(Describe(v), "dropped");
        EXPECT_EQ(channel.takes, haltAfter);
        EXPECT_EQ(channel.waits, haltAfter);
    }
}

// Language 0 gives the Chinese texts; 1 and 2 give the English ones.
TEST(ReadTexts, StatusEndMessageAndLayoutByte) {
    EXPECT_EQ(core::ReadStatusText(0, std::nullopt), "读取状态: ");
    EXPECT_EQ(core::ReadStatusText(0, true), "读取状态: 成功");
    EXPECT_EQ(core::ReadStatusText(0, false), "读取状态: 失败");
    EXPECT_EQ(core::ReadStatusText(1, std::nullopt), "Read State: ");
    EXPECT_EQ(core::ReadStatusText(2, true), "Read State: Success");
    EXPECT_EQ(core::ReadStatusText(1, false), "Read State: Failure");
    EXPECT_EQ(core::ReadEndMessageFor(0, false).text, "读取结束!");
    EXPECT_EQ(core::ReadEndMessageFor(0, true).text, "您终止了读取!");
    EXPECT_EQ(core::ReadEndMessageFor(0, true).caption, "信息提示框");
    EXPECT_EQ(core::ReadEndMessageFor(1, false).text, "Read Over!");
    EXPECT_EQ(core::ReadEndMessageFor(1, true).text, "You terminated the read!");
    EXPECT_EQ(core::ReadEndMessageFor(1, true).caption, "Tips");
    struct Case {
        int value, size, position;
    } layouts[] = {{0x23, 3, 2}, {0x52, 2, 0}, {0x00, 0, 0}, {0x49, 9, 4}, {0x5F, 15, 0}, {0xFF, 15, 10}};
    // In every case the size equals the low four bits of the byte.
    for (const Case& c : layouts) {
        const core::PipLayout l = core::DecodePipLayout(c.value);
        EXPECT_EQ(l.size, c.size) << c.value;
        EXPECT_EQ(l.position, c.position) << c.value;
    }
}

TEST(MainSourceRead, EachSelectedScreenAloneWithItsOwnAcceptance) {
    core::AppState state;
    testsupport::TestFolder folder;
    state.SettingIniPath = folder.SettingIniPath();
    state.Setting.Row = 3;
    state.Setting.Col = 3;
    state.Setting.CmdForm = 2;
    state.Setting.CmdDelayTime10Ms = 3;
    // Filling every screen with 12 makes a source that was left unchanged easy to spot.
    state.ScreenSource.fill(12);
    platform::ScopedSeams seams;
    ScriptedChannel channel;
    // Screen (1,1) answers for column 2 of another row (accepted: only the
    // column is checked), (1,2) with a number beyond the table, (2,1) not at all,
    // (2,2) with 14 (DVI).
    channel.onSend = [&](const QByteArray& frame) {
        const std::string hex = Hex(frame);
        // Each request names one screen, so the scripted reply is chosen by the frame's hex.
        if (hex == "FB B2 02 02 02 02 30 01 AE") channel.packages = {FromHex("09 02 30 0D AE")};
        if (hex == "FB B2 02 03 02 03 30 01 AE") channel.packages = {FromHex("02 03 30 12 AE")};
        if (hex == "FB B2 03 02 03 02 30 01 AE") channel.packages = {};
        if (hex == "FB B2 03 03 03 03 30 01 AE") channel.packages = {FromHex("03 03 30 0E AE")};
    };
    std::vector<std::string> cells;
    // The callback hears only the screens whose source was set, here (1,1) and (2,2). ok is false
    // because some screens gave no usable source.
    const bool ok = core::ReadMainSources(channel, state, {1, 1, 2, 2},
                                          [&](int row, int col) { cells.push_back(std::to_string(row * 10 + col)); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(channel.sent, (std::vector<std::string>{"FB B2 02 02 02 02 30 01 AE", "FB B2 02 03 02 03 30 01 AE",
                                                      "FB B2 03 02 03 02 30 01 AE", "FB B2 03 03 03 03 30 01 AE"}));
    EXPECT_EQ(cells, (std::vector<std::string>{"11", "22"}));
    // ScreenSource is indexed row * Col + col, with Col 3: (1,1) is 4, (1,2) is 5, (2,1) is 7 and
    // (2,2) is 8.
    EXPECT_EQ(state.ScreenSource[4], 1) << "board code 13: RGB";
    EXPECT_EQ(state.ScreenSource[5], 12) << "code 18 stands for no source: unchanged";
    EXPECT_EQ(state.ScreenSource[7], 12) << "no answer: unchanged";
    EXPECT_EQ(state.ScreenSource[8], 10);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{3, 3, 3, 3})) << "after every screen";
    // Only the sources that changed are written under Unit1, as Source plus the same index, so
    // Source5 stays absent.
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source4", -1), 1);
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source5", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Unit1", "Source8", -1), 10);
}

TEST(MainSourceRead, StopEndsAfterTheCurrentScreen) {
    core::AppState state;
    testsupport::TestFolder folder;
    state.SettingIniPath = folder.SettingIniPath();
    state.Setting.CmdDelayTime10Ms = 2;
    platform::ScopedSeams seams;
    ScriptedChannel channel;
    // Setting StopRead while the first request goes out lets that screen finish. The read then
    // stops before the other three screens and returns false.
    channel.onSend = [&](const QByteArray&) {
        channel.packages = {FromHex("11 30 0E AE")};
        state.StopRead = 1;
    };
    EXPECT_FALSE(core::ReadMainSources(channel, state, {0, 0, 2, 2}, {}));
    EXPECT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(state.ScreenSource[0], 10) << "the current screen is still read";
}

// Against the simulated boards on the wall link.
class ReadBackOnPty : public testsupport::WallLinkFixture {};

TEST_F(ReadBackOnPty, RepliesInTheThreeLayoutsOnTheWallLink) {
    struct Case {
        int cmdForm;
        int frameLength;
        uint8_t command;
        ReadTarget target;
        const char* request;
        const char* result;
    } cases[] = {
        {0, 7, 0x41, ReadTarget::Bar, "FB B2 11 11 41 01 AE", "50"},
        {2, 9, 0x41, ReadTarget::Bar, "FB B2 01 01 01 01 41 01 AE", "50"},
        {1, 8, 0x41, ReadTarget::Bar, "FB B2 11 11 41 01 00 AE", "299"},
        {1, 8, 0x65, ReadTarget::Bar, "FB B2 11 11 65 01 00 AE", "300 min 0 max 1000"},
        {1, 8, 0x80, ReadTarget::Bar, "FB B2 11 11 80 01 00 AE", "80 max 200"},
        {1, 8, 0x45, ReadTarget::List, "FB B2 11 11 45 01 00 AE", "2"},
    };
    // Each case builds a fresh board whose reply length matches the frame length. 8-byte boards
    // hold 299 for 0x41; the others hold 50.
    selection.rect = {0, 0, 0, 0};
    for (const Case& c : cases) {
        SimulatedWallBoard board(wall, c.frameLength);
        board.SetValue(0, 0, 0x41, c.frameLength == 8 ? 299 : 50);
        board.SetRange(0, 0, 0x65, 300, 0, 1000);
        board.SetRange(0, 0, 0x80, 80, 0, 200);
        board.SetValue(0, 0, 0x45, 2);
        core::WallLinkChannel channel;
        const auto v = core::ReadParameter(channel, c.cmdForm, selection.rect, c.command, c.target, 100);
        EXPECT_EQ(Describe(v), c.result) << c.request;
        // A single request per read shows that polling never resends it.
        ASSERT_EQ(board.Requests().size(), 1u);
        EXPECT_EQ(Hex(board.Requests()[0]), c.request);
    }
}

TEST_F(ReadBackOnPty, WrongEndByteIsDroppedAndPollingGoesOn) {
    for (int length : {7, 8, 9}) {
        // Frame lengths 7, 8 and 9 map to CmdForm 0, 1 and 2.
        const int cmdForm = length == 8 ? 1 : length == 9 ? 2 : 0;
        SimulatedWallBoard board(wall, length);
        // Two screens answer, the second after sixteen polls: the first reply
        // is spoilt.
        board.SetValue(0, 0, 0x41, 33);
        board.SetAnswer(0, 0, 0x41, SimulatedWallBoard::Answer::WrongEnd);
        board.SetValue(0, 1, 0x41, 44);
        // The reply is taken before silencing the screen, so it can be written by hand later.
        const QByteArray later = board.ReplyFor(0, 1, 0x41);
        board.SetAnswer(0, 1, 0x41, SimulatedWallBoard::Answer::Silent);
        int polls = 0;
        // Only the 10 ms poll waits are counted. On the sixteenth, the held reply of screen (0,1)
        // is written, and each wait lets the line settle so that the reply is in the link before
        // the next take.
        seams.sleeper.onSleep = [&](int ms) {
            if (ms != 10) return;
            if (++polls == 16) wall.Write(later);
            testsupport::WaitUntilLineRests(core::YbCommDevice(1), wall);
        };
        seams.sleeper.waits.clear();
        core::WallLinkChannel channel;
        const auto v = core::ReadParameter(channel, cmdForm, {0, 0, 1, 0}, 0x41, ReadTarget::Bar, 200);
        EXPECT_EQ(Describe(v), "44") << length;
        EXPECT_GT(seams.sleeper.waits.size(), 15u) << "polled past the first reply";
    }
}

TEST_F(ReadBackOnPty, NoReplyFailsAfterTheLastPollAndZeroPollsFailAtOnce) {
    SimulatedWallBoard board(wall, 7);
    board.SetValue(0, 0, 0x41, 50);
    board.SetAnswer(0, 0, 0x41, SimulatedWallBoard::Answer::Silent);
    core::WallLinkChannel channel;
    EXPECT_EQ(Describe(core::ReadParameter(channel, 0, {0, 0, 0, 0}, 0x41, ReadTarget::Bar, 8)), "dropped");
    // Eight polls leave eight 10 ms waits, the last one after the final unanswered poll.
    EXPECT_EQ(seams.sleeper.waits, std::vector<int>(8, 10));

    board.SetAnswer(0, 0, 0x41, SimulatedWallBoard::Answer::Value);
    seams.sleeper.waits.clear();
    // With zero polls nothing is waited for or taken, but the board still receives the request as
    // its second one.
    EXPECT_EQ(Describe(core::ReadParameter(channel, 0, {0, 0, 0, 0}, 0x41, ReadTarget::Bar, 0)), "dropped");
    EXPECT_TRUE(seams.sleeper.waits.empty());
    ASSERT_TRUE(board.WaitForRequests(2));
    EXPECT_EQ(Hex(board.Requests()[1]), "FB B2 11 11 41 01 AE") << "the request still goes out";
}

}  // namespace
