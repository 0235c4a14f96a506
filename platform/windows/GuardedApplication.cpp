/*
 * Passes an exception escaping any event delivery to HandEventFault.
 */
#include "platform/windows/GuardedApplication.h"

#include <exception>

#include "platform/FatalHandOff.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Rethrown when the guard does not take it; a taken one reports the event unhandled.
        if (!HandEventFault(std::current_exception())) throw;
        return false;
    }
}

}  // namespace platform
