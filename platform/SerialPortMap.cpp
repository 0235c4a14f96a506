/*
 * Resolves COM numbers to device paths. A memory map returns its own entry, else the default. The
 * default comes from an installed function, or else is /dev/ttyS with the number minus one (COM1
 * gives /dev/ttyS0).
 */
#include "platform/SerialPortMap.h"

namespace platform {

namespace {

std::function<QString(int)>& DefaultDevices() {
    static std::function<QString(int)> devices;
    return devices;
}

}  // namespace

QString SerialPortMap::DefaultDevicePath(int portNo) {
    if (portNo < 1) return {};
    if (DefaultDevices()) return DefaultDevices()(portNo);
    return QStringLiteral("/dev/ttyS%1").arg(portNo - 1);
}

void InstallDefaultDevices(std::function<QString(int)> devices) { DefaultDevices() = std::move(devices); }

QString MemorySerialPortMap::DevicePath(int portNo) const {
    if (portNo < 1) return {};
    QString path = paths_.value(portNo);
    return path.isEmpty() ? DefaultDevicePath(portNo) : path;
}

void MemorySerialPortMap::SetDevicePath(int portNo, const QString& path) {
    if (portNo < 1) return;
    // An empty path erases the entry, so the port falls back to the default.
    if (path.isEmpty())
        paths_.remove(portNo);
    else
        paths_.insert(portNo, path);
}

namespace {

SerialPortMap*& Installed() {
    static SerialPortMap* map = nullptr;
    return map;
}

}  // namespace

SerialPortMap& CurrentSerialPortMap() {
    static MemorySerialPortMap fallback;
    // The installed map is not owned here; with none installed, a static empty memory map is used.
    SerialPortMap* map = Installed();
    return map ? *map : fallback;
}

void InstallSerialPortMap(SerialPortMap* map) { Installed() = map; }

}  // namespace platform
