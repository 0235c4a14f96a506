#include "platform/FatalHandOff.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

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

}  // namespace platform
