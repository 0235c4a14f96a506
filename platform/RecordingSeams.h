#pragma once
// Test versions of the seams: they record instead of waiting or showing.

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Seams.h"

namespace platform {

class RecordingSleeper : public Sleeper {
public:
    void Sleep(int ms) override;
    std::vector<int> waits;   // every wait in order, in ms
    int Total() const;
    // Runs on every wait (tests advance a test clock or feed a link here).
    std::function<void(int)> onSleep;
};

struct RecordedMessage {
    QString text;
    QString caption;
    MsgButtons buttons;
    MsgIcon icon = MsgIcon::None;
};

struct RecordedNotice {
    QString text;
    QString caption;
};

class RecordingMessages : public MessageSink {
public:
    std::vector<RecordedMessage> shown;
    // Answers given in order; when empty, nobody answers (Unanswered: Ok,
    // Cancel for OkCancel, No for YesNo).
    std::deque<MsgAnswer> answers;
    std::function<void(const RecordedMessage&)> onShow;
    std::vector<RecordedNotice> notices;
    std::function<void(const RecordedNotice&)> onNotify;

protected:
    MsgAnswer Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) override;
    void Tell(const QString& text, const QString& caption) override;
};

class RecordingBeeper : public Beeper {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class TestClock : public Clock {
public:
    QDateTime Now() override { return now; }
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0));
};

class RecordingFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(const QString& caption, const QString& filter) override;
    QString GetSaveFileName(const QString& caption, const QString& filter, const QString& fileName) override;
    std::deque<QString> openAnswers, saveAnswers;
    QStringList asked;
    QStringList filters;        // the filter of every chooser, in order
    QStringList saveFileNames;  // the starting names of the save choosers
};

// Installs the recording seams for its lifetime and restores the previous ones.
class ScopedSeams {
public:
    ScopedSeams();
    ~ScopedSeams();
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;

    RecordingSleeper sleeper;
    RecordingMessages messages;
    RecordingBeeper beeper;
    TestClock clock;
    RecordingFileDialogs files;

private:
    Seams saved_;
};

}  // namespace platform
