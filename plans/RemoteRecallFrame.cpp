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

std::vector<uint8_t> RemoteRecallStream::Plans(const QByteArray& package,
                                               const platform::SerialLink::PackageInfo& info) {
    const bool continues = info.ContinuesPrevious && tailNumber_ != 0 && info.Number == tailNumber_ + 1;
    // The tail is shorter than a frame, so every frame found ends in this package.
    const QByteArray bytes = continues ? tail_ + package : package;
    tail_ = bytes.right(kRemoteRecallFrameLength - 1);
    tailNumber_ = info.Number;
    return RemoteRecallPlans(bytes);
}

}  // namespace plans
