#pragma once
// Which device COM n stands for. The default is /dev/ttyS<n-1>; a map may
// keep an entry per COM number (the program keeps them in "Setting.ini").

#include <QMap>
#include <QString>
#include <functional>

namespace platform {

// The greatest COM number the link settings dialog offers.
constexpr int kLastPortNo = 256;

class SerialPortMap {
public:
    virtual ~SerialPortMap() = default;
    // Device path of COM portNo; empty for a port number below 1.
    virtual QString DevicePath(int portNo) const = 0;
    // Stores the device for COM portNo (ignored for a port number below 1).
    virtual void SetDevicePath(int portNo, const QString& path) = 0;

    // /dev/ttyS<n-1> (or what InstallDefaultDevices gives), empty for a port
    // number below 1.
    static QString DefaultDevicePath(int portNo);
};

// Entries kept in memory only.
class MemorySerialPortMap : public SerialPortMap {
public:
    QString DevicePath(int portNo) const override;
    void SetDevicePath(int portNo, const QString& path) override;

private:
    QMap<int, QString> paths_;
};

// The map the links use unless one of them is given its own. Starts as an
// empty MemorySerialPortMap; InstallSerialPortMap(nullptr) restores that.
SerialPortMap& CurrentSerialPortMap();
void InstallSerialPortMap(SerialPortMap* map);

// Where COM n leads when no map names a device: tests put devices of their
// own there so that no run touches the machine's ports. An empty function
// restores /dev/ttyS<n-1>.
void InstallDefaultDevices(std::function<QString(int)> devices);

}  // namespace platform
