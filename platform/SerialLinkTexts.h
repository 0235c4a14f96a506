#pragma once
// The serial link's own error texts, in its message language
// (1 English, 2 Simplified Chinese, 3 Traditional Chinese).

#include <QString>

namespace platform {

enum class SerialOpenError {
    None,
    NoPort,       // port number below 1
    BadSetting,   // a setting ordinal out of range; detail names it
    Missing,      // no such device
    Busy,         // opened by another program
    Permission,   // no access to the device
    NotSerial,    // the path is not a serial device
    Other,        // any other system error; detail is its text
};

QString SerialOpenErrorText(int language, SerialOpenError error, int portNo, const QString& device,
                            const QString& detail = QString());

}  // namespace platform
