/*
 * Renders termios2 words as short text so tests compare serial settings as strings: speed name,
 * the rate after BOTHER, a mark for split input speed, byte size and flag names in a fixed order.
 * AsPtyKeepsIt edits such a text to what a pseudo-terminal keeps, and IsRaw checks the words for
 * raw mode.
 */
#include "tests/support/LineDescription.h"

#include <asm/termbits.h>

namespace testsupport {

namespace {

const char* SpeedName(uint32_t cbaud) {
    switch (cbaud) {
        case B110: return "B110";
        case B300: return "B300";
        case B600: return "B600";
        case B1200: return "B1200";
        case B2400: return "B2400";
        case B4800: return "B4800";
        case B9600: return "B9600";
        case B19200: return "B19200";
        case B38400: return "B38400";
        case B57600: return "B57600";
        case B115200: return "B115200";
        case BOTHER: return "BOTHER";
        // Any speed code not listed shows as "B?".
        default: return "B?";
    }
}

}  // namespace

std::string DescribeLine(const platform::LineTermios& t) {
    uint32_t cbaud = t.cflag & CBAUD;
    std::string s = SpeedName(cbaud);
    if (cbaud == BOTHER) s += ' ' + std::to_string(t.ospeed);
    // Marks a line whose input speed differs from its output speed or is set apart through the
    // CIBAUD bits.
    if (t.ispeed != t.ospeed || (t.cflag & CIBAUD)) s += " ISPEED?";
    switch (t.cflag & CSIZE) {
        case CS5: s += " CS5"; break;
        case CS6: s += " CS6"; break;
        case CS7: s += " CS7"; break;
        // CS8 also covers any other value of the size bits.
        default: s += " CS8"; break;
    }
    if (t.cflag & PARENB) s += " PARENB";
    if (t.cflag & PARODD) s += " PARODD";
    if (t.cflag & CMSPAR) s += " CMSPAR";
    if (t.cflag & CSTOPB) s += " CSTOPB";
    if (t.cflag & CRTSCTS) s += " CRTSCTS";
    if (t.iflag & IXON) s += " IXON";
    if (t.iflag & IXOFF) s += " IXOFF";
    return s;
}

std::string AsPtyKeepsIt(std::string description) {
    for (const char* size : {" CS5", " CS6", " CS7"})
        if (auto at = description.find(size); at != std::string::npos) description.replace(at, 4, " CS8");
    if (auto at = description.find(" PARENB"); at != std::string::npos) description.erase(at, 7);
    return description;
}

bool IsRaw(const platform::LineTermios& t) {
    return !(t.lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN)) && !(t.oflag & OPOST) &&
           !(t.iflag & (ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK | IXANY)) &&
           (t.cflag & (CLOCAL | CREAD)) == (CLOCAL | CREAD) && t.vmin == 1 && t.vtime == 0;
}

}  // namespace testsupport
