// The program's end: what each phase allows, when it begins and how long
// its waits last, and the real pause, which a stop signal from another
// thread cuts short unless a save is under way, and then only once the save
// has had its time after the end began.
#include "platform/ProgramEnd.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/Seams.h"
#include "platform/StopSignals.h"

namespace {

using platform::ProgramEnd;
using Phase = ProgramEnd::Phase;

TEST(ProgramEnd, EachPhaseAllowsWhatItsTableSays) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        bool inASave;
        Phase phase;
        bool steps, sends, linksMayOpen, boxes, settingsSavesWait, settingsWritesHeld, cutsTold;
        bool inACloseAction = false;
    } cases[] = {
        {"running", [] {}, false, Phase::Running, true, true, true, true, true, false, false},
        {"a stop", [] { ProgramEnd::StopCame(); }, false, Phase::StopSeen, false, false, false, false, false, false,
         true},
        {"a stop, in a save", [] { ProgramEnd::StopCame(); }, true, Phase::StopSeen, true, true, false, false, false,
         false, true},
        {"a stop, in a close action", [] { ProgramEnd::StopCame(); }, false, Phase::StopSeen, false, true, false, false,
         false, false, true, true},
        {"the close", [] { ProgramEnd::CloseBegins(); }, false, Phase::Closing, false, true, false, true, false, false,
         true},
        {"the close, in a save", [] { ProgramEnd::CloseBegins(); }, true, Phase::Closing, true, true, false, true,
         false, false, true},
        {"a stop, then the close",
         [] {
             ProgramEnd::StopCame();
             ProgramEnd::CloseBegins();
         },
         false, Phase::Closing, false, true, false, false, false, false, true},
        {"a fatal error, in a save", [] { ProgramEnd::FatalErrorCame(); }, true, Phase::AfterFatal, false, false, false,
         true, false, true, false},
        {"the close, then a fatal error",
         [] {
             ProgramEnd::CloseBegins();
             ProgramEnd::FatalErrorCame();
         },
         false, Phase::AfterFatal, false, false, false, true, false, true, false},
        {"the run over", [] { ProgramEnd::RunIsOver(); }, false, Phase::Over, false, false, false, false, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnd::BeginRun();
        std::optional<ProgramEnd::WholeSequence> save;
        if (c.inASave) save.emplace();
        std::optional<ProgramEnd::CloseAction> closeAction;
        if (c.inACloseAction) closeAction.emplace();
        c.enter();
        EXPECT_EQ(ProgramEnd::Now(), c.phase);
        EXPECT_EQ(ProgramEnd::InCloseAction(), c.inACloseAction);
        EXPECT_EQ(ProgramEnd::CutsTold(), c.cutsTold);
        EXPECT_EQ(ProgramEnd::StepsGoOn(), c.steps);
        EXPECT_EQ(ProgramEnd::SendsTaken(), c.sends);
        EXPECT_EQ(ProgramEnd::LinksMayOpen(), c.linksMayOpen);
        EXPECT_EQ(ProgramEnd::BoxesShown(), c.boxes);
        EXPECT_EQ(ProgramEnd::SettingsSavesWaitAndTell(), c.settingsSavesWait);
        EXPECT_EQ(ProgramEnd::SettingsWritesHeld(), c.settingsWritesHeld);
        // A save that would begin now does nothing.
        EXPECT_EQ(ProgramEnd::WholeSequence().Begun(), c.phase == Phase::Running);
    }
    // One reset for the whole state.
    ProgramEnd::BeginRun();
    EXPECT_EQ(ProgramEnd::Now(), Phase::Running);
    EXPECT_EQ(ProgramEnd::Stops(), 0);
    EXPECT_EQ(ProgramEnd::SinceFirstStop().count(), 0);
    EXPECT_FALSE(ProgramEnd::InCloseAction());
}

// The production pause, saying when it has begun.
class SayingSleeper : public platform::ThreadSleeper {
public:
    bool SleepWhile(int ms, const std::function<bool()>& goOn) override {
        began = true;
        return ThreadSleeper::SleepWhile(ms, goOn);
    }
    std::atomic<bool> began{false};
};

// A pause of `ms` in which another thread ends the program as soon as it
// has begun (by default it sends SIGTERM): whether the sequence goes on,
// how long the pause took, and how long after the end's beginning it
// ended, as the program counts it.
struct StoppedPause {
    bool goesOn;
    std::chrono::steady_clock::duration took;
    std::chrono::nanoseconds endedAfterTheEndBegan;
};

