#include "platform/FatalHandOff.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace platform {

namespace {

// Used on the user-interface thread only, as events are delivered there.
EventFaultTaker& Taker() {
    static EventFaultTaker taker;
    return taker;
}

}  // namespace

void ThrowOnMainLoop(std::exception_ptr fault) noexcept {
    QCoreApplication* app = QCoreApplication::instance();
    if (!fault) return;
    if (!app) std::terminate();
    try {
        QMetaObject::invokeMethod(app, [fault] { std::rethrow_exception(fault); }, Qt::QueuedConnection);
    } catch (...) {
        std::terminate();
    }
}

void SetEventFaultTaker(EventFaultTaker taker) { Taker() = std::move(taker); }

bool HandEventFault(std::exception_ptr fault) noexcept {
    if (!Taker()) return false;
    try {
        // A copy: the taker may be replaced while it runs (a nested run).
        const EventFaultTaker taker = Taker();
        taker(fault);
    } catch (...) {
    }
    return true;
}

}  // namespace platform
