#pragma once
// Settings file test probes installed for a scope.

#include <functional>

#include "platform/IniFile.h"

namespace testsupport {

// What every save meets while it lives.
class ScopedSaveProbe {
public:
    explicit ScopedSaveProbe(std::function<void()> probe) { platform::IniFile::SetSaveProbe(std::move(probe)); }
    ~ScopedSaveProbe() { platform::IniFile::SetSaveProbe(nullptr); }
    ScopedSaveProbe(const ScopedSaveProbe&) = delete;
    ScopedSaveProbe& operator=(const ScopedSaveProbe&) = delete;
};

// What a save meets as it begins to wait for another program's lock.
class ScopedLockWaitProbe {
public:
    explicit ScopedLockWaitProbe(std::function<void()> probe) { platform::IniFile::SetLockWaitProbe(std::move(probe)); }
    ~ScopedLockWaitProbe() { platform::IniFile::SetLockWaitProbe(nullptr); }
    ScopedLockWaitProbe(const ScopedLockWaitProbe&) = delete;
    ScopedLockWaitProbe& operator=(const ScopedLockWaitProbe&) = delete;
};

}  // namespace testsupport
