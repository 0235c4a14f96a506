/*
 * Validates the stored serial ordinals and turns them into Linux termios2 words.
 * InvalidLineSetting gates the other entry points: for bad settings WireSeconds yields 0,
 * ComputeLineTermios returns the current words unchanged, and ApplyLineSettings returns EINVAL.
 * ApplyLineSettings reads the line with TCGETS2, copies the fields it manages into LineTermios,
 * lets ComputeLineTermios rewrite them, and writes them back with TCSETS2. Kernel fields outside
 * LineTermios therefore keep their values. kBauds maps each Baud ordinal to its rate and either a
 * Bxxx constant or BOTHER.
 */
#include "platform/SerialLineSettings.h"

// termios2 and BOTHER come from the kernel headers; <termios.h> must stay out.
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

namespace platform {

namespace {

struct BaudEntry {
    int rate;
    uint32_t constant;   // 0: no constant, set the rate itself with BOTHER
};

// Indexed by the Baud ordinal in the order listed in SerialLineSettings; it has kBaudCount
// entries, so any ordinal that passes InvalidLineSetting indexes it.
constexpr BaudEntry kBauds[kBaudCount] = {
    {110, B110},       {300, B300},         {600, B600},     {1200, B1200},   {2400, B2400},
    {4800, B4800},     {9600, B9600},       {14400, 0},      {19200, B19200}, {38400, B38400},
    {56000, 0},        {57600, B57600},     {115200, B115200}, {128000, 0},   {256000, 0},
};

// Indexed by ByteSize - 5, so 5..8 map to CS5..CS8.
constexpr uint32_t kByteSizeBits[4] = {CS5, CS6, CS7, CS8};

}  // namespace

SerialSetting InvalidLineSetting(const SerialLineSettings& s) {
    // Checked in field order, so only the first bad field is reported: Baud 20 with Parity 9
    // yields Baud.
    if (s.Baud < 0 || s.Baud >= kBaudCount) return SerialSetting::Baud;
    if (s.Parity < 0 || s.Parity > 4) return SerialSetting::Parity;
    if (s.ByteSize < 5 || s.ByteSize > 8) return SerialSetting::ByteSize;
    if (s.StopBits < 0 || s.StopBits > 2) return SerialSetting::StopBits;
    if (s.FlowControl < 0 || s.FlowControl > 4) return SerialSetting::FlowControl;
    return SerialSetting::None;
}

int BaudRate(int baudOrdinal) {
    return baudOrdinal >= 0 && baudOrdinal < kBaudCount ? kBauds[baudOrdinal].rate : 0;
}

double WireSeconds(const SerialLineSettings& s, long long bytes) {
    if (InvalidLineSetting(s) != SerialSetting::None) return 0;
    const double stopBits = s.StopBits == 0 ? 1.0 : s.StopBits == 1 ? 1.5 : 2.0;
    // For 8 data bits, no parity and one stop bit this is 1 + 8 + 0 + 1 = 10 bits, so 960 bytes at
    // ordinal 6 (9600) take 960 * 10 / 9600 = 1.0 s; odd parity with 1.5 stop bits makes it 11.5
    // bits.
    const double bitsPerByte = 1.0 + s.ByteSize + (s.Parity != 0 ? 1.0 : 0.0) + stopBits;
    return double(bytes) * bitsPerByte / double(BaudRate(s.Baud));
}

LineTermios ComputeLineTermios(const LineTermios& current, const SerialLineSettings& s) {
    LineTermios t = current;
    if (InvalidLineSetting(s) != SerialSetting::None) return t;

    // Raw: no line editing, echo, signals, translation or output processing.
    t.iflag &= ~uint32_t(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC |
                         IXON | IXANY | IXOFF | IMAXBEL | IUTF8);
    t.oflag &= ~uint32_t(OPOST);
    t.lflag &= ~uint32_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // With VMIN 1 and VTIME 0, a blocking read returns as soon as one byte is there, with no
    // inter-byte timer.
    t.vmin = 1;
    t.vtime = 0;
    // The standard XON (DC1) and XOFF (DC3) characters, used when flow control sets IXON or IXOFF
    // below.
    t.vstart = 0x11;
    t.vstop = 0x13;

    // Every speed, size, parity, stop and hardware flow bit is cleared first, so the ORs below
    // never mix with the previous settings.
    t.cflag &= ~uint32_t(CBAUD | CIBAUD | CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.cflag |= CLOCAL | CREAD;

    const BaudEntry& baud = kBauds[s.Baud];
    t.cflag |= baud.constant ? baud.constant : BOTHER;   // CIBAUD 0: input speed = output speed
    // With BOTHER the kernel takes the speed from these fields; 14400, for example, has no
    // constant and is set this way.
    t.ispeed = t.ospeed = uint32_t(baud.rate);

    t.cflag |= kByteSizeBits[s.ByteSize - 5];
    switch (s.Parity) {
        case 1: t.cflag |= PARENB | PARODD; break;
        case 2: t.cflag |= PARENB; break;
        case 3: t.cflag |= PARENB | PARODD | CMSPAR; break;   // parity bit always 1
        case 4: t.cflag |= PARENB | CMSPAR; break;            // parity bit always 0
        default: break;
    }
    // Linux has no 1.5 stop bits; the UARTs send 1.5 for CSTOPB with 5 data
    // bits, and 2 otherwise, which every receiver set to 1.5 accepts.
    if (s.StopBits != 0) t.cflag |= CSTOPB;

    switch (s.FlowControl) {
        case 1: t.cflag |= CRTSCTS; break;
        case 2: t.iflag |= IXON | IXOFF; break;
        case 3: t.iflag |= IXON; break;   // only the sending side obeys XOFF
        case 4: t.cflag |= CRTSCTS; t.iflag |= IXON | IXOFF; break;
        default: break;
    }
    return t;
}

namespace {

void FromKernel(const termios2& k, LineTermios* t) {
    t->iflag = k.c_iflag;
    t->oflag = k.c_oflag;
    t->cflag = k.c_cflag;
    t->lflag = k.c_lflag;
    t->ispeed = k.c_ispeed;
    t->ospeed = k.c_ospeed;
    t->vmin = k.c_cc[VMIN];
    t->vtime = k.c_cc[VTIME];
    t->vstart = k.c_cc[VSTART];
    t->vstop = k.c_cc[VSTOP];
}

}  // namespace

int ReadLineTermios(int fd, LineTermios* out) {
    termios2 k{};
    // On failure the errno is returned and *out is left untouched.
    if (ioctl(fd, TCGETS2, &k) != 0) return errno;
    FromKernel(k, out);
    return 0;
}

int ApplyLineSettings(int fd, const SerialLineSettings& s) {
    if (InvalidLineSetting(s) != SerialSetting::None) return EINVAL;
    termios2 k{};
    // Reading first keeps the kernel fields that LineTermios does not carry, such as c_line and
    // the other c_cc entries.
    if (ioctl(fd, TCGETS2, &k) != 0) return errno;
    LineTermios t;
    FromKernel(k, &t);
    t = ComputeLineTermios(t, s);
    k.c_iflag = t.iflag;
    k.c_oflag = t.oflag;
    k.c_cflag = t.cflag;
    k.c_lflag = t.lflag;
    k.c_ispeed = t.ispeed;
    k.c_ospeed = t.ospeed;
    k.c_cc[VMIN] = t.vmin;
    k.c_cc[VTIME] = t.vtime;
    k.c_cc[VSTART] = t.vstart;
    k.c_cc[VSTOP] = t.vstop;
    if (ioctl(fd, TCSETS2, &k) != 0) return errno;
    return 0;
}

}  // namespace platform
