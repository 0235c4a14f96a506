#pragma once
// Production seams that need the window system: message boxes, notices, beeps, file choosers.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Seams.h"

class QMessageBox;

namespace platform {

class WidgetMessages : public MessageSink {
public:
    WidgetMessages();
    // Destroys its notice windows (before the application object goes).
    ~WidgetMessages() override;
    WidgetMessages(const WidgetMessages&) = delete;
    WidgetMessages& operator=(const WidgetMessages&) = delete;

    // Destroys every notice window; a later notice opens a new one.
    void CloseNotices();

protected:
    // A box ended without an answer (the program's end closed it) answers
    // as nobody answered.
    MsgAnswer Ask(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) override;
    // A modeless warning window, object name "NoticeWindow": one per text,
    // closed by the operator and shown and raised again at the next incident.
    void Tell(const QString& text, const QString& caption) override;

private:
    // Notices from other threads run here, on the user-interface thread; none
    // runs once the sink is gone.
    QObject uiThread_;
    // No owner: a notice outlives whichever window was active.
    QMap<QString, QPointer<QMessageBox>> notices_;
};

class WidgetBeeper : public Beeper {
public:
    void Beep() override;
};

class WidgetFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(const QString& caption, const QString& filter) override;
    QString GetSaveFileName(const QString& caption, const QString& filter, const QString& fileName) override;
};

// Installs the window versions of the seams and the serial link's own dialog
// (call once, after QApplication exists).
void InstallWidgetSeams();
// Destroys the notice windows and puts back the seams and the dialog of
// before InstallWidgetSeams (call before the application object goes).
void RemoveWidgetSeams();

}  // namespace platform
