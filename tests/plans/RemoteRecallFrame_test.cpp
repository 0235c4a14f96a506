/*
 * Checks that a RemoteRecallStream finds a plan number in frames whose bytes are cut across two
 * packages: the second package completes a cut frame only when its info marks it as continuing the
 * previous package's number. Otherwise each package is scanned alone.
 */
#include "plans/RemoteRecallFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Info = platform::SerialLink::PackageInfo;
constexpr int kMax = platform::SerialLink::kMaxPackage;

// A frame is ten bytes: an eight-byte head, the plan byte and a closing '.'.
QByteArray Frame(uint8_t plan) { return QByteArray("\xFA\xF5Recall", 8) + char(plan) + '.'; }

// Noise with no byte of a frame's head.
QByteArray Noise(int size) { return QByteArray(size, '\x55'); }

TEST(RemoteRecallStream, FrameCutAtThePackageSizeIsCompletedByThePackageThatContinuesIt) {
    // A frame starting at kMax-9 has nine bytes in the first package and its last byte in the
    // next. At kMax-1 only one head byte fits. Every cut point between is tried.
    for (int offset = kMax - 9; offset <= kMax - 1; ++offset) {
        SCOPED_TRACE(offset);
        const uint8_t plan = uint8_t(offset - (kMax - 9));
        const QByteArray burst = Noise(offset) + Frame(plan) + Noise(20);
        plans::RemoteRecallStream stream;
        EXPECT_EQ(stream.Plans(burst.left(kMax), Info{7, false}), std::vector<uint8_t>{});
        EXPECT_EQ(stream.Plans(burst.mid(kMax), Info{8, true}), std::vector<uint8_t>{plan});
        // A later package that does not continue the previous one reports nothing, so no plan is
        // reported twice.
        EXPECT_EQ(stream.Plans(Noise(30), Info{9, false}), std::vector<uint8_t>{});
    }
}

TEST(RemoteRecallStream, OtherPackagesAreScannedAlone) {
    // Frame(2) starts at kMax-4, so four of its bytes end the first package. Frame(5) lies wholly
    // in the second package.
    const QByteArray burst = Noise(kMax - 4) + Frame(2) + Frame(5);
    const struct {
        const char* name;
        QByteArray first, second;
        Info secondInfo;
        std::vector<uint8_t> plans;   // of both packages
    } cases[] = {
        {"cut, and continued", burst.left(kMax), burst.mid(kMax), {2, true}, {2, 5}},
        {"a silence between", burst.left(kMax), burst.mid(kMax), {2, false}, {5}},
        {"the one continued was taken elsewhere", burst.left(kMax), burst.mid(kMax), {3, true}, {5}},
        {"no number known", burst.left(kMax), burst.mid(kMax), {0, true}, {5}},
        {"a whole frame at the end is found once", Noise(kMax - 10) + Frame(4), Frame(6), {2, true}, {4, 6}},
    };
    for (const auto& c : cases) {
        plans::RemoteRecallStream stream;
        std::vector<uint8_t> plans = stream.Plans(c.first, Info{1, false});
        const std::vector<uint8_t> more = stream.Plans(c.second, c.secondInfo);
        plans.insert(plans.end(), more.begin(), more.end());
        EXPECT_EQ(plans, c.plans) << c.name;
    }
}

}  // namespace
