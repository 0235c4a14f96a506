/*
 * Maps a COM number to a device path through key COM<n> of [SerialPorts], opening the settings
 * file at path_ afresh on each call.
 */
#include "platform/IniSerialPortMap.h"

#include "platform/SettingsFile.h"

namespace platform {

QString IniSerialPortMap::DevicePath(int portNo) const {
    // Numbers below 1 have no key: reads give an empty path, writes do nothing.
    if (portNo < 1) return {};
    const SettingsFile ini(path_);
    const QString device = ini.ReadString("SerialPorts", QStringLiteral("COM%1").arg(portNo), QString());
    return device.isEmpty() ? DefaultDevicePath(portNo) : device;
}

void IniSerialPortMap::SetDevicePath(int portNo, const QString& path) {
    if (portNo < 1) return;
    SettingsFile ini(path_);
    ini.WriteString("SerialPorts", QStringLiteral("COM%1").arg(portNo), path);
}

}  // namespace platform
