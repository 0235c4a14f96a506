/*
 * Checks Transcript, which collects map records and steps: byte sends, text sends and pauses. Text
 * prints all records first, merging consecutive entries of one type and value into a range, then
 * the steps. RunTranscript walks the steps through a writer and the platform sleeper and returns
 * where it stopped. RecordMapWrites copies records into a state's input maps.
 */
#include "matrix/Transcript.h"

#include <utility>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/TranscriptRunner.h"
#include "platform/ProgramEnd.h"

namespace {

using namespace matrixtest;

// Entries 0..2 with value 4 merge into one range. The gap at 3 starts a new line for entry 4,
// entry 5 differs in value, and other types never join. A negative pause prints as 0, and
// SendCount counts only the two sends.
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
    // The explicit length 16 keeps the embedded NUL and the bytes after it. The text send prints
    // quoted, with control bytes, quote, backslash, 0x7F and 0xFF escaped.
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
    // One send per byte, quoted or hex by the flag, each followed by the given pause. With no
    // pause given none is added, but 0 still adds sleep 0.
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
    // b's record extends a's range, and it prints before a's send even though it was recorded
    // after.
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
    // The return of 5 is the step count. The counts 1 and 3 seen at the two waits show each send
    // happens before the following pause.
    EXPECT_EQ(matrix::RunTranscript(t,
                                    [&](int link, const QByteArray& bytes) {
                                        sent.emplace_back(link, bytes);
                                        return true;
                                    }),
              5u);
    const std::vector<std::pair<int, QByteArray>> expected = {{2, "\xAA"}, {5, "x"}, {1, "\xBB\xCC"}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{100, 0}));
    EXPECT_EQ(sentBeforeWait, (std::vector<size_t>{1, 3}));

    seams.sleeper.waits.clear();
    // With a null writer the sends are skipped, but the pauses still go through the sleeper.
    matrix::RunTranscript(t, nullptr);
    EXPECT_EQ(seams.sleeper.waits, (std::vector<int>{100, 0})) << "no writer: the waits remain";
}

// Where the program's end ends a run, the run says the step it ended at: a
// pause, a send not begun, or a send whose wait for room the end ended; a
// send the link refuses while the steps go on ends nothing.
TEST(TranscriptRunner, SaysTheStepTheProgramsEndEndedItAt) {
    using platform::ProgramEnd;
    platform::ScopedSeams seams;
    matrix::Transcript t;
    t.Send(2, "\xAA");
    t.Sleep(100);
    t.Send(5, "\xBB");
    t.Send(1, "\xCC");
    struct Case {
        const char* name;
        bool closeAtPause;    // the close begins during the pause
        bool closeInSend5;    // ... during the send on link 5
        bool link5Takes;      // link 5 takes its package
        std::size_t endedAt;
        std::vector<int> links;   // the sends begun
    } cases[] = {
        {"refused while running", false, false, false, 4, {2, 5, 1}},
        {"the close in the pause", true, false, true, 1, {2}},
        {"the close ends a send's wait for room", false, true, false, 2, {2, 5}},
        {"the close after a send taken", false, true, true, 3, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run per case so the previous case's close does not end this one at once.
        ProgramEnd::BeginRun();
        seams.sleeper.onSleep = [&](int) {
            if (c.closeAtPause) ProgramEnd::CloseBegins();
        };
        std::vector<int> links;
        const std::size_t endedAt = matrix::RunTranscript(t, [&](int link, const QByteArray&) {
            links.push_back(link);
            if (link != 5) return true;
            if (c.closeInSend5) ProgramEnd::CloseBegins();
            return c.link5Takes;
        });
        // The result is the index of the stopping step: 1 for the pause, 2 for the send whose wait
        // ended, 3 for the send not begun after link 5 took its package. When a refused send ends
        // nothing, it is 4, the step count.
        EXPECT_EQ(endedAt, c.endedAt);
        EXPECT_EQ(links, c.links);
    }
    ProgramEnd::BeginRun();
}

// Records outside 0..kMapEntries - 1 are dropped, and the type-4 record leaves AV entry 0 at the 1
// a fresh state holds.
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
