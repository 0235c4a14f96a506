#pragma once
// Waits for a condition that another thread (a link's reader or writer, a
// simulated board, the program's own thread) brings about, looking every
// millisecond. The deadline only keeps a broken program from hanging the
// test: a busy machine slows the wait down, it never fails it.

#include <functional>

namespace testsupport {

constexpr int kConditionPatienceMs = 20000;

// True once done() holds; false when timeoutMs passed first.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kConditionPatienceMs);

}  // namespace testsupport
