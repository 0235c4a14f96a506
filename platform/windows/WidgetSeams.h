#pragma once
// Production seams that need the window system: message boxes, notices, beeps, file choosers.

#include "platform/Seams.h"

namespace platform {

class WidgetMessages : public MessageSink {
public:
    MsgAnswer Show(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) override;
    // A modeless warning window, object name "NoticeWindow": one per text,
    // closed by the operator and shown and raised again at the next incident.
    void Notify(const QString& text, const QString& caption) override;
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

}  // namespace platform
