#pragma once
// Small helpers shared by the binary switch frames: whether a number fits its
// field, additive and xor checks over a range of a frame, and a byte chosen by
// the switch type.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace matrix {

// Whether a field of the range lo..hi holds the value. A one-byte field
// carries 0..255, a two-byte field 0..65535. A number outside its field is
// never sent truncated: the command is not sent.
constexpr bool InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }
constexpr bool FitsByte(int number) { return InRange(number, 0, 0xFF); }
constexpr bool FitsWord(int number) { return InRange(number, 0, 0xFFFF); }

// A frame from byte values (each taken mod 256).
inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray frame;
    frame.reserve(int(values.size()));
    for (int v : values) frame.append(char(v & 0xFF));
    return frame;
}

inline uint8_t ByteAt(const QByteArray& frame, int i) { return static_cast<uint8_t>(frame[i]); }

// The sum mod 256 and the xor of frame[from] .. frame[to], both included.
inline uint8_t SumOf(const QByteArray& frame, int from, int to) {
    unsigned sum = 0;
    for (int i = from; i <= to && i < frame.size(); ++i) sum += static_cast<unsigned char>(frame[i]);
    return uint8_t(sum & 0xFF);
}
inline uint8_t XorOf(const QByteArray& frame, int from, int to) {
    uint8_t x = 0;
    for (int i = from; i <= to && i < frame.size(); ++i) x ^= static_cast<uint8_t>(frame[i]);
    return x;
}

inline void AppendByte(QByteArray& frame, int value) { frame.append(char(value & 0xFF)); }

// A byte per switch type: [0] video and audio, [1] video, [2] audio. The
// context's switch type is always 0..2.
using BySwitchType = std::array<uint8_t, 3>;
inline uint8_t ForSwitchType(const BySwitchType& bytes, int switchType) {
    return bytes[switchType >= 0 && switchType <= 2 ? switchType : 1];
}

}  // namespace matrix
