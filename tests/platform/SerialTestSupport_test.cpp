// The serial test support: hex helpers and the simulated wall board, driven
// through a real link.
#include <gtest/gtest.h>

#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/TestFolder.h"

namespace {

using platform::SerialLink;
using testsupport::FromHex;
using testsupport::Hex;
using testsupport::SimulatedWallBoard;
using Answer = SimulatedWallBoard::Answer;

// Hex prints upper-case bytes separated by single spaces, so "00 7f ff" parses and comes back as
// "00 7F FF"; empty input gives empty output both ways.
TEST(Hex, RoundTrip) {
    EXPECT_EQ(Hex(FromHex("FB B0 11 11 41 01 AE")), "FB B0 11 11 41 01 AE");
    EXPECT_EQ(Hex(FromHex("00 7f ff")), "00 7F FF");
    EXPECT_EQ(Hex(QByteArray()), "");
    EXPECT_EQ(FromHex(""), QByteArray());
}

// Sends one request on a link and returns the reply package as hex ("" when none).
class WallBoardTest : public ::testing::Test {
protected:
    // The link reaches the pty's slave side through port number 1 of an in-memory port map, so a
    // board on the other side sees every byte the link writes; the map and port must be set before
    // SetActive, and any failure stops the test before a case runs.
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        ports.SetDevicePath(1, pty.SlavePath());
        link.SetPortMap(&ports);
        link.SetPortNo(1);
        QString error;
        ASSERT_TRUE(link.SetActive(true, &error)) << error.toStdString();
    }
    // The wait lets the board's whole reply arrive before the read, and the read takes at most 64
    // bytes of one package; a read of zero bytes gives an empty string.
    std::string Ask(const char* request) {
        link.WritePackage(FromHex(request));
        EXPECT_TRUE(testsupport::WaitUntilLineRests(link, pty));
        char buf[64];
        const int n = link.ReadPackage(buf, sizeof buf);
        return Hex(QByteArray(buf, n));
    }

    // Members are built in this order and destroyed in reverse, so the link closes before the port
    // map and the pty it points at go away.
    testsupport::PtyPair pty;
    platform::MemorySerialPortMap ports;
    SerialLink link;
};

TEST_F(WallBoardTest, AnswersReadsInEachLayout) {
    struct Case {
        int length;
        const char* request;
        uint8_t command;
        int value, minimum, maximum;
        const char* reply;
    } cases[] = {
        {7, "FB B2 11 11 41 01 AE", 0x41, 50, 0, 0, "11 41 32 AE"},
        {9, "FB B2 01 01 01 01 41 01 AE", 0x41, 50, 0, 0, "01 01 41 32 AE"},
        {8, "FB B2 11 11 41 01 00 AE", 0x41, 299, 0, 0, "E5 11 41 2C 01 E0"},
        {8, "FB B2 11 11 65 01 00 AE", 0x65, 300, 0, 1000, "E5 11 65 2C 01 E0 E5 11 65 00 00 E0 E5 11 65 E8 03 E0"},
        {8, "FB B2 11 11 80 01 00 AE", 0x80, 20, 0, 100, "E5 11 80 64 00 E0 E5 11 80 14 00 E0"},
    };
    // Each case gets a fresh board, so Requests() holds only that case's frame. In the 7-byte
    // layout the value 50 comes back as the single byte 32, and in the 8-byte layout values take
    // two bytes with the low byte first, for example 1000 as E8 03.
    for (const Case& c : cases) {
        SimulatedWallBoard board(pty, c.length);
        board.SetRange(0, 0, c.command, c.value, c.minimum, c.maximum);
        EXPECT_EQ(Ask(c.request), c.reply) << c.request;
        ASSERT_EQ(board.Requests().size(), 1u);
        EXPECT_EQ(Hex(board.Requests()[0]), c.request);
    }
}

TEST_F(WallBoardTest, SilentOrWrongAnswers) {
    struct Case {
        Answer answer;
        const char* reply;
    } cases[] = {
        {Answer::Value, "21 30 0E AE"},
        {Answer::Silent, ""},
        {Answer::WrongEnd, "21 30 0E AF"},
        {Answer::Short, "21 30 0E"},
    };
    // Value 14 comes back as the byte 0E; one board serves every case, and each answer kind
    // replaces the previous one for the same screen and command.
    SimulatedWallBoard board(pty, 7);
    board.SetValue(1, 0, 0x30, 14);
    for (const Case& c : cases) {
        board.SetAnswer(1, 0, 0x30, c.answer);
        EXPECT_EQ(Ask("FB B2 21 21 30 01 AE"), c.reply);
    }
    // SetRaw's bytes come back as given, with no package framing added.
    board.SetRaw(1, 0, 0x30, FromHex("01 02 03"));
    EXPECT_EQ(Ask("FB B2 21 21 30 01 AE"), "01 02 03");
    EXPECT_EQ(Ask("FB B2 31 31 30 01 AE"), "") << "a screen without a value stays silent";
    // Four answer kinds plus the raw reply plus the silent screen make six requests, and the board
    // records even those it doesn't answer.
    EXPECT_EQ(board.Requests().size(), 6u);
}

TEST_F(WallBoardTest, RecordsEveryFrameAndAnswersEachAddressedScreen) {
    SimulatedWallBoard board(pty, 9);
    board.SetValue(0, 0, 0x30, 1);
    board.SetValue(1, 1, 0x30, 3);
    // Each reply its own package.
    board.SetReplyGate([this] { return link.BytesReceived() >= pty.BytesGiven(); });
    link.WritePackage(FromHex("FB B0 01 01 02 02 41 01 AE"));
    link.WritePackage(FromHex("FB B2 01 01 02 02 30 01 AE"));
    ASSERT_TRUE(board.WaitForRequests(1));
    ASSERT_TRUE(testsupport::WaitUntilLineRests(link, pty));
    char buf[32];
    int n = link.ReadPackage(buf, sizeof buf);
    // The two screens' values 1 and 3 come back as 01 and 03, one package each, in the order the
    // screens were set.
    EXPECT_EQ(Hex(QByteArray(buf, n)), "01 01 30 01 AE");
    n = link.ReadPackage(buf, sizeof buf);
    EXPECT_EQ(Hex(QByteArray(buf, n)), "02 02 30 03 AE");
    ASSERT_EQ(board.Frames().size(), 2u);
    EXPECT_EQ(Hex(board.Frames()[0]), "FB B0 01 01 02 02 41 01 AE");
    // Frames() splits the traffic into packages while Received() keeps every byte in arrival
    // order, here both frames back to back.
    EXPECT_EQ(Hex(board.Received()), "FB B0 01 01 02 02 41 01 AE FB B2 01 01 02 02 30 01 AE");
}

TEST(TestFolder, GivesTheSettingsPath) {
    testsupport::TestFolder folder;
    ASSERT_TRUE(folder.Ok());
    EXPECT_EQ(folder.SettingIniPath(), folder.Path() + "/Setting.ini");
}

}  // namespace
