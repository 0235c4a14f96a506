#pragma once
// The clock text of the main window's status bar.

#include <QDateTime>
#include <QString>

namespace core {

// "yyyy-MM-dd hh:mm:ss"; exactly midnight shows the date alone.
QString StatusClockText(const QDateTime& now);

}  // namespace core
