/*
 * Keeps the run's end state in lock-free atomics, so the stop-signal handler and any thread can
 * update and read it. The begin calls (BeginRun, StopCame, CloseBegins, FatalErrorCame, RunIsOver)
 * only set flags, counters and first moments. Now() derives the phase from them in a fixed
 * precedence, and each permission query maps that phase to an answer. Moments are CLOCK_MONOTONIC
 * nanoseconds, with 0 meaning none. CloseAction and WholeSequence count live scopes, which the
 * queries consult once the end began.
 */
#include "platform/ProgramEnd.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "platform/SerialLink.h"
#include "platform/StopSignals.h"

namespace platform {

// Every bound of the end added up stays under the grace after which a
// further stop signal ends the program at once.
static_assert(ProgramEnd::kWholeSequenceRunsOn <= ProgramEnd::kEndWaitsWithin,
              "a whole sequence ends before the end's waits do");
// With the header's values, 5000 + kCloseDrain + 1000 must stay within 7000, so kCloseDrain may be
// at most 1000 ms or the build fails.
static_assert(ProgramEnd::kEndWaitsWithin + SerialLink::kCloseDrain + ProgramEnd::kEndSteps <= ProgramEnd::kWorstEnd,
              "the end's bounds add up to more than kWorstEnd");
// 7000 + 3000 must not exceed StopSignals::kGrace.
static_assert(ProgramEnd::kWorstEnd + ProgramEnd::kEndMargin <= StopSignals::kGrace,
              "the end's worst case leaves too little of the stop signals' grace");

namespace {

// Lock-free: a signal handler counts stops here.
std::atomic<int> g_stops{0};
std::atomic<long long> g_firstStopNs{0};   // CLOCK_MONOTONIC of the first stop; 0 while none came
std::atomic<long long> g_endBeganNs{0};    // of the first stop or the close, whichever came first; 0 before
std::atomic<bool> g_closing{false};
std::atomic<bool> g_fatal{false};
std::atomic<bool> g_over{false};
std::atomic<int> g_wholeSequences{0};   // begun while running, still under way
std::atomic<int> g_closeActions{0};     // windows' close actions under way
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<long long>::is_always_lock_free);

// Async-signal-safe. steady_clock is CLOCK_MONOTONIC here.
long long MonotonicNs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // One nanosecond count, so a moment fits a single lock-free atomic and can be stored from a
    // signal handler.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Keeps `now` as a moment unless one is kept already.
void KeepFirst(std::atomic<long long>& moment, long long now) {
    long long none = 0;
    // The exchange succeeds only while the value is still 0, so only the first caller's moment
    // survives; a close after a stop, or a second stop, leaves it unchanged.
    moment.compare_exchange_strong(none, now);
}

// Time since a kept moment; zero while none is.
std::chrono::nanoseconds Since(const std::atomic<long long>& moment) {
    const long long at = moment.load();
    return std::chrono::nanoseconds(at == 0 ? 0 : MonotonicNs() - at);
}

std::chrono::steady_clock::time_point EndBeganAt() {
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(g_endBeganNs.load()));
}

// A whole sequence under way, within its time after the end began.
bool InAWholeSequence() {
    if (g_wholeSequences.load() <= 0) return false;
    // Before the end began a whole sequence has no bound; after, it runs on for 4 s from that
    // moment, e.g. a stop at t=10 s lets it go on until t=14 s.
    if (!ProgramEnd::EndBegan()) return true;
    return std::chrono::steady_clock::now() < EndBeganAt() + ProgramEnd::kWholeSequenceRunsOn;
}

}  // namespace

void ProgramEnd::BeginRun() {
    // Every counter and moment goes back to zero, so a later run in the same process starts in
    // Running with no end begun.
    g_stops = 0;
    g_firstStopNs = 0;
    g_endBeganNs = 0;
    g_closing = false;
    g_fatal = false;
    g_over = false;
    g_wholeSequences = 0;
    g_closeActions = 0;
}

int ProgramEnd::StopCame() {
    // The moments first, so that whoever sees the stop sees when it came.
    const long long now = MonotonicNs();
    KeepFirst(g_firstStopNs, now);
    KeepFirst(g_endBeganNs, now);
    // fetch_add returns the count before this stop, so the first stop sees 0.
    return g_stops.fetch_add(1);
}

void ProgramEnd::CloseBegins() {
    KeepFirst(g_endBeganNs, MonotonicNs());
    g_closing = true;
}

void ProgramEnd::FatalErrorCame() { g_fatal = true; }

