#pragma once
// Seams between the program's logic and the machine: waits, message boxes,
// notices, beeps, the time of day and file choosers. Production versions
// block or show; the recording versions in RecordingSeams.h let tests see
// what happened.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    // A plain wait on the calling thread; nothing else runs meanwhile.
    virtual void Sleep(int ms) = 0;
    // The same wait, ended early once goOn() turns false; returns goOn() at
    // its end. The production sleeper asks every kSlice; this one, which a
    // recording sleeper keeps, asks only at the end.
    virtual bool SleepWhile(int ms, const std::function<bool()>& goOn);

    static constexpr std::chrono::milliseconds kSlice{20};
};

// The pause between two steps of a sequence (a recall, a read, a power-on):
// ms through the Sleeper, and whether the sequence takes its next step. It
// is false, without a wait, once the program's end ends paced steps
// (ProgramEnd::StepsGoOn: a stop signal, the close, a fatal error), and a
// stop during the pause ends it within a slice.
[[nodiscard]] bool PauseStep(int ms);

// Buttons and answers of a message box.
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Every sink keeps one contract: once the program's end allows no box
// (ProgramEnd::BoxesShown: a stop signal came), Show makes none and Notify
// shows nothing; and a question nobody answered (no box made, or one ended
// without an answer) is Ok for Ok, Cancel for OkCancel and No for YesNo.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with a text and a caption; returns the operator's answer.
    MsgAnswer Show(const QString& text, const QString& caption, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::None);
    // A warning the program gives of its own: shown without waiting for the
    // operator, so the calling flow goes on at once.
    void Notify(const QString& text, const QString& caption);

    // The answer of a question nobody answered.
    static MsgAnswer Unanswered(MsgButtons buttons);

protected:
    // The box and the notice themselves, while boxes are shown.
    virtual MsgAnswer Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) = 0;
    virtual void Tell(const QString& text, const QString& caption) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Empty result: the operator cancelled.
    virtual QString GetOpenFileName(const QString& caption, const QString& filter) = 0;
    // fileName: the name the chooser starts with.
    virtual QString GetSaveFileName(const QString& caption, const QString& filter,
                                    const QString& fileName = QString()) = 0;
};

// The seams in use. Production versions are installed at start; tests swap
// them with ScopedSeams (RecordingSeams.h).
struct Seams {
    Sleeper* sleeper = nullptr;
    MessageSink* messages = nullptr;
    Beeper* beeper = nullptr;
    Clock* clock = nullptr;
    FileDialogs* files = nullptr;
};

Seams& CurrentSeams();
Sleeper& sleeper();
MessageSink& messages();
Beeper& beeper();
Clock& clock();
FileDialogs& files();

// Production versions that need no window: a blocking sleep and the system clock.
class ThreadSleeper : public Sleeper {
public:
    void Sleep(int ms) override;
    // In slices of at most kSlice, to the same end as one sleep.
    bool SleepWhile(int ms, const std::function<bool()>& goOn) override;
};

class SystemClock : public Clock {
public:
    QDateTime Now() override;
};

}  // namespace platform
