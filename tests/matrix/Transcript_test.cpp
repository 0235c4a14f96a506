#include "matrix/Transcript.h"

#include <utility>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/TranscriptRunner.h"

namespace {

using namespace matrixtest;

TEST(TranscriptText, SendsSleepsAndMapRuns) {
    matrix::Transcript t;
    t.Record(core::MatrixVGA, 0, 4);
    t.Record(core::MatrixVGA, 1, 4);
    t.Record(core::MatrixVGA, 2, 4);
    t.Record(core::MatrixVGA, 4, 4);
    t.Record(core::MatrixVGA, 5, 3);
    t.Record(core::MatrixAV, 6, 3);
    t.Record(core::MatrixYUV, 7, 3);
    t.Send(2, QByteArray::fromHex("c5b101a2"));
    t.Sleep(100);
    t.SendText(1, QByteArray("!\x00" "1:G3*12\r\n\"\\~\x7f\xff", 16));
    t.Sleep(-5);
    EXPECT_EQ(t.Text().toStdString(),
              "map VGA[0..2] = 4\n"
              "map VGA[4] = 4\n"
              "map VGA[5] = 3\n"
              "map AV[6] = 3\n"
              "map YUV[7] = 3\n"
              "L2: C5 B1 01 A2\n"
              "sleep 100\n"
              "L1: \"!\\x001:G3*12\\r\\n\\\"\\\\~\\x7F\\xFF\"\n"
              "sleep 0\n");
    EXPECT_EQ(t.SendCount(), 2);
    EXPECT_EQ(matrix::Transcript().Text().toStdString(), "");
}

TEST(TranscriptText, OnePackagePerByte) {
    matrix::Transcript t;
    t.SendEachByte(3, "2B3.", true, 50);
    t.SendEachByte(4, QByteArray::fromHex("0d00"), false);
    t.SendEachByte(1, "*", true, 0);
    EXPECT_EQ(t.Text().toStdString(),
              "L3: \"2\"\nsleep 50\nL3: \"B\"\nsleep 50\nL3: \"3\"\nsleep 50\nL3: \".\"\nsleep 50\n"
              "L4: 0D\nL4: 00\nL1: \"*\"\nsleep 0\n");
}

TEST(TranscriptText, AppendKeepsOrder) {
    matrix::Transcript a, b;
    a.Record(core::MatrixAV, 0, 1);
    a.Send(1, "\x01");
    b.Record(core::MatrixAV, 1, 1);
    b.Sleep(30);
    a.Append(b);
    EXPECT_EQ(a.Text().toStdString(), "map AV[0..1] = 1\nL1: 01\nsleep 30\n");
    EXPECT_EQ(a.StepsText().toStdString(), "L1: 01\nsleep 30\n");
    EXPECT_EQ(a.MapText().toStdString(), "map AV[0..1] = 1\n");
}

TEST(TranscriptRunner, SendsOnTheLinksAndWaitsThroughTheSleeper) {
    platform::ScopedSeams seams;
    matrix::Transcript t;
    t.Send(2, "\xAA");
    t.Sleep(100);
    t.SendText(5, "x");
    t.Send(1, "\xBB\xCC");
    t.Sleep(0);
    std::vector<std::pair<int, QByteArray>> sent;
    std::vector<size_t> sentBeforeWait;
    seams.sleeper.onSleep = [&](int) { sentBeforeWait.push_back(sent.size()); };
    matrix::RunTranscript(t, [&](int link, const QByteArray& bytes) { sent.emplace_back(link, bytes); });
    const std::vector<std::pair<int, QByteArray>> expected = {{2, "\xAA"}, {5, "x"}, {1, "\xBB\xCC"}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{100, 0}));
    EXPECT_EQ(sentBeforeWait, (std::vector<size_t>{1, 3}));

    seams.sleeper.waits.clear();
    matrix::RunTranscript(t, nullptr);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{100, 0})) << "no writer: the waits remain";
}

TEST(TranscriptRunner, RecordsOnlyEntriesInsideTheMaps) {
    core::AppState state;
    matrix::Transcript t;
    t.Record(core::MatrixDVI, 0, 7);
    t.Record(core::MatrixDVI, core::kMapEntries - 1, 8);
    t.Record(core::MatrixDVI, core::kMapEntries, 9);
    t.Record(core::MatrixDVI, -1, 9);
    t.Record(4, 0, 9);
    matrix::RecordMapWrites(t, state);
    EXPECT_EQ(state.MatrixInputMap[core::MatrixDVI][0], 7);
    EXPECT_EQ(state.MatrixInputMap[core::MatrixDVI][core::kMapEntries - 1], 8);
    EXPECT_EQ(state.MatrixInputMap[core::MatrixAV][0], 1);
}

}  // namespace
