/*
 * Maps timed events to sections "NO.<index>" of the setting file, each key named
 * "TimerSystem.<field>". Every writer opens its own SettingsFile on the path, while the reader
 * takes an IniFile the caller already opened.
 */
#include "timer/TimerStore.h"

#include "platform/IniFile.h"
#include "platform/SettingsFile.h"

namespace timer {

namespace {
QString Key(const char* field) { return QStringLiteral("TimerSystem.") + QLatin1String(field); }
}  // namespace

// The index goes in unchanged, so the first event's section is "NO.0".
QString TimerSection(int index) { return QStringLiteral("NO.%1").arg(index); }

void WriteTimerEntry(const QString& iniPath, int index, const core::TimerEntry& e) {
    platform::SettingsFile ini(iniPath);
    const QString sec = TimerSection(index);
    // The keys are written in field order; bEnable is written first.
    ini.WriteInteger(sec, Key("bEnable"), e.bEnable);
    ini.WriteInteger(sec, Key("wIndex"), e.wIndex);
    ini.WriteInteger(sec, Key("wYear"), e.wYear);
    ini.WriteInteger(sec, Key("wMonth"), e.wMonth);
    ini.WriteInteger(sec, Key("wDayOfWeek"), e.wDayOfWeek);
    ini.WriteInteger(sec, Key("wDay"), e.wDay);
    ini.WriteInteger(sec, Key("wHour"), e.wHour);
    ini.WriteInteger(sec, Key("wMinute"), e.wMinute);
    ini.WriteInteger(sec, Key("wSecond"), e.wSecond);
    ini.WriteInteger(sec, Key("RepeatTimeSel"), e.RepeatTimeSel);
    ini.WriteInteger(sec, Key("ucWallStartH"), e.ucWallStartH);
    ini.WriteInteger(sec, Key("ucWallStartL"), e.ucWallStartL);
    ini.WriteInteger(sec, Key("ucWallEndH"), e.ucWallEndH);
    ini.WriteInteger(sec, Key("ucWallEndL"), e.ucWallEndL);
    ini.WriteInteger(sec, Key("ucCommand"), e.ucCommand);
    ini.WriteInteger(sec, Key("ucCommandParameter"), e.ucCommandParameter);
}

void WriteTimerDisabled(const QString& iniPath, int index) {
    platform::SettingsFile ini(iniPath);
    // Disabling touches only bEnable, so the event's moment, addresses and command stay stored.
    ini.WriteInteger(TimerSection(index), Key("bEnable"), 0);
}

void WriteTimerSystemEnabled(const QString& iniPath, bool on) {
    platform::SettingsFile ini(iniPath);
    // The master switch lives in its own [TimerSystem] section, apart from every per-event
    // section.
    ini.WriteBool(QStringLiteral("TimerSystem"), QStringLiteral("Enable"), on);
}

bool TimerStoredEnabled(const platform::IniFile& ini, int index) {
    // A missing key reads as 0, so any stored value other than 1 counts as disabled.
    return ini.ReadInteger(TimerSection(index), Key("bEnable"), 0) == 1;
}

}  // namespace timer
