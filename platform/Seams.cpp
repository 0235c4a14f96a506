/*
 * Supplies the windowless default seams and the process-wide Seams table through which sleeper(),
 * messages(), beeper(), clock() and files() reach them. CurrentSeams copies Defaults once on first
 * use, so installing other seams means overwriting that returned table; each accessor dereferences
 * whatever pointer the table holds at call time. MessageSink's public Show and Notify check
 * ProgramEnd before reaching a sink's protected Ask or Tell. PauseStep checks
 * ProgramEnd::StepsGoOn both before and during its wait.
 */
#include "platform/Seams.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/ProgramEnd.h"

namespace platform {

namespace {

// Until a window layer installs its own, messages go to standard error and
// file choosers answer "cancelled": logic never blocks on a missing screen.
class StderrMessages : public MessageSink {
protected:
    MsgAnswer Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        // Nobody can answer on standard error, so the reply is the unanswered one, e.g. Cancel for
        // OkCancel.
        return Unanswered(buttons);
    }
    void Tell(const QString& text, const QString& caption) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    }
};

class SilentBeeper : public Beeper {
public:
    void Beep() override {}
};

class NoFileDialogs : public FileDialogs {
public:
    // An empty name is the cancelled answer, so callers go on as if the operator declined.
    QString GetOpenFileName(const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

Seams& Defaults() {
    static ThreadSleeper sleeper;
    static StderrMessages messages;
    static SilentBeeper beeper;
    static SystemClock clock;
    static NoFileDialogs files;
    // Function-local statics are built on the first call, and the table points into them for the
    // rest of the program.
    static Seams seams{&sleeper, &messages, &beeper, &clock, &files};
    return seams;
}

}  // namespace

Seams& CurrentSeams() {
    // Copied from Defaults once; installing other seams changes this copy and leaves the defaults'
    // table untouched.
    static Seams current = Defaults();
    return current;
}

Sleeper& sleeper() { return *CurrentSeams().sleeper; }
MessageSink& messages() { return *CurrentSeams().messages; }
Beeper& beeper() { return *CurrentSeams().beeper; }
Clock& clock() { return *CurrentSeams().clock; }
FileDialogs& files() { return *CurrentSeams().files; }

// The base version waits the full ms and asks goOn only afterwards, so a stop during the wait is
// noticed only at its end.
bool Sleeper::SleepWhile(int ms, const std::function<bool()>& goOn) {
    Sleep(ms);
    return goOn();
}

bool PauseStep(int ms) {
    // Checked first so that a program already stopping returns at once, without a wait.
    if (!ProgramEnd::StepsGoOn()) return false;
    return sleeper().SleepWhile(ms, &ProgramEnd::StepsGoOn);
}

MsgAnswer MessageSink::Show(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) {
    if (!ProgramEnd::BoxesShown()) return Unanswered(buttons);
    return Ask(text, caption, buttons, icon);
}

void MessageSink::Notify(const QString& text, const QString& caption) {
    if (ProgramEnd::BoxesShown()) Tell(text, caption);
}

MsgAnswer MessageSink::Unanswered(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::OkCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: return MsgAnswer::No;
    }
    // Reached only for a value outside the three enumerators; such a question counts as No.
    return MsgAnswer::No;
}

void ThreadSleeper::Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool ThreadSleeper::SleepWhile(int ms, const std::function<bool()>& goOn) {
    using Clock = std::chrono::steady_clock;
    // Negative ms clamps to zero, so goOn is still asked once and its answer returned.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
        if (!goOn()) return false;
        const Clock::time_point now = Clock::now();
        if (now >= end) return true;
        // At most kSlice at once, or only the remainder: a 50 ms wait sleeps 20, 20 and 10, asking
        // goOn before each slice and once more before returning true.
        std::this_thread::sleep_for(std::min<Clock::duration>(kSlice, end - now));
    }
}

QDateTime SystemClock::Now() { return QDateTime::currentDateTime(); }

}  // namespace platform
