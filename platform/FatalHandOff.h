#pragma once
// A fault met where nothing may be thrown (a destructor, a link's thread)
// is thrown again from the main loop, whose guard ends the program with its
// text and a failure status. A fault thrown by the handler of an event is
// caught where the event is delivered and handed to that guard, so that it
// never passes through an event loop (a modal window's, a poll's).

#include <exception>
#include <functional>

namespace platform {

// Queues fault to be thrown on the application object's thread. Without an
// application object, or short of memory to queue it, the program ends at once.
void ThrowOnMainLoop(std::exception_ptr fault) noexcept;

// What takes a fault caught at an event's delivery; the program's guard
// installs it while the program runs. An empty one removes it.
using EventFaultTaker = std::function<void(std::exception_ptr)>;
void SetEventFaultTaker(EventFaultTaker taker);

// Hands fault to the installed taker; false, with nothing done, when none is
// installed. Whatever the taker throws is dropped: it must not reach the loop.
bool HandEventFault(std::exception_ptr fault) noexcept;

}  // namespace platform
