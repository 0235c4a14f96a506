/*
 * Window-system versions of the message, beep and file-chooser seams, and the calls that swap them
 * into CurrentSeams and back. Ask runs a modal box and maps the pressed button to a MsgAnswer.
 * Tell keeps one modeless warning per caption and text, and passes calls from other threads to the
 * thread that built the sink. RemoveWidgetSeams restores the seams that InstallWidgetSeams found
 * on its first call.
 */
#include "platform/windows/WidgetSeams.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <utility>

#include "platform/SerialLink.h"
#include "platform/windows/SerialLinkDialog.h"

namespace platform {

WidgetMessages::WidgetMessages() = default;

WidgetMessages::~WidgetMessages() { CloseNotices(); }

MsgAnswer WidgetMessages::Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
    }
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok: return MsgAnswer::Ok;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        // Any other result goes to Unanswered, together with the button set.
        default: return Unanswered(buttons);
    }
}

void WidgetMessages::Tell(const QString& text, const QString& caption) {
    // Windows belong to the user-interface thread; a notice from another waits for it.
    if (QThread::currentThread() != uiThread_.thread()) {
        // The queued call runs in that thread's event loop. It is dropped if the sink, and with it
        // uiThread_, is destroyed first.
        QMetaObject::invokeMethod(&uiThread_, [this, text, caption] { Notify(text, caption); }, Qt::QueuedConnection);
        return;
    }
    // One window per text, kept when closed and shown again at the next incident.
    QPointer<QMessageBox>& box = notices_[caption + QLatin1Char('\n') + text];
    if (!box) {
        // The box has no parent and no delete-on-close, so closing it only hides it, and it lives
        // until CloseNotices.
        box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok);
        box->setObjectName(QStringLiteral("NoticeWindow"));
        box->setWindowModality(Qt::NonModal);
        // Closing a notice, even when it is the last visible window, must not end the application.
        box->setAttribute(Qt::WA_QuitOnClose, false);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

void WidgetMessages::CloseNotices() {
    // notices_ is emptied before any window goes. A box already destroyed elsewhere gives a null
    // pointer, and deleting null does nothing.
    const QMap<QString, QPointer<QMessageBox>> notices = std::exchange(notices_, {});
    for (const QPointer<QMessageBox>& box : notices) delete box.data();
}

void WidgetBeeper::Beep() { QApplication::beep(); }

QString WidgetFileDialogs::GetOpenFileName(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

QString WidgetFileDialogs::GetSaveFileName(const QString& caption, const QString& filter, const QString& fileName) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, fileName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

namespace {

struct Installed {
    WidgetMessages* messages = nullptr;
    Seams before;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

void InstallWidgetSeams() {
    // Its notice windows go in RemoveWidgetSeams, while the application lives.
    static WidgetMessages* messages = new WidgetMessages;
    static WidgetBeeper beeper;
    static WidgetFileDialogs files;
    Seams& s = CurrentSeams();
    // Only the first install since the last removal records the seams; otherwise a second call
    // would save the widget seams as the ones from before.
    if (!Current().messages) Current().before = s;
    Current().messages = messages;
    s.messages = messages;
    s.beeper = &beeper;
    s.files = &files;
    SerialLink::SetDialogProvider(&SerialLinkDialog::Run);
}

void RemoveWidgetSeams() {
    Installed& installed = Current();
    // There is nothing to undo when the seams were never installed or were already removed.
    if (!installed.messages) return;
    installed.messages->CloseNotices();
    CurrentSeams() = installed.before;
    installed.messages = nullptr;
    SerialLink::SetDialogProvider(nullptr);
}

}  // namespace platform
