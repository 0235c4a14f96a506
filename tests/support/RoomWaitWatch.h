#pragma once
// While it lives, notes that a caller began to wait for room on a link (the
// links' own probe), so that a test plays against a waiting caller only once
// it waits: reopens the line, closes the link, checks that it still waits.

#include <atomic>

namespace testsupport {

class RoomWaitWatch {
public:
    RoomWaitWatch();
    ~RoomWaitWatch();
    RoomWaitWatch(const RoomWaitWatch&) = delete;
    RoomWaitWatch& operator=(const RoomWaitWatch&) = delete;

    bool Began() const { return began_; }
    // Waits until a wait for room has begun; false when none began in the
    // patience a condition gets.
    bool WaitBegan() const;

private:
    std::atomic<bool> began_{false};
};

}  // namespace testsupport
