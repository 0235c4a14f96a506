/*
 * Waits for a serial link and a pseudo-terminal's master to settle by polling counts through
 * WaitUntil: bytes unsent, sent and received on the link, taken and given on the master. A
 * process-wide LinkFinder, swapped in and back by ScopedLinkFinder, lets waits given only a pty
 * find the link on its slave. A wait that times out adds a failure and returns false.
 */
#include "tests/support/LineRest.h"

#include <gtest/gtest.h>

#include "platform/SerialLink.h"
#include "tests/support/PtyPair.h"
#include "tests/support/WaitUntil.h"

namespace testsupport {

namespace {

// Shared by every ScopedLinkFinder; while it is empty, LinkOn yields null.
LinkFinder& Finder() {
    static LinkFinder finder;
    return finder;
}

}  // namespace

// Keeps the finder it replaces and puts it back at destruction, so nested scopes unwind in order.
ScopedLinkFinder::ScopedLinkFinder(LinkFinder finder) : saved_(std::move(Finder())) {
    Finder() = std::move(finder);
}

ScopedLinkFinder::~ScopedLinkFinder() { Finder() = std::move(saved_); }

const platform::SerialLink* LinkOn(const PtyPair& pty) {
    return Finder() && pty.Ok() ? Finder()(pty.SlavePath()) : nullptr;
}

bool WaitUntilHandedOver(const platform::SerialLink& link, int timeoutMs) {
    const bool done = WaitUntil([&] { return link.UnsentBytes() == 0; }, timeoutMs);
    if (!done) ADD_FAILURE() << "the link did not hand its packages to the device";
    return done;
}

bool WaitUntilLineRests(const platform::SerialLink& link, const PtyPair& pty, int timeoutMs) {
    const bool done = WaitUntil(
        [&] {
            // A link that closed has nothing left to move, so the wait ends.
            if (!link.Active()) return true;
            return link.UnsentBytes() == 0 && pty.BytesTaken() >= link.BytesSent() &&
                   link.BytesReceived() >= pty.BytesGiven();
        },
        timeoutMs);
    if (!done)
        ADD_FAILURE() << "the line did not come to rest: " << link.UnsentBytes() << " bytes unsent, "
                      << link.BytesSent() << " sent, " << pty.BytesTaken() << " taken, " << pty.BytesGiven()
                      << " given, " << link.BytesReceived() << " received";
    return done;
}

bool WaitUntilLineRests(const PtyPair& pty, int timeoutMs) {
    const platform::SerialLink* link = LinkOn(pty);
    return !link || WaitUntilLineRests(*link, pty, timeoutMs);
}

bool GiveWholePackage(PtyPair& pty, const platform::SerialLink& link, const QByteArray& package, int timeoutMs) {
    // The target is fixed before writing: with 100 bytes received and a 7-byte package, it waits
    // for 107.
    const quint64 received = link.BytesReceived() + quint64(package.size());
    if (!pty.Write(package)) return false;
    const bool done = WaitUntil([&] { return link.BytesReceived() >= received; }, timeoutMs);
    if (!done) ADD_FAILURE() << "the link did not receive the package";
    return done;
}

}  // namespace testsupport
