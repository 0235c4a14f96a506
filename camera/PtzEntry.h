#pragma once
// The number entry of the camera window and the values taken from it.

#include <QString>

namespace camera {

// The entry as a number: empty, too large for a signed 32-bit number, or a
// number 0 .. 2147483647 (leading zeros allowed).
struct EntryValue {
    enum class Kind { Empty, TooLarge, Number };
    Kind kind = Kind::Empty;
    int number = 0;  // Kind::Number only
};

// A text other than decimal digits does not convert either; it counts as
// TooLarge (the entry lets only digits in).
EntryValue ReadEntry(const QString& text);

// The value a value key takes from a number: n mod 255 (0 .. 254).
int KeyValue(int number);

// The speed as "SD" stores it: 63 at most while the AV target is chosen and
// the AV protocol's camera commands are frames; else unchanged.
int CappedSpeed(int value, bool avTarget, int protocol);

}  // namespace camera
