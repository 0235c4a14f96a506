/*
 * For its lifetime, installs a room-wait probe on SerialLink that sets began_. The destructor
 * removes the probe, so later tests do not call into a destroyed object.
 */
#include "tests/support/RoomWaitWatch.h"

#include "platform/SerialLink.h"
#include "tests/support/WaitUntil.h"

namespace testsupport {

RoomWaitWatch::RoomWaitWatch() {
    platform::SerialLink::SetRoomWaitProbe([this] { began_ = true; });
}

RoomWaitWatch::~RoomWaitWatch() { platform::SerialLink::SetRoomWaitProbe(nullptr); }

bool RoomWaitWatch::WaitBegan() const {
    return WaitUntil([this] { return began_.load(); });
}

}  // namespace testsupport
