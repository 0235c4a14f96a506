#pragma once
// The program's application object. Qt does not let an exception pass
// through its event loops: a fault thrown by the handler of an event is
// caught where the event is delivered and handed to the program's guard
// (platform::HandEventFault). Without a guard it goes on as before.

#include <QApplication>

namespace platform {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
