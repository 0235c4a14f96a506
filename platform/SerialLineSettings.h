#pragma once
// Line settings of a serial link (rate, parity, data bits, stop bits, flow
// control) as the stored ordinals, and their translation to the kernel's
// termios2 words. Kept apart from <termios.h>, which clashes with termios2.

#include <cstdint>

namespace platform {

// Ordinals as stored in "Setting.ini".
struct SerialLineSettings {
    int Baud = 6;          // 0..14: 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200,
                           //        38400, 56000, 57600, 115200, 128000, 256000
    int Parity = 0;        // 0..4: none, odd, even, mark, space
    int ByteSize = 8;      // 5..8
    int StopBits = 0;      // 0..2: 1, 1.5, 2
    int FlowControl = 0;   // 0..4: none, RTS/CTS, XON/XOFF, transmit XON/XOFF, RTS/CTS + XON/XOFF
};

// The setting that is out of range, if any.
enum class SerialSetting { None, Baud, Parity, ByteSize, StopBits, FlowControl };
SerialSetting InvalidLineSetting(const SerialLineSettings& s);

constexpr int kBaudCount = 15;
// Bits per second of a baud ordinal; 0 when out of range.
int BaudRate(int baudOrdinal);

// Seconds that `bytes` take on the line: start bit, data bits, parity bit and
// stop bits each; 0 when the settings are not valid.
double WireSeconds(const SerialLineSettings& s, long long bytes);

// The termios2 words of a line, in the kernel's bit values.
struct LineTermios {
    uint32_t iflag = 0, oflag = 0, cflag = 0, lflag = 0;
    uint32_t ispeed = 0, ospeed = 0;
    uint8_t vmin = 0, vtime = 0, vstart = 0, vstop = 0;
};

// Raw mode with the given settings, starting from the line's current words
// (bits this program does not own are kept). Settings must be valid.
LineTermios ComputeLineTermios(const LineTermios& current, const SerialLineSettings& s);

// Reads and writes the line's words (TCGETS2 / TCSETS2). 0 or an errno value.
int ReadLineTermios(int fd, LineTermios* out);
int ApplyLineSettings(int fd, const SerialLineSettings& s);

}  // namespace platform
