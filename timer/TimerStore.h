#pragma once
// The timed events in "Setting.ini": section "NO." + n per event with its 16
// keys "TimerSystem." + field, and the master switch [TimerSystem] "Enable".
// Every writer creates the file empty first when it is missing.

#include <QString>

#include "core/AppState.h"

namespace platform {
class IniFile;
}

namespace timer {

// "NO.7".
QString TimerSection(int index);

// All 16 keys of an event, in field order.
void WriteTimerEntry(const QString& iniPath, int index, const core::TimerEntry& entry);
// Only "TimerSystem.bEnable" = 0; the other keys stay.
void WriteTimerDisabled(const QString& iniPath, int index);
// [TimerSystem] "Enable" as "1" or "0".
void WriteTimerSystemEnabled(const QString& iniPath, bool on);
// "TimerSystem.bEnable" of the event's section is 1.
bool TimerStoredEnabled(const platform::IniFile& ini, int index);

}  // namespace timer
