#include "platform/ProgramEnd.h"

#include <atomic>

namespace platform {

namespace {

// Lock-free: a signal handler counts stops here.
std::atomic<int> g_stops{0};
std::atomic<bool> g_closing{false};
std::atomic<bool> g_fatal{false};
std::atomic<bool> g_over{false};
std::atomic<int> g_saves{0};   // saves begun while running, still under way
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

bool InASave() { return g_saves.load() > 0; }

}  // namespace

void ProgramEnd::BeginRun() {
    g_stops = 0;
    g_closing = false;
    g_fatal = false;
    g_over = false;
    g_saves = 0;
}

int ProgramEnd::StopCame() { return g_stops.fetch_add(1); }

void ProgramEnd::CloseBegins() { g_closing = true; }

void ProgramEnd::FatalErrorCame() { g_fatal = true; }

void ProgramEnd::RunIsOver() { g_over = true; }

ProgramEnd::Phase ProgramEnd::Now() {
    if (g_fatal) return Phase::AfterFatal;
    if (g_over) return Phase::Over;
    if (g_closing) return Phase::Closing;
    if (g_stops.load() > 0) return Phase::StopSeen;
    return Phase::Running;
}

int ProgramEnd::Stops() { return g_stops.load(std::memory_order_relaxed); }

bool ProgramEnd::StepsGoOn() {
    switch (Now()) {
        case Phase::Running: return true;
        case Phase::StopSeen:
        case Phase::Closing: return InASave();
        case Phase::AfterFatal:
        case Phase::Over: return false;
    }
    return false;
}

bool ProgramEnd::SendsTaken() {
    switch (Now()) {
        case Phase::Running:
        case Phase::Closing: return true;
        case Phase::StopSeen: return InASave();
        case Phase::AfterFatal:
        case Phase::Over: return false;
    }
    return false;
}

bool ProgramEnd::LinksOpen() { return Now() == Phase::Running; }

bool ProgramEnd::BoxesShown() { return Stops() == 0 && Now() != Phase::Over; }

bool ProgramEnd::SavesWait() { return Now() == Phase::Running; }

bool ProgramEnd::WritesHeld() { return Now() == Phase::AfterFatal; }

ProgramEnd::Save::Save() : begun_(Now() == Phase::Running) {
    if (begun_) ++g_saves;
}

ProgramEnd::Save::~Save() {
    if (begun_) --g_saves;
}

}  // namespace platform
