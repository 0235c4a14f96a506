/*
 * Opens a notice window for each notice the recording seams take, by chaining a handler onto
 * onNotify. Open notice windows are found among the top-level message boxes named NoticeWindow.
 */
#include "tests/support/windows/NoticesOnScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace testsupport {

namespace {

QList<QMessageBox*> OpenNoticeWindows() {
    QList<QMessageBox*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Only visible top-level message boxes named NoticeWindow count; any other message box is
        // left out.
        if (box && box->objectName() == QLatin1String("NoticeWindow") && box->isVisible()) open << box;
    }
    return open;
}

}  // namespace

NoticesOnScreen::NoticesOnScreen(platform::RecordingMessages& messages)
    : messages_(messages), saved_(messages.onNotify) {
    messages_.onNotify = [this](const platform::RecordedNotice& n) {
        // The earlier handler runs first, so the recording and any other hook still see every
        // notice.
        if (saved_) saved_(n);
        widgets_.Notify(n.text, n.caption);
    };
}

NoticesOnScreen::~NoticesOnScreen() {
    // The earlier handler is put back before the windows close, so the handler that captures this
    // object is gone before the object goes.
    messages_.onNotify = saved_;
    for (QMessageBox* box : OpenNoticeWindows()) box->close();
}

QStringList NoticesOnScreen::Open() {
    QStringList texts;
    for (const QMessageBox* box : OpenNoticeWindows()) texts << box->text();
    return texts;
}

bool NoticesOnScreen::PressOk(const QString& text) {
    for (QMessageBox* box : OpenNoticeWindows()) {
        if (box->text() != text) continue;
        // Only the first open box with this text is pressed.
        box->button(QMessageBox::Ok)->click();
        return true;
    }
    return false;
}

}  // namespace testsupport
