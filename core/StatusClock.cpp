/*
 * Formats the status-bar clock as date and time, showing the date alone only at exactly
 * 00:00:00.000.
 */
#include "core/StatusClock.h"

namespace core {

QString StatusClockText(const QDateTime& now) {
    const QString date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (now.time() == QTime(0, 0)) return date;
    return date + u' ' + now.time().toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace core
