#include "platform/Seams.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace platform {

namespace {

// Until a window layer installs its own, messages go to standard error and
// file choosers answer "cancelled": logic never blocks on a missing screen.
class StderrMessages : public MessageSink {
public:
    MsgAnswer Show(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        return buttons == MsgButtons::YesNo ? MsgAnswer::No
               : buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel
                                                 : MsgAnswer::Ok;
    }
    void Notify(const QString& text, const QString& caption) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    }
};

class SilentBeeper : public Beeper {
public:
    void Beep() override {}
};

class NoFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

Seams& Defaults() {
    static ThreadSleeper sleeper;
    static StderrMessages messages;
    static SilentBeeper beeper;
    static SystemClock clock;
    static NoFileDialogs files;
    static Seams seams{&sleeper, &messages, &beeper, &clock, &files};
    return seams;
}

}  // namespace

Seams& CurrentSeams() {
    static Seams current = Defaults();
    return current;
}

Sleeper& sleeper() { return *CurrentSeams().sleeper; }
MessageSink& messages() { return *CurrentSeams().messages; }
Beeper& beeper() { return *CurrentSeams().beeper; }
Clock& clock() { return *CurrentSeams().clock; }
FileDialogs& files() { return *CurrentSeams().files; }

void ThreadSleeper::Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QDateTime SystemClock::Now() { return QDateTime::currentDateTime(); }

}  // namespace platform
