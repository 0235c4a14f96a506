#pragma once
// Seams between the program's logic and the machine: waits, message boxes,
// notices, beeps, the time of day and file choosers. Production versions
// block or show; the recording versions in RecordingSeams.h let tests see
// what happened.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    // A plain wait on the calling thread; nothing else runs meanwhile.
    virtual void Sleep(int ms) = 0;
};

// Buttons and answers of a message box.
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with a text and a caption; returns the operator's answer.
    virtual MsgAnswer Show(const QString& text, const QString& caption,
                           MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
    // A warning the program gives of its own: shown without waiting for the
    // operator, so the calling flow goes on at once.
    virtual void Notify(const QString& text, const QString& caption) = 0;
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
};

class SystemClock : public Clock {
public:
    QDateTime Now() override;
};

}  // namespace platform
