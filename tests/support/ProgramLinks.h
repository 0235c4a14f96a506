#pragma once
// For test programs that link the core library: finds the program's open
// link (YbCommDevice1 .. 5) on a device path, for the waits of LineRest.h.

#include "core/Links.h"
#include "tests/support/LineRest.h"

namespace testsupport {

inline const platform::SerialLink* ProgramLinkOn(const QString& devicePath) {
    for (int n = 1; n <= core::kLinkCount; ++n) {
        const platform::SerialLink& link = core::YbCommDevice(n);
        if (link.Active() && link.DevicePath() == devicePath) return &link;
    }
    return nullptr;
}

}  // namespace testsupport
