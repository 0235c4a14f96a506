#pragma once
// COM numbers kept in the settings file: key COM<n> of section [SerialPorts]
// names the device of COM n; without it COM n is /dev/ttyS<n-1>.

#include "platform/SerialPortMap.h"

namespace platform {

class IniSerialPortMap : public SerialPortMap {
public:
    explicit IniSerialPortMap(QString settingIniPath) : path_(std::move(settingIniPath)) {}
    QString DevicePath(int portNo) const override;
    void SetDevicePath(int portNo, const QString& path) override;

private:
    QString path_;
};

}  // namespace platform
