#pragma once
// Notices as the operator sees them: while one of these lives, every notice
// the recording seams take also opens its production window (modeless), so a
// test can check that the program goes on while a notice is up.

#include <QStringList>
#include <functional>

#include "platform/RecordingSeams.h"
#include "platform/windows/WidgetSeams.h"

namespace testsupport {

class NoticesOnScreen {
public:
    explicit NoticesOnScreen(platform::RecordingMessages& messages);
    // Closes the notice windows still open.
    ~NoticesOnScreen();
    NoticesOnScreen(const NoticesOnScreen&) = delete;
    NoticesOnScreen& operator=(const NoticesOnScreen&) = delete;

    // The texts of the notice windows open now.
    static QStringList Open();
    // The operator presses OK on the open notice with this text; false when none is open.
    static bool PressOk(const QString& text);

private:
    platform::RecordingMessages& messages_;
    std::function<void(const platform::RecordedNotice&)> saved_;
    platform::WidgetMessages widgets_;
};

}  // namespace testsupport
