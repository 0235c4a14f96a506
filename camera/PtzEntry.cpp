/*
 * Turns the camera window's entry text into a number, derives key values from it, and caps the
 * speed for frame protocols.
 */
#include "camera/PtzEntry.h"

#include <limits>

#include "camera/PtzCommands.h"

namespace camera {

namespace {
constexpr int kMaxSpeedMainvan = 63;
}  // namespace

EntryValue ReadEntry(const QString& text) {
    EntryValue value;
    if (text.isEmpty()) return value;
    value.kind = EntryValue::Kind::TooLarge;
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return value;
        // The sum is built in qint64 and checked after each digit, so it cannot overflow:
        // "2147483648" stops as TooLarge.
        n = n * 10 + (c.unicode() - '0');
        if (n > std::numeric_limits<int>::max()) return value;
    }
    value.kind = EntryValue::Kind::Number;
    value.number = int(n);
    return value;
}

// The result is 0..254: an entry of 255 gives 0, and 300 gives 45.
int KeyValue(int number) { return number % 255; }

int CappedSpeed(int value, bool avTarget, int protocol) {
    if (avTarget && HasControlFrames(protocol) && value > kMaxSpeedMainvan) return kMaxSpeedMainvan;
    return value;
}

}  // namespace camera
