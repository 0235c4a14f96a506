#include "plans/RemoteRecallFrame.h"

namespace plans {

namespace {
// The frame around the plan byte: FA F5 "Recall" at offset 0, "." at offset 9.
const QByteArray kHead = QByteArrayLiteral("\xFA\xF5Recall");
constexpr int kPlanOffset = 8;
constexpr char kEnd = '.';
}  // namespace

std::vector<uint8_t> RemoteRecallPlans(const QByteArray& package) {
    std::vector<uint8_t> plans;
    for (int i = 0; i + kRemoteRecallFrameLength <= package.size(); ++i) {
        if (package.at(i + kRemoteRecallFrameLength - 1) != kEnd) continue;
        if (package.mid(i, kHead.size()) != kHead) continue;
        plans.push_back(uint8_t(package.at(i + kPlanOffset)));
    }
    return plans;
}

}  // namespace plans
