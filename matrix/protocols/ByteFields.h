#pragma once
// Small helpers of the fixed byte frames: field ranges and additive checksums.

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace matrix {

// Whether a field of the range lo..hi holds the value.
constexpr bool InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }
// A one-byte field holds 0..255.
constexpr bool FitsByte(int value) { return InRange(value, 0, 0xFF); }

// A frame from byte values (each taken mod 256).
inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray frame;
    frame.reserve(int(values.size()));
    for (int v : values) frame.append(char(v & 0xFF));
    return frame;
}

inline uint8_t ByteAt(const QByteArray& frame, int i) { return static_cast<uint8_t>(frame[i]); }

// The 8-bit sum of the frame's bytes from..to (inclusive).
inline uint8_t ByteSum(const QByteArray& frame, int from, int to) {
    unsigned sum = 0;
    for (int i = from; i <= to && i < frame.size(); ++i) sum += ByteAt(frame, i);
    return uint8_t(sum & 0xFF);
}

}  // namespace matrix