void ProgramEnd::RunIsOver() { g_over = true; }

ProgramEnd::Phase ProgramEnd::Now() {
    // The order of the checks is the precedence: a fatal error hides every other phase, the run's
    // end hides the close, the close hides a stop.
    if (g_fatal) return Phase::AfterFatal;
    if (g_over) return Phase::Over;
    if (g_closing) return Phase::Closing;
    if (g_stops.load() > 0) return Phase::StopSeen;
    return Phase::Running;
}

int ProgramEnd::Stops() { return g_stops.load(std::memory_order_relaxed); }

std::chrono::nanoseconds ProgramEnd::SinceFirstStop() { return Since(g_firstStopNs); }

bool ProgramEnd::StepsGoOn() {
    switch (Now()) {
        case Phase::Running: return true;
        case Phase::StopSeen:
        case Phase::Closing: return InAWholeSequence();
        case Phase::AfterFatal:
        case Phase::Over: return false;
    }
    return false;
}

bool ProgramEnd::SendsTaken() {
    switch (Now()) {
        case Phase::Running:
        case Phase::Closing: return true;
        // After a stop but before the close, only a whole sequence still within its bound or a
        // close action under way gets its sends taken.
        case Phase::StopSeen: return InAWholeSequence() || g_closeActions.load() > 0;
        case Phase::AfterFatal:
        case Phase::Over: return false;
    }
    return false;
}

bool ProgramEnd::LinksMayOpen() { return Now() == Phase::Running; }

// This reads Stops() rather than the phase, so boxes stay hidden after any stop even once Closing
// or AfterFatal hides StopSeen.
bool ProgramEnd::BoxesShown() { return Stops() == 0 && Now() != Phase::Over; }

bool ProgramEnd::SettingsSavesWaitAndTell() { return Now() == Phase::Running; }

bool ProgramEnd::SettingsWritesHeld() { return Now() == Phase::AfterFatal; }

bool ProgramEnd::CutsTold() {
    const Phase now = Now();
    return now != Phase::Running && now != Phase::AfterFatal;
}

bool ProgramEnd::EndBegan() { return g_endBeganNs.load() != 0; }

std::chrono::nanoseconds ProgramEnd::SinceEndBegan() { return Since(g_endBeganNs); }

std::chrono::steady_clock::time_point ProgramEnd::EndWaitsEndBy() {
    if (!EndBegan()) return std::chrono::steady_clock::time_point::max();
    return EndBeganAt() + kEndWaitsWithin;
}

// kUnbounded becomes time_point::max() instead of being added to now, which would overflow.
ProgramEnd::EndWait::EndWait(std::chrono::milliseconds most, Cut cut)
    : until_(most == kUnbounded ? std::chrono::steady_clock::time_point::max()
                                : std::chrono::steady_clock::now() + most),
      cut_(cut) {}

std::chrono::steady_clock::time_point ProgramEnd::EndWait::Deadline() const {
    // The end can begin after the wait was made, so the minimum is taken on every call; a 10 s
    // wait made at t=0 with the end beginning at t=2 s ends at t=7 s.
    return std::min(until_, EndWaitsEndBy());
}

bool ProgramEnd::EndWait::GoesOn() const {
    if (Now() == Phase::AfterFatal) return false;
    // laterStop_ counted the stops when the wait was made, so only stops after that cut it.
    if (cut_ == Cut::ByALaterStop && laterStop_()) return false;
    return std::chrono::steady_clock::now() < Deadline();
}

std::chrono::milliseconds ProgramEnd::EndWait::Left() const {
    const std::chrono::steady_clock::time_point deadline = Deadline();
    // max is passed through as kUnbounded, so the subtraction below never runs on it.
    if (deadline == std::chrono::steady_clock::time_point::max()) return kUnbounded;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Once the deadline has passed the difference is negative; it is clamped to zero.
    return std::max(left, std::chrono::milliseconds(0));
}

ProgramEnd::CloseAction::CloseAction() { ++g_closeActions; }

ProgramEnd::CloseAction::~CloseAction() { --g_closeActions; }

bool ProgramEnd::InCloseAction() { return g_closeActions.load() > 0; }

// Only a sequence made while Running is counted, and begun_ remembers that, so the destructor
// decrements exactly when the constructor incremented.
ProgramEnd::WholeSequence::WholeSequence() : begun_(Now() == Phase::Running) {
    if (begun_) ++g_wholeSequences;
}

ProgramEnd::WholeSequence::~WholeSequence() {
    if (begun_) --g_wholeSequences;
}

}  // namespace platform