StoppedPause PauseStoppedFromAnotherThread(int ms,
                                           const std::function<void()>& end = [] { ::kill(::getpid(), SIGTERM); }) {
    SayingSleeper sleeper;
    platform::Sleeper* const before = platform::CurrentSeams().sleeper;
    platform::CurrentSeams().sleeper = &sleeper;
    std::thread stopper([&] {
        while (!sleeper.began) std::this_thread::yield();
        end();
    });
    const auto start = std::chrono::steady_clock::now();
    const bool goesOn = platform::PauseStep(ms);
    const auto took = std::chrono::steady_clock::now() - start;
    const auto endedAfterTheEndBegan = ProgramEnd::SinceEndBegan();
    stopper.join();
    platform::CurrentSeams().sleeper = before;
    return {goesOn, took, endedAfterTheEndBegan};
}

TEST(ProgramEnd, AStopFromAnotherThreadCutsAPauseUnlessASaveIsUnderWay) {
    platform::StopSignals stops([](int) {});
    {
        SCOPED_TRACE("a minute's pause");
        ProgramEnd::BeginRun();
        const auto [goesOn, took, _] = PauseStoppedFromAnotherThread(60000);
        EXPECT_FALSE(goesOn);
        EXPECT_EQ(ProgramEnd::Stops(), 1);
        // Within a slice or so; the bound leaves room for a busy machine.
        EXPECT_LT(took, std::chrono::seconds(10));
    }
    {
        SCOPED_TRACE("a save's pause");
        ProgramEnd::BeginRun();
        const ProgramEnd::WholeSequence save;
        const auto [goesOn, took, _] = PauseStoppedFromAnotherThread(300);
        EXPECT_TRUE(goesOn);
        EXPECT_EQ(ProgramEnd::Stops(), 1);
        EXPECT_GE(took, std::chrono::milliseconds(300)) << "the whole pause";
    }
    // A save's steps go on after the end began for a bounded time only,
    // after the close as after a stop.
    const struct {
        const char* name;
        std::function<void()> end;
        bool sendsTakenAfter;   // the close's phase takes sends
    } ends[] = {{"a stop", [] { ::kill(::getpid(), SIGTERM); }, false},
                {"the close", [] { ProgramEnd::CloseBegins(); }, true}};
    for (const auto& end : ends) {
        SCOPED_TRACE(std::string("a save's minute's pause, ") + end.name);
        ProgramEnd::BeginRun();
        const ProgramEnd::WholeSequence save;
        const auto [goesOn, took, endedAfter] = PauseStoppedFromAnotherThread(60000, end.end);
        EXPECT_FALSE(goesOn);
        EXPECT_FALSE(ProgramEnd::StepsGoOn());
        EXPECT_EQ(ProgramEnd::SendsTaken(), end.sendsTakenAfter);
        // The whole of its time after the end began, as the program counts
        // it; then cut, far short of the minute (room for a machine four
        // times slower).
        EXPECT_GE(endedAfter, ProgramEnd::kWholeSequenceRunsOn);
        EXPECT_LT(took, 4 * (ProgramEnd::kWholeSequenceRunsOn + platform::Sleeper::kSlice));
    }
    ProgramEnd::BeginRun();
}

