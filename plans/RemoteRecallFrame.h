#pragma once
// RemoteRecallFrame: ten bytes on the wall link that ask for a plan recall,
//
//   FA F5 "Recall" n "."      (n: the plan counted from 0)
//
// anywhere in a received package, several in one package allowed.

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/SerialLink.h"

namespace plans {

constexpr int kRemoteRecallFrameLength = 10;

// The plan bytes of every complete frame in the package, in order. A frame
// whose last bytes lie beyond the package is not one.
std::vector<uint8_t> RemoteRecallPlans(const QByteArray& package);

// The same over the wall link's packages as they are taken. A package that
// continues the one taken just before it (that one ended at the link's
// package size, and no silence came between) completes the frame left
// unfinished at its end; any other package is scanned alone, as above.
class RemoteRecallStream {
public:
    std::vector<uint8_t> Plans(const QByteArray& package, const platform::SerialLink::PackageInfo& info);

private:
    QByteArray tail_;          // the last package's last bytes, fewer than a frame
    quint64 tailNumber_ = 0;   // that package's number; 0: none known
};

}  // namespace plans
