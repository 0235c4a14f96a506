#pragma once
// A fault met where nothing may be thrown (a destructor, a link's thread)
// is thrown again from the main loop, whose guard ends the program with its
// text and a failure status.

#include <exception>

namespace platform {

// Queues fault to be thrown on the application object's thread. Without an
// application object, or short of memory to queue it, the program ends at once.
void ThrowOnMainLoop(std::exception_ptr fault) noexcept;

}  // namespace platform