// The end begins at the first stop signal or the main window's close,
// whichever comes first, and its waits end a fixed time after that moment;
// none is set before it, and what comes later leaves it where it is. The
// stop signals' grace counts from the first stop alone.
TEST(ProgramEnd, TheEndsWaitsEndAFixedTimeAfterItsBeginningAStopOrTheClose) {
    using Clock = std::chrono::steady_clock;
    const struct {
        const char* name;
        std::function<void()> first, later;
        bool stopFirst;
    } cases[] = {
        {"a stop, then another", [] { ProgramEnd::StopCame(); }, [] { ProgramEnd::StopCame(); }, true},
        {"a stop, then the close", [] { ProgramEnd::StopCame(); }, [] { ProgramEnd::CloseBegins(); }, true},
        {"the close, then a stop", [] { ProgramEnd::CloseBegins(); }, [] { ProgramEnd::StopCame(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnd::BeginRun();
        EXPECT_FALSE(ProgramEnd::EndBegan());
        EXPECT_EQ(ProgramEnd::EndWaitsEndBy(), Clock::time_point::max());
        const auto firstFrom = Clock::now();
        c.first();
        const auto firstTo = Clock::now();
        EXPECT_TRUE(ProgramEnd::EndBegan());
        const auto by = ProgramEnd::EndWaitsEndBy();
        EXPECT_GE(by, firstFrom + ProgramEnd::kEndWaitsWithin);
        EXPECT_LE(by, firstTo + ProgramEnd::kEndWaitsWithin);
        const auto laterFrom = Clock::now();
        c.later();
        const auto laterTo = Clock::now();
        EXPECT_EQ(ProgramEnd::EndWaitsEndBy(), by);
        const auto sinceBegan = ProgramEnd::SinceEndBegan();
        const auto sinceFirstStop = ProgramEnd::SinceFirstStop();
        const auto now = Clock::now();
        EXPECT_GE(sinceBegan, laterTo - firstTo);
        EXPECT_LE(sinceBegan, now - firstFrom);
        // The first stop's moment, kept in one place: the grace counts from it.
        const auto stopFrom = c.stopFirst ? firstFrom : laterFrom, stopTo = c.stopFirst ? firstTo : laterTo;
        EXPECT_GE(sinceFirstStop, laterTo - stopTo);
        EXPECT_LE(sinceFirstStop, now - stopFrom);
    }
    ProgramEnd::BeginRun();
    EXPECT_FALSE(ProgramEnd::EndBegan());
    EXPECT_EQ(ProgramEnd::EndWaitsEndBy(), Clock::time_point::max());
    EXPECT_EQ(ProgramEnd::SinceFirstStop().count(), 0);
    EXPECT_EQ(ProgramEnd::SinceEndBegan().count(), 0);
}

// A wait of the end's: its own bound, and once the end began (a stop or the
// close) never past the end's deadline; a stop after its making ends it
// where it is cut by one, the close does not; a fatal error ends it.
TEST(ProgramEnd, AWaitOfTheEndsEndsByItsBoundTheEndsDeadlineOrALaterStop) {
    using EndWait = ProgramEnd::EndWait;
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        milliseconds most;
        EndWait::Cut cut;
        std::function<void()> before, after;   // around its making
        bool goesOn;
        milliseconds leftAtMost;
    } cases[] = {
        {"no bound, no stop", EndWait::kUnbounded, EndWait::Cut::AtTheDeadline, [] {}, [] {}, true,
         EndWait::kUnbounded},
        {"its bound", milliseconds(3000), EndWait::Cut::AtTheDeadline, [] {}, [] {}, true, milliseconds(3000)},
        {"its bound over", milliseconds(0), EndWait::Cut::AtTheDeadline, [] {}, [] {}, false, milliseconds(0)},
        {"a stop before it", EndWait::kUnbounded, EndWait::Cut::ByALaterStop, [] { ProgramEnd::StopCame(); }, [] {},
         true, ProgramEnd::kEndWaitsWithin},
        {"a stop during it", EndWait::kUnbounded, EndWait::Cut::AtTheDeadline, [] {}, [] { ProgramEnd::StopCame(); },
         true, ProgramEnd::kEndWaitsWithin},
        {"the close before it", EndWait::kUnbounded, EndWait::Cut::ByALaterStop, [] { ProgramEnd::CloseBegins(); },
         [] {}, true, ProgramEnd::kEndWaitsWithin},
        {"the close during it", EndWait::kUnbounded, EndWait::Cut::AtTheDeadline, [] {},
         [] { ProgramEnd::CloseBegins(); }, true, ProgramEnd::kEndWaitsWithin},
        {"the close during it, cut by a later stop", milliseconds(3000), EndWait::Cut::ByALaterStop, [] {},
         [] { ProgramEnd::CloseBegins(); }, true, milliseconds(3000)},
        {"a stop during it, cut by one", milliseconds(3000), EndWait::Cut::ByALaterStop, [] {},
         [] { ProgramEnd::StopCame(); }, false, milliseconds(3000)},
        {"a further stop during it, cut by one", milliseconds(3000), EndWait::Cut::ByALaterStop,
         [] { ProgramEnd::StopCame(); }, [] { ProgramEnd::StopCame(); }, false, milliseconds(3000)},
        {"a fatal error", EndWait::kUnbounded, EndWait::Cut::AtTheDeadline, [] {},
         [] { ProgramEnd::FatalErrorCame(); }, false, EndWait::kUnbounded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnd::BeginRun();
        const auto from = std::chrono::steady_clock::now();
        c.before();
        const EndWait wait(c.most, c.cut);
        c.after();
        EXPECT_EQ(wait.GoesOn(), c.goesOn);
        const milliseconds left = wait.Left();
        EXPECT_LE(left, c.leftAtMost);
        if (c.leftAtMost != EndWait::kUnbounded && c.goesOn) {
            // All of it but the time the test took since before its making
            // (and the millisecond Left() rounds off).
            const auto taken = std::chrono::ceil<milliseconds>(std::chrono::steady_clock::now() - from);
            EXPECT_GE(left, c.leftAtMost - taken - milliseconds(1));
        }
    }
    ProgramEnd::BeginRun();
}

}  // namespace
