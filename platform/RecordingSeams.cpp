/*
 * Test seams that record every sleep, message, notice and file-chooser request into public
 * members, and answer from queues that tests fill beforehand. ScopedSeams swaps these recorders
 * into CurrentSeams for its lifetime.
 */
#include "platform/RecordingSeams.h"

#include <numeric>

namespace platform {

void RecordingSleeper::Sleep(int ms) {
    waits.push_back(ms);
    if (onSleep) onSleep(ms);
}

int RecordingSleeper::Total() const { return std::accumulate(waits.begin(), waits.end(), 0); }

MsgAnswer RecordingMessages::Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) {
    shown.push_back({text, caption, buttons, icon});
    // The hook runs after recording and before an answer is taken, so it may push an answer that
    // this very call returns.
    if (onShow) onShow(shown.back());
    if (!answers.empty()) {
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return Unanswered(buttons);
}

void RecordingMessages::Tell(const QString& text, const QString& caption) {
    notices.push_back({text, caption});
    if (onNotify) onNotify(notices.back());
}

QString RecordingFileDialogs::GetOpenFileName(const QString& caption, const QString& filter) {
    asked << caption;
    filters << filter;
    // With no queued answer the chooser returns an empty string.
    if (openAnswers.empty()) return {};
    QString a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

QString RecordingFileDialogs::GetSaveFileName(const QString& caption, const QString& filter,
                                              const QString& fileName) {
    asked << caption;
    filters << filter;
    saveFileNames << fileName;
    if (saveAnswers.empty()) return {};
    QString a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

// saved_ copies the previous seams before they are replaced and the destructor puts them back, so
// nested scopes restore in reverse order.
ScopedSeams::ScopedSeams() : saved_(CurrentSeams()) {
    CurrentSeams() = Seams{&sleeper, &messages, &beeper, &clock, &files};
}

ScopedSeams::~ScopedSeams() { CurrentSeams() = saved_; }

}  // namespace platform
