#pragma once
// Waits on a line between a program's serial link and a pseudo-terminal's
// master: each waits for a condition of the link's and the master's traffic
// counts, never for a span of time, so it holds on a busy machine.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {
class SerialLink;
}

namespace testsupport {

class PtyPair;

// Finds the program's open link on a device path. Tests that run the
// program's links install one for their lifetime.
using LinkFinder = std::function<const platform::SerialLink*(const QString& devicePath)>;

class ScopedLinkFinder {
public:
    explicit ScopedLinkFinder(LinkFinder finder);
    ~ScopedLinkFinder();
    ScopedLinkFinder(const ScopedLinkFinder&) = delete;
    ScopedLinkFinder& operator=(const ScopedLinkFinder&) = delete;

private:
    LinkFinder saved_;
};

// The open link on the pseudo-terminal's slave, or null.
const platform::SerialLink* LinkOn(const PtyPair& pty);

// Until the link has handed every package to the device.
bool WaitUntilHandedOver(const platform::SerialLink& link, int timeoutMs = 20000);

// Until the line rests: the link has handed every package to the device, the
// master side has taken every byte the link sent (a simulated board has also
// answered it), and the link has received every byte given on the master, in
// whole packages. True at once for a closed link. A line that does not come
// to rest within timeoutMs fails the test. (Flow-control bytes given on a
// line that obeys them never arrive: such a line is not waited on this way.)
bool WaitUntilLineRests(const platform::SerialLink& link, const PtyPair& pty, int timeoutMs = 20000);
// The same for the link on pty's slave; true at once when none is open there.
bool WaitUntilLineRests(const PtyPair& pty, int timeoutMs = 20000);

// Gives a package on the master and waits until the link has received it
// whole (a package ends after 50 ms of silence or at the link's package
// size), so that package bounds are the test's, however slow the machine.
bool GiveWholePackage(PtyPair& pty, const platform::SerialLink& link, const QByteArray& package,
                      int timeoutMs = 20000);

}  // namespace testsupport
