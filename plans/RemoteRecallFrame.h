#pragma once
// RemoteRecallFrame: ten bytes on the wall link that ask for a plan recall,
//
//   FA F5 "Recall" n "."      (n: the plan counted from 0)
//
// anywhere in a received package, several in one package allowed.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace plans {

constexpr int kRemoteRecallFrameLength = 10;

// The plan bytes of every complete frame in the package, in order. A frame
// whose last bytes lie beyond the package is not one.
std::vector<uint8_t> RemoteRecallPlans(const QByteArray& package);

}  // namespace plans
